#pragma once
// The shell's reach into the other subsystems' static instances and flags, in one place:
// the games service (GPlaySkripta), notifications and permissions, the current language of the
// text loaders and the settings menu's child mode. Every call is safe when the service object
// is not in the run (tests of one scene, a service that failed to start): it logs and goes on.
#include <string>

#include "platform/core/Object.h"

namespace vurble::links {

// A full-screen advert covers the game (one of the native layer, or an interstitial of the ad
// layer): every back-key handler waits, and no mini-game runs.
bool ReklamaNaEkranu();
// The object that carries the games service (messages "LogujSe", "ReklamaPrikazana", ...).
GameObject* GamesServiceObject();
void SendToGamesService(const std::string& op);
void PublishScore(int leaderboard, int score);
void ShowLeaderBoard(int leaderboard);

void CancelAllNotif();
void ScheduleNotification(const std::string& text, int imageId, long long seconds, int id);
bool CheckIfUserPermissionGranted(const std::string& permission);

// The current language name of the text loaders (XMLParser.jezik).
std::string CurrentLanguage();
void SetCurrentLanguage(const std::string& name);
// The settings menu's child mode (SettingsMenu.ChildMode).
void SetChildMode(bool on);
bool ChildMode();
// The settings menu's slap switch (SettingsMenu.ViolenceMode): off, the pet is never slapped.
void SetViolenceMode(bool on);
bool ViolenceMode();

}  // namespace vurble::links
