#pragma once
// The house advert: what our local ad network shows for a full-screen ad. A full-screen picture
// promoting one of the game's mini-games, drawn by a camera of its own over everything else.
// While it is up it takes all input; it closes on its close button "AdCloseDugme", on the back
// key, or by itself after 5 s. A tap anywhere else on it counts as a click on the ad.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/Tap.h"

namespace vurble {

namespace localads {
class Ad;
class Network;
}  // namespace localads

class HouseAdvert : public Behaviour {
 public:
  VURBLE_COMPONENT(HouseAdvert)

  // One picture of the game's hero, drawn as the game draws it (hero units, y up).
  struct HeroPart {
    const char* picture;  // under assets/
    Vec2 pos, size, pivot;
    int order;
    bool flipX = false;
  };
  // The mini-games an advert can promote: the backdrop under assets/ads/, the title shown (the
  // game's name, also what its Play button opens), and the game's own hero: our pet as that
  // game shows it, put together from the game's and the pet's pictures.
  struct Creative {
    const char* picture;
    const char* title;
    unsigned background;  // at the sides of screens wider than 9:16
    const HeroPart* hero;
    int heroParts;
    float heroScale;
    Vec2 heroOffset;  // where the hero's origin goes, from the hero's place on the advert
  };
  static const Creative kCreatives[];
  static const int kCreativeCount;

  // Opens the promoted game (set by the shell: the game's scene, as its games-list card does).
  // The big Play button closes the advert, counts a click and calls it with the title.
  static inline std::function<void(const std::string& game)> otvoriIgru;

  static constexpr double kAutoCloseSeconds = 5.0;
  static constexpr const char* kSortingLayer = "HouseAd";

  // Builds the advert (it survives scene loads) for the ad; `pick` chooses the creative.
  static GameObject* Open(Engine& e, localads::Network& network, std::shared_ptr<localads::Ad> ad,
                          int pick);

  void Update() override;
  void DumpInfo(std::string& out) const override;
  const Creative& creative() const { return kCreatives[creative_]; }
  double shownSeconds() const;

 private:
  void Close(bool watchedToEnd);
  void FitCamera();

  localads::Network* network_ = nullptr;
  std::shared_ptr<localads::Ad> ad_;
  Ref<Camera> camera_;
  Ref<GameObject> hero_;
  Ref<GameObject> timer_;
  Ref<GameObject> close_;
  Ref<GameObject> badge_;
  int creative_ = 0;
  double openedAt_ = 0;
  Tap tap_;
  bool closed_ = false;
};

}  // namespace vurble
