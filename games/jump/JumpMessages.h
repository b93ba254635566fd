#pragma once
// The names of Jump's messages ("Nestajem" also comes from the vanishing platform's
// animation), and of the jumper's object that the overlay sends them to.
namespace vurble::obj {

inline constexpr const char* kobeGlavni = "kobeGlavni";

}  // namespace vurble::obj

namespace vurble::msg {

// answered by HolderPojavljivanjePlatforme and HolderPomeranjePlatforme
inline constexpr const char* SkocioNa = "SkocioNa";

// answered by HolderPrekidaciPlatforme and PrekidacPlatforma
inline constexpr const char* PromeniStanje = "PromeniStanje";

// answered by KliktanjeNaPlatforme
inline constexpr const char* PrekiniDrzanje = "PrekiniDrzanje";

// answered by Koska
inline constexpr const char* PokupioTe = "PokupioTe";
inline constexpr const char* PokupioTeBezMagnet = "PokupioTeBezMagnet";

// answered by MonsteriSve
inline constexpr const char* SklonjenMonster = "SklonjenMonster";

// answered by NestajanjeSprite
inline constexpr const char* Nestani = "Nestani";
inline constexpr const char* PotvrdiGashenje = "PotvrdiGashenje";

// answered by Oblak
inline constexpr const char* IdiGore = "IdiGore";

// answered by PlatformaKojaNestaje
inline constexpr const char* Nestajem = "Nestajem";
inline constexpr const char* UgasiSeSkocio = "UgasiSeSkocio";

// answered by PojavljivanjePlatforma and PomeranjePlatforma
inline constexpr const char* SkocioNaMene = "SkocioNaMene";

// answered by PomeranjePlatforma
inline constexpr const char* UgasiStrelice = "UgasiStrelice";

// answered by Pudla
inline constexpr const char* Odpauziraj = "Odpauziraj";
inline constexpr const char* Ozivi = "Ozivi";
inline constexpr const char* Pauziraj = "Pauziraj";
inline constexpr const char* PovecajPoene = "PovecajPoene";
inline constexpr const char* PrekiniDupli = "PrekiniDupli";
inline constexpr const char* PrekiniMagnet = "PrekiniMagnet";
inline constexpr const char* PrekiniStit = "PrekiniStit";
inline constexpr const char* PustiPozadinsku = "PustiPozadinsku";

// answered by SkloniPosle
inline constexpr const char* Skloni = "Skloni";

// answered by SveKoske
inline constexpr const char* NamestiNaPoziciji = "NamestiNaPoziciji";
inline constexpr const char* PovecajBrojKoski = "PovecajBrojKoski";

// answered by nothing in the game
inline constexpr const char* PromeniPozadinsku = "PromeniPozadinsku";

}  // namespace vurble::msg
