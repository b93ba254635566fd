/*
 * Supplies the exact strings that tie a sender to a receiver when objects are reached by name
 * instead of by pointer. The obj constants say which object is addressed and the msg constants say
 * what it is told, so a send takes one of each. Because both are plain text, the compiler catches
 * a misspelled constant but not a wrong string or a message sent to an object that doesn't answer
 * it.
 */
#pragma once
// The names of the app shell's messages, and of the objects of the shell and the room that other
// objects send messages to by name.
namespace vurble::obj {

// The text begins with a digit, which a C++ identifier can't, so this constant's name differs from
// its value. BuildRoomScreens gives the name to the object that carries GlavniEkran.
inline constexpr const char* Glavni1 = "1Glavni";
// Not interchangeable with "1Glavni": the two strings name different objects.
inline constexpr const char* GLAVNI = "GLAVNI";
// BuildRoomScreens creates the object under this name and adds the component of the same name to
// it, so the string must stay equal for both creation and lookup.
inline constexpr const char* KontrolaSve = "KontrolaSve";
inline constexpr const char* ZvuciSve = "ZvuciSve";

}  // namespace vurble::obj

namespace vurble::msg {

// answered by DressUpKontrola
inline constexpr const char* OtvoriIgru = "OtvoriIgru";

// answered by GlavnaSve and KontrolaSve
inline constexpr const char* UkljuciEkran = "UkljuciEkran";

// answered by GlavniEkran
inline constexpr const char* IzlazIzAplikacije = "IzlazIzAplikacije";
inline constexpr const char* SrediDesno = "SrediDesno";
inline constexpr const char* SrediDugmice = "SrediDugmice";
inline constexpr const char* SrediLevo = "SrediLevo";

// answered by IspredText
inline constexpr const char* Refresh = "Refresh";

// answered by Komunikacija
inline constexpr const char* CheckMicPermision = "CheckMicPermision";
// The Komunikacija that answers this group is added by BuildStartScene, which returns before
// creating it when BuildConsentGate returns true.
inline constexpr const char* ChurnLoaded = "ChurnLoaded";
inline constexpr const char* Facebook = "Facebook";
inline constexpr const char* ImaPermisiju = "ImaPermisiju";
inline constexpr const char* InterstitialOpened = "InterstitialOpened";
inline constexpr const char* LoadAdsOnStart = "LoadAdsOnStart";
inline constexpr const char* LogujDogadjaj = "LogujDogadjaj";
inline constexpr const char* Mail = "Mail";
inline constexpr const char* MoreGames = "MoreGames";
inline constexpr const char* NemaPermisiju = "NemaPermisiju";
inline constexpr const char* NemaZvuk = "NemaZvuk";
inline constexpr const char* OdgledaoCeoVideo = "OdgledaoCeoVideo";
inline constexpr const char* OdgledaoVideoReklame = "OdgledaoVideoReklame";
inline constexpr const char* OnemoguciResume = "OnemoguciResume";
inline constexpr const char* Privacy = "Privacy";
inline constexpr const char* ProveriDownload = "ProveriDownload";
inline constexpr const char* ProverioReklame = "ProverioReklame";
inline constexpr const char* ProveriVideokovceg = "ProveriVideokovceg";
inline constexpr const char* PustiNaOnResume = "PustiNaOnResume";
// One letter longer than PustiVideoReklame below, and both go to the same receiver, so swapping
// them still compiles.
inline constexpr const char* PustioVideoReklame = "PustioVideoReklame";
inline constexpr const char* PustiVideoReklame = "PustiVideoReklame";
inline constexpr const char* Rate = "Rate";
inline constexpr const char* Reklame = "Reklame";
inline constexpr const char* ReklameSaVideo = "ReklameSaVideo";
// The score messages share no prefix or capitalisation (ScorezaJump, SkorZaFlappy, WatchOutScore),
// so their names can't be put together from a game's name.
inline constexpr const char* ScorezaCatSpikes = "ScorezaCatSpikes";
inline constexpr const char* ScorezaJump = "ScorezaJump";
inline constexpr const char* Share = "Share";
inline constexpr const char* SkipovaoVideo = "SkipovaoVideo";
inline constexpr const char* SkorZaFlappy = "SkorZaFlappy";
inline constexpr const char* SkorZaFoodDrop = "SkorZaFoodDrop";
inline constexpr const char* SkorZaMastermind = "SkorZaMastermind";
inline constexpr const char* Twitter = "Twitter";
inline constexpr const char* UcitajReklame = "UcitajReklame";
inline constexpr const char* VideoPlayBackClosed = "VideoPlayBackClosed";
inline constexpr const char* WatchOutScore = "WatchOutScore";
inline constexpr const char* ZavrsioVideoReklame = "ZavrsioVideoReklame";

// answered by KontrolaMacke
inline constexpr const char* PremiumAnimacije = "PremiumAnimacije";

// answered by KontrolaMacke, ZvuciMaster and ZvuciSve
inline constexpr const char* PustiZvuk = "PustiZvuk";

// answered by StandardniEkran
inline constexpr const char* Odgledao = "Odgledao";
// StandardniEkran sits on a child of the "1Glavni" object, not beside GlavniEkran, so this group
// has a different target object.
inline constexpr const char* Proveri = "Proveri";
inline constexpr const char* ProverioVideo = "ProverioVideo";

}  // namespace vurble::msg
