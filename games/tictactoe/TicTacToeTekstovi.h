#pragma once
// The texts of the tic-tac-toe scene that its loader IksOksXML does not fill: the title over the
// board and the names of the statistics rows, from the base text file of the stored language.
//   slot 0 the title; 1 "Total"; 2-5 Easy .. Expert; 6 "Two players"
#include "localization/SceneLoaders.h"

namespace vurble {

class TicTacToeTekstovi : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(TicTacToeTekstovi)

 protected:
  const Config& config() const override;
};

}  // namespace vurble
