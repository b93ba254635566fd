/*
 * Names, as string constants, the messages that the pet controller and the tutorial answer, so
 * that a sender and the On handler share one spelling and a mistyped name fails to compile.
 */
#pragma once
// The names of the pet room's messages.
namespace vurble::msg {

// answered by KontrolaMacke
inline constexpr const char* KlikNaNoge = "KlikNaNoge";
inline constexpr const char* KlikNaNogeDesno = "KlikNaNogeDesno";
inline constexpr const char* KlikNaRepDesno = "KlikNaRepDesno";
inline constexpr const char* KlikNaRepLevo = "KlikNaRepLevo";
inline constexpr const char* KlikNaStomak = "KlikNaStomak";
inline constexpr const char* OmoguciKlik = "OmoguciKlik";
inline constexpr const char* OnemoguciKlik = "OnemoguciKlik";
inline constexpr const char* PocniSmejanje = "PocniSmejanje";
inline constexpr const char* PrekiniSmejanje = "PrekiniSmejanje";
inline constexpr const char* ProveriStomak = "ProveriStomak";
inline constexpr const char* SamarDesno = "SamarDesno";
inline constexpr const char* SamarLevo = "SamarLevo";
inline constexpr const char* SamarPravo = "SamarPravo";
inline constexpr const char* Smaranje = "Smaranje";
inline constexpr const char* SvajpNaDesno = "SvajpNaDesno";
inline constexpr const char* SvajpNaDole = "SvajpNaDole";
inline constexpr const char* SvajpNaGore = "SvajpNaGore";
inline constexpr const char* SvajpNaLevo = "SvajpNaLevo";

// answered by KontrolaMacke and TutorijalScript
inline constexpr const char* PustiAnimaciju = "PustiAnimaciju";

// answered by TutorijalScript
inline constexpr const char* CeoTutorijal = "CeoTutorijal";
// Sent without an argument; TutorijalScript then reads the current language again and relabels its
// skip button.
inline constexpr const char* PromeniJezik = "PromeniJezik";
// Carries an int, the index into TutorijalScript's hand triggers; an index outside that list is
// ignored there.
inline constexpr const char* PustiAnimacijuRuka = "PustiAnimacijuRuka";

}  // namespace vurble::msg
