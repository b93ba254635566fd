/*
 * Supplies the slot table from which the inherited PromeniJezik fills the title and the statistics
 * labels; with the empty suffix a stored "Engleski" gives the path "Lokalizacija/Engleski", and -1
 * runs the Arabic fix over the whole slot list.
 */
#include "games/tictactoe/TicTacToeTekstovi.h"

#include "games/tictactoe/TicTacToeScene.h"

namespace vurble {

const SceneTextLoader::Config& TicTacToeTekstovi::config() const {
  using namespace tictactoe;
  static const Config c{Izvor::Store,
                        "Lokalizacija/",
                        "",
                        {{0, kUnosNaslov},
                         {1, kUnosUkupno},
                         {2, 103},
                         {3, 104},
                         {4, 105},
                         {5, 106},
                         {6, kUnosDvaIgraca}},
                        -1};
  return c;
}

}  // namespace vurble
