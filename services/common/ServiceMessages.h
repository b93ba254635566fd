#pragma once
// The names of the services' messages and of the service objects other objects send messages
// to by name.
namespace vurble::obj {

inline constexpr const char* AchCounter = "AchCounter";
inline constexpr const char* GDPRController = "GDPRController";
inline constexpr const char* GPlaySkripta = "GPlaySkripta";
inline constexpr const char* Komunikacija = "Komunikacija";

}  // namespace vurble::obj

namespace vurble::msg {

// answered by AchCounter
inline constexpr const char* PovecajFlappy = "PovecajFlappy";
inline constexpr const char* PovecajFood = "PovecajFood";
inline constexpr const char* PovecajJump = "PovecajJump";
inline constexpr const char* PovecajSpikes = "PovecajSpikes";
inline constexpr const char* PovecajTicTac = "PovecajTicTac";

// answered by AdsManager
inline constexpr const char* LateInitAds = "LateInitAds";

// answered by GDPRController
inline constexpr const char* ShowFormFromSettings = "ShowFormFromSettings";
inline constexpr const char* UserAgeChoosen = "UserAgeChoosen";

// answered by GPlaySkripta
inline constexpr const char* IzlogujSe = "IzlogujSe";
inline constexpr const char* JelLogovan = "JelLogovan";
inline constexpr const char* LogujSe = "LogujSe";
inline constexpr const char* OtkljucajAch = "OtkljucajAch";
inline constexpr const char* ShowLeaderBoard = "ShowLeaderBoard";

// answered by GPlaySkripta and Komunikacija
inline constexpr const char* ReklamaPrikazana = "ReklamaPrikazana";
inline constexpr const char* ReklamaSklonjena = "ReklamaSklonjena";

// answered by Komunikacija
inline constexpr const char* LoadInterstitial = "LoadInterstitial";
inline constexpr const char* LoadInterstitialMiniGames = "LoadInterstitialMiniGames";

// answered by NeutralAgeScreenController
inline constexpr const char* ConfirmBtnClicked = "ConfirmBtnClicked";
inline constexpr const char* DownArrowPressed = "DownArrowPressed";
inline constexpr const char* DownArrowReleased = "DownArrowReleased";
inline constexpr const char* UpArrowPressed = "UpArrowPressed";
inline constexpr const char* UpArrowReleased = "UpArrowReleased";

// answered by NotificationController
inline constexpr const char* CancelAllNotif = "CancelAllNotif";
inline constexpr const char* CheckStatus = "CheckStatus";
inline constexpr const char* CheckStatusForAllNotif = "CheckStatusForAllNotif";
inline constexpr const char* GetInfoOfNotificationWhichOpenedTheApp =
    "GetInfoOfNotificationWhichOpenedTheApp";
inline constexpr const char* RequestPermission = "RequestPermission";

// answered by PermissionsController
inline constexpr const char* RequestUserPermission = "RequestUserPermission";

}  // namespace vurble::msg
