#pragma once
// Mastermind's sound bank, which plays a sound on msg::PustiZvuk (shell/ShellMessages.h).
namespace vurble::obj {

inline constexpr const char* ZvuciMaster = "ZvuciMaster";

}  // namespace vurble::obj
