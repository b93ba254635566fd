#pragma once
// Development aid of the pet room: releasing the key J steps to the next language.
#include <string>
#include <vector>

#include "localization/TextFile.h"
#include "localization/XMLParser.h"
#include "platform/core/Behaviour.h"

namespace vurble {

class PromenaJezika : public Behaviour {
 public:
  VURBLE_COMPONENT(PromenaJezika)
  int BrojJezik = -1;
  std::vector<std::string> ImenaLok = JeziciPoRedu();
  Ref<XMLParser> JezikSkripta;
  void Update() override;
};

}  // namespace vurble
