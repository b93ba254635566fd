#pragma once
// The object the arcade games send their messages to by name: each game's controller.
namespace vurble::obj {

inline constexpr const char* Kontrola = "Kontrola";

}  // namespace vurble::obj
