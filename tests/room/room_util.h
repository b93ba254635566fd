#pragma once
// Shared set-up of the pet room tests: the room's scenes headless, entered straight into the
// room or the tutorial.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/render/Animator.h"
#include "room/KontrolaMacke.h"
#include "room/RoomBehaviours.h"
#include "room/RoomScenes.h"
#include "services/notifications/NotificationObjects.h"
#include "tests/testkit/HeadlessGame.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble::roomtest {

// Screen points (script coordinates: pixels, y down) of the pet's zones on a 720x1280 screen.
struct Tacka {
  float x, y;
};
inline constexpr Tacka kStomak{360, 920}, kLevo{270, 707}, kDesno{450, 707}, kSredina{360, 696},
    kNogeLevo{300, 1006}, kNogeDesno{420, 1006}, kRep{550, 845}, kPrazno{110, 330};

// The pet room's scenes on a small start scene that holds what the room reaches outside itself
// (the permission checks, and a stand-in hub that logs every "Reklame" request), so the tests do
// not depend on the start-up flow.
inline void Sobe(Engine& e) {
  e.RegisterScene(0, "Start", [](Engine& e) {
    BuildNotificationObjects(e);
    testkit::BuildHubStandIn(e, {"Reklame"});
  });
  RegisterRoomScenes(e);
}

inline testkit::HeadlessGame Igra(std::vector<std::string> args = {}) {
  args.insert(args.begin(), {"--seed", "3"});
  return testkit::HeadlessGame(args, Sobe);
}

inline void KrozPocetak(testkit::HeadlessGame& g) {
  g.Start();
  g.RunFrames(2);
}

inline void UdjiU(testkit::HeadlessGame& g, int scene) {
  KrozPocetak(g);
  g.engine().LoadScene(scene);
  g.RunFrames(3);
}

inline KontrolaMacke* Kontrola(testkit::HeadlessGame& g) {
  GameObject* m = g.engine().Find("Macka");
  return m ? m->GetComponent<KontrolaMacke>() : nullptr;
}

inline Animator* Anim(testkit::HeadlessGame& g) {
  GameObject* m = g.engine().Find("Macka");
  return m ? m->GetComponent<Animator>() : nullptr;
}

// Indices of the sound bank's sources that are playing now.
inline std::vector<int> Sviraju(testkit::HeadlessGame& g) {
  std::vector<int> out;
  GameObject* z = g.engine().Find("ZvuciSve");
  if (!z) return out;
  auto* bank = z->GetComponent<ZvuciSve>();
  for (size_t i = 0; i < bank->Zvuci.size(); ++i)
    if (bank->Zvuci[i] && bank->Zvuci[i]->isPlaying()) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace vurble::roomtest
