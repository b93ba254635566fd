#pragma once
// The services hub: one long-lived behaviour on the object "Komunikacija" of the start scene.
// Scenes reach the outside services through it by message name (see the operations registered
// in the constructor), by its static instance, or by the static CheckMicPermision. In the start
// scene it also owns the continue button ("ContinueDugme") that leads into the game.
//
// A later load of the start scene (the Mastermind result screens do that) brings a second hub:
// only the first one is kept. The newcomer hands its scene's continue button and loading
// indicator to the first hub, which shows them as at start, and then removes itself, so no
// service is ever reached twice.
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Tap.h"
#include "services/ads/GameAdInfo.h"

namespace vurble {

class Komunikacija : public Behaviour {
 public:
  VURBLE_COMPONENT(Komunikacija)
  Komunikacija();
  ~Komunikacija() override;

  static bool ImaZvuk;
  static bool ReklamaNaEkranu;
  std::array<std::string, 5> PorukeZaNotif;
  std::string aset;  // the notification text file last loaded
  static Komunikacija* instance;
  bool micWorksInEditor = true;
  Tap tap;  // its rez is the name under the press (any scene's)
  Ref<GameObject> continueDugme;
  Ref<GameObject> loader;
  bool prvaPauza = true;
  static bool churnLoaded;
  static bool churnShown;
  std::string defTex = "start/share.svg";  // the picture attached when sharing
  GameAdInfo interstitialInfo;
  GameAdInfo interstitialMiniGameInfo;

  static bool CheckMicPermision();

  void Reklame(const std::string& s);
  void LoadInterstitial();
  void LoadInterstitialMiniGames();
  void LoadAdsOnStart();
  void Mail(const std::string& s);
  void Share(const std::string& s);
  void Rate(const std::string& s);  // the game's page in the store
  void MoreGames();
  void Privacy();
  void LokalizujNotifikacije();
  void ZakaziNotif();
  void ProverioPocetak();
  // The text shared with the picture.
  static std::string ShareText();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  Routine ProveriPocetak();
  void Skor(const char* label, int leaderboard, int score);
  void AdoptStartScene(GameObject* button, GameObject* indicator);
  bool duplicate_ = false;
};

}  // namespace vurble
