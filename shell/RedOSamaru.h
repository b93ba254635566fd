#pragma once
// The slap row of the how-to and first-visit texts follows the slap switch: while slaps are off
// it says what a slap zone really does (the pet wags its tail), in the current language.
#include <string>

#include "platform/core/Behaviour.h"

namespace vurble {

class TextRenderer;

class RedOSamaru : public Behaviour {
 public:
  VURBLE_COMPONENT(RedOSamaru)
  static constexpr int kUnos = 76;  // the interface entry said while slaps are off
  void Update() override;

 private:
  std::string original_;  // what the loader wrote (slaps on)
  std::string zamena_;    // the replacement, and the language it was read in
  std::string jezikZamene_;
};

}  // namespace vurble
