#pragma once
// The names of the messages of the listening objects and of the ones they send to the pet and
// its sound bank.
namespace vurble::msg {

// answered by KontrolaMacke
inline constexpr const char* UgashenoSnimanje = "UgashenoSnimanje";

// answered by MicControlC
inline constexpr const char* PozoviOpetProveru = "PozoviOpetProveru";
inline constexpr const char* ProveriSlushanje = "ProveriSlushanje";
inline constexpr const char* Snimaj = "Snimaj";
inline constexpr const char* StartMicrophone = "StartMicrophone";
inline constexpr const char* StopMicrophone = "StopMicrophone";

// answered by SlushanjeISmaranje
inline constexpr const char* PrekiniSlushanje = "PrekiniSlushanje";
inline constexpr const char* ProverioSlushanje = "ProverioSlushanje";
inline constexpr const char* Pushtam = "Pushtam";

// answered by ZvuciSve
inline constexpr const char* ZaustaviZvuk = "ZaustaviZvuk";

}  // namespace vurble::msg
