/*
 * Connects the game to its outside services: messages from any scene become adverts, scores, store
 * pages, mail or sharing. The first hub to wake registers itself, survives scene loads and takes
 * over the button and indicator of any later start scene, whose own hub then destroys itself. In
 * the start scene it shows the continue button after a short wait and, on a tap, asks for an
 * advert and loads the tutorial or the room. Adverts must be loaded before they are shown, because
 * loading fills the info that showing uses. On resume it reads the reminder texts in the current
 * language and schedules one.
 */
#include "shell/Komunikacija.h"

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "platform/render/ButtonAnimation.h"
#include "services/ads/AdsManager.h"
#include "services/common/ServiceMessages.h"
#include "services/common/ServiceUi.h"
#include "shell/Config.h"
#include "shell/Keys.h"
#include "shell/RoditeljskaKapija.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"
#include "shell/SystemBridge.h"

namespace vurble {

bool Komunikacija::ImaZvuk = true;
bool Komunikacija::ReklamaNaEkranu = false;
Komunikacija* Komunikacija::instance = nullptr;
bool Komunikacija::churnLoaded = false;
bool Komunikacija::churnShown = false;

namespace {
// The instance pointer has to be reset with the flags, or the first hub of a new run could take
// itself for a duplicate of one that is gone.
[[maybe_unused]] const bool kReset = StaticReset::Add("Komunikacija", [] {
  Komunikacija::ImaZvuk = true;
  Komunikacija::ReklamaNaEkranu = false;
  Komunikacija::instance = nullptr;
  Komunikacija::churnLoaded = false;
  Komunikacija::churnShown = false;
});
}  // namespace

namespace {
constexpr const char* kMicPermission = "android.permission.RECORD_AUDIO";
}

Komunikacija::Komunikacija() {
  // The hub hears every scene's taps; only the continue button is its own to animate.
  tap.animate = false;
  tap.feedback = false;
  On(msg::Reklame, [this](const std::string& s) { Reklame(s); });
  On(msg::LoadInterstitial, [this] { LoadInterstitial(); });
  On(msg::LoadInterstitialMiniGames, [this] { LoadInterstitialMiniGames(); });
  On(msg::LoadAdsOnStart, [this] { LoadAdsOnStart(); });
  // The number between label and score is the leaderboard index that Skor passes on. Each game
  // keeps its own, and index 2 has no message here.
  On(msg::SkorZaFlappy, [this](int s) { Skor(" Skor za Flappy je:  ", 0, s); });
  On(msg::SkorZaFoodDrop, [this](int s) { Skor(" Skor za SkorZaFoodDrop je:  ", 1, s); });
  On(msg::ScorezaJump, [this](int s) { Skor(" Skor za ScorezaJump je:  ", 3, s); });
  On(msg::SkorZaMastermind, [this](int s) { Skor(" Skor za Master je:  ", 4, s); });
  On(msg::WatchOutScore, [this](int s) { Skor(" Skor za WatchOut je:  ", 5, s); });
  On(msg::ScorezaCatSpikes, [this](int s) { Skor(" Skor za ScorezaCatSpikes je:  ", 6, s); });
  On(msg::CheckMicPermision, [] { CheckMicPermision(); });
  On(msg::NemaZvuk, [](const std::string&) { ImaZvuk = false; });
  On(msg::ChurnLoaded, [] { churnLoaded = true; });
  On(msg::ReklamaPrikazana, [](const std::string&) {
    ReklamaNaEkranu = true;
    // The huge time stands for "until further notice"; the handler for the advert's closing
    // replaces it with a short one. If that message did not come, presses would stay ignored.
    E().input.IgnorePressesFor(1e9);  // it covers the game: no press is the game's
  });
  On(msg::ReklamaSklonjena, [](const std::string&) {
    ReklamaNaEkranu = false;
    E().input.IgnorePressesFor(kAfterAdvertSeconds);  // a tap as it went was meant for it
  });
  On(msg::MoreGames, [this] { MoreGames(); });
  On(msg::Privacy, [this] { Privacy(); });
  On(msg::Mail, [this](const std::string& s) { Mail(s); });
  On(msg::Share, [this](const std::string& s) { Share(s); });
  On(msg::Rate, [this](const std::string& s) { Rate(s); });
  On(msg::PustioVideoReklame, [](const std::string& s) { Log::Info("PustioVideoReklame " + s); });
  On(msg::ZavrsioVideoReklame, [](const std::string& s) { Log::Info("ZavrsioVideoReklame " + s); });
  // Operations that exist so that their senders find a receiver.
  for (const char* op :
       {msg::ProveriVideokovceg, msg::PustiVideoReklame, msg::OdgledaoCeoVideo, msg::SkipovaoVideo,
        msg::OdgledaoVideoReklame, msg::VideoPlayBackClosed, msg::InterstitialOpened,
        msg::ProverioReklame, msg::ReklameSaVideo, msg::UcitajReklame, msg::ProveriDownload,
        msg::OnemoguciResume, msg::PustiNaOnResume, msg::LogujDogadjaj, msg::Facebook, msg::Twitter,
        msg::NemaPermisiju, msg::ImaPermisiju})
    OnArg(op, [](const MessageArg&) {});
}

Komunikacija::~Komunikacija() {
  // A duplicate also passes through here and through OnDestroy, so the pointer is cleared only by
  // the hub it points to; otherwise a departing duplicate would unregister the running one.
  if (instance == this) instance = nullptr;
}

void Komunikacija::Awake() {
  if (instance && instance != this) {
    // The start scene was loaded again: keep the first hub, give it this scene's button.
    duplicate_ = true;
    Log::Info("Komunikacija, a hub is already running; the new one steps aside");
    // The handover comes before this object is switched off and destroyed. The duplicate mark is
    // set earlier still, so that Start and OnApplicationPause do nothing on this hub.
    instance->AdoptStartScene(continueDugme, loader);
    gameObject()->SetActive(false);
    E().Destroy(gameObject());
    return;
  }
  instance = this;
}

void Komunikacija::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Reminders scheduled earlier are cancelled at start; new ones are made on resume. The hub is then
// marked to survive scene loads, without which its messages would find no receiver after the start
// scene.
void Komunikacija::Start() {
  if (duplicate_) return;
  links::CancelAllNotif();
  SystemBridge::KeepScreenOn();
  E().DontDestroyOnLoad(gameObject());
  CheckMicPermision();
  StartRoutine("ProveriPocetak", ProveriPocetak());
}

// The earlier button and indicator belong to a start scene that has been left, so both references
// are replaced. A wait still running is stopped and begun again, which gives the new scene the
// full delay instead of the remainder of the old one.
void Komunikacija::AdoptStartScene(GameObject* button, GameObject* indicator) {
  continueDugme = button;
  loader = indicator;
  if (button) button->SetActive(false);
  if (indicator) indicator->SetActive(true);
  StopRoutine("ProveriPocetak");
  StartRoutine("ProveriPocetak", ProveriPocetak());
}

Routine Komunikacija::ProveriPocetak() {
  co_await Wait(1);
  ProverioPocetak();
}

void Komunikacija::ProverioPocetak() {
  if (loader) loader->SetActive(false);
  if (continueDugme) continueDugme->SetActive(true);
}

bool Komunikacija::CheckMicPermision() {
  return links::CheckIfUserPermissionGranted(kMicPermission);
}

void Komunikacija::Update() {
  // The hub outlives its scene, so this reads taps in every scene through that scene's main
  // camera; all names but the continue button's are dropped.
  const std::string& b = tap.Read(Camera::main());
  if (tap.wentDown() && tap.pressed() == "ContinueDugme") AnimateButton(E().Find(tap.pressed()), 1);
  if (b != "ContinueDugme") return;
  // Asked for before the scene load; the advert's info lives in the hub, which the load does not
  // destroy.
  Reklame("pocetak");
  if (Store::HasKey(keys::Tutorijal)) {
    E().LoadScene(scene::Room);
  } else {
    // Written before the tutorial loads, so entering it counts, not finishing it: the next
    // continue goes straight to the room. The flag is stored even when the build has no tutorial
    // scene and the room is loaded instead.
    Store::SetString(keys::Tutorijal, "aaaa");
    E().LoadScene(E().HasScene(scene::Tutorial) ? scene::Tutorial : scene::Room);
    if (!E().HasScene(scene::Tutorial))
      Log::Warning("the tutorial scene is not in this build; to the room");
  }
}

void Komunikacija::OnApplicationPause(bool paused) {
  if (duplicate_) return;
  // The first notice is swallowed whichever value it carries; after that only a resume acts. For
  // the sequence true, false, true, false, the first is dropped and both false notices schedule a
  // reminder.
  if (prvaPauza) {
    prvaPauza = false;
    return;
  }
  if (!paused) LokalizujNotifikacije();
}

// Fills the five reminder texts from the current language's file and then schedules one. Every
// failure returns before ZakaziNotif, so an incomplete set never leads to a reminder. The old
// texts are cleared first, so none from another language remain after a failed read.
void Komunikacija::LokalizujNotifikacije() {
  PorukeZaNotif.fill("");
  const std::string path = "Lokalizacija2/" + links::CurrentLanguage() + "Prevod";
  auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error("Komunikacija, no notification texts in " + path + "; no reminder scheduled");
    return;
  }
  aset = *text;
  XmlDocument doc;
  if (!doc.Load(*text, path)) {
    Log::Error("Komunikacija, cannot read " + path + "; no reminder scheduled");
    return;
  }
  XmlNode root = doc.FirstChild();
  for (int i = 0; i < 5; ++i) {
    // Takes the root's first five children by position, so their order in the file matters and
    // their names do not. An empty root gives an empty node, which ends in the same error as a
    // missing entry.
    XmlNode n = root ? root.Child(i) : XmlNode();
    if (!n) {
      Log::Error("Komunikacija, " + path + " has fewer than 5 entries; no reminder scheduled");
      return;
    }
    PorukeZaNotif[i] = n.InnerText();
  }
  ZakaziNotif();
}

void Komunikacija::ZakaziNotif() {
  // The index must stay within 0 to 4, the bounds of the text array; a change in the number of
  // texts has to be made here, in the array and in the reading loop.
  const int i = Random::Range(0, 5);
  links::ScheduleNotification(PorukeZaNotif[i], 0, 259200, 0);
}

void Komunikacija::Reklame(const std::string& s) {
  AdsManager* ads = AdsManager::Instance;
  if (!ads) {
    Log::Warning("Komunikacija, no ad layer: no advert for " + s);
    return;
  }
  // Any text containing "MiniIgrice" selects the mini-game advert and everything else the normal
  // one, so "pocetak" from the continue button gets the normal one. The callbacks only log and
  // capture nothing, so they do not depend on the hub.
  if (s.find("MiniIgrice") != std::string::npos) {
    ads->ShowAd(interstitialMiniGameInfo, [](bool ok) {
      Log::Info(std::string("ShowInterstitialAd mini success = ") + (ok ? "true" : "false"));
    });
  } else {
    ads->ShowAd(interstitialInfo, [](bool ok) {
      Log::Info(std::string("ShowInterstitialAd normal success = ") + (ok ? "true" : "false"));
    });
  }
}

void Komunikacija::LoadInterstitial() {
  // The info is built even without an ad layer, so a later Reklame call has its unit and minimum
  // interval once a layer exists.
  interstitialInfo = GameAdInfo(config::kInterstitialAdUnit, GameAdInfo::AdType::Interstitial,
                                config::kSecondsBetweenInterstitials);
  if (AdsManager::Instance) AdsManager::Instance->LoadAd(interstitialInfo);
}

void Komunikacija::LoadInterstitialMiniGames() {
  interstitialMiniGameInfo =
      GameAdInfo(config::kInterstitialMiniGamesAdUnit, GameAdInfo::AdType::Interstitial,
                 config::kSecondsBetweenInterstitials);
  if (AdsManager::Instance) AdsManager::Instance->LoadAd(interstitialMiniGameInfo);
}

void Komunikacija::LoadAdsOnStart() {
  LoadInterstitial();
  LoadInterstitialMiniGames();
}

// The label is only for the log; the leaderboard index and the score are what is published.
void Komunikacija::Skor(const char* label, int leaderboard, int score) {
  Log::Info(label + std::to_string(score));
  links::PublishScore(leaderboard, score);
}

// Every way out of the game waits behind the parental gate while child mode is on; a short note
// then says what happens (or that it could not happen).
void Komunikacija::MoreGames() {
  RoditeljskaKapija::Pitaj("more games", [] {
    SystemBridge::OpenURLWithNote(config::kMoreGamesPage, SystemBridge::kOpeningStore,
                                  "Opening the store…");
  });
}

void Komunikacija::Privacy() {
  RoditeljskaKapija::Pitaj("the privacy policy", [] {
    SystemBridge::OpenURLWithNote(config::kPrivacyPage, SystemBridge::kOpeningPage,
                                  "Opening the page…");
  });
}

void Komunikacija::Mail(const std::string&) {
  RoditeljskaKapija::Pitaj("e-mail", [] {
    SystemBridge::OpenURLWithNote("mailto:" + config::kSupportMail + "?subject=" + config::kAppName,
                                  SystemBridge::kOpeningMail, "Opening your e-mail…");
  });
}

void Komunikacija::Rate(const std::string&) {
  RoditeljskaKapija::Pitaj("rating in the store", [] {
    SystemBridge::OpenURLWithNote(config::kStoreAppPage + config::kThisAppId,
                                  SystemBridge::kOpeningStore, "Opening the store…");
  });
}

std::string Komunikacija::ShareText() {
  return "Download #Vurble, #Android #Game, by " + config::kSocialHandle + ": " +
         config::kStoreAppPage + config::kThisAppId;
}

void Komunikacija::Share(const std::string&) {
  // The picture name and the text are copied into the callback when the button is pressed, so the
  // action uses those values whenever the gate lets it run and needs nothing from the hub.
  RoditeljskaKapija::Pitaj("sharing", [picture = defTex, text = ShareText()] {
    std::string target;
    // The call fills target by reference, so it has to finish before the log line reads it.
    const std::string outcome = SystemBridge::Share(picture, "Image.png", text, target);
    Log::Info("Share result: " + outcome + ", selected app: " + target);
    // Entries of the interface text, each passed with an English text to fall back on.
    constexpr int kSaved = 105, kNotSaved = 106;
    // Only the exact outcome "Shared" counts as success; any other value shows the failure note
    // and picture.
    const bool ok = outcome == "Shared";
    ShowToast(E(),
              ok ? InterfaceText(kSaved, "Picture saved")
                 : InterfaceText(kNotSaved, "Could not save the picture"),
              ok ? "services/toast_picture.svg" : "services/toast_failed.svg");
  });
}

}  // namespace vurble
