// Pictures of Tic-tac-toe for people to look at (out/test-shots/iksoks_*.png), in English and
// in Thai and Arabic, with checks that the screens are there and drawn.
#include <filesystem>

#include "platform/core/Store.h"
#include "tests/games/tictactoe/iksoks_util.h"

namespace vurble {
namespace {

using iksokstest::Igra;

class IksOksShots : public ::testing::TestWithParam<const char*> {};

TEST_P(IksOksShots, MenuGameWinResultTwoPlayersAndStatistics) {
  const std::string jezik = GetParam();
  Igra t({"--seed", "3"}, [&](Engine&) { Store::SetString("jezik", jezik); });
  t.PraznaTabla();
  t.g.Screenshot("iksoks_menu_" + jezik);
  t.Polje(4);
  t.Cekaj();
  t.g.Screenshot("iksoks_game_" + jezik);
  // A won line: the player holds the top row.
  t.m().Stanje = iksokstest::T("XX.OO....");
  t.m().PromeniPolja();
  t.m().brojPoteza = 4;
  t.Polje(2);
  t.g.RunFrames(2);
  t.g.Screenshot("iksoks_result_" + jezik);
  t.Tap("OKDugme");
  t.Tap("2PL");
  t.g.RunFrames(2);
  t.Polje(0);
  t.Polje(4);
  t.Polje(8);
  t.g.Screenshot("iksoks_2p_" + jezik);
  t.Tap("Stats");
  t.g.RunFrames(2);
  t.g.Screenshot("iksoks_stats_" + jezik);
  t.Tap("CloseStats");
  t.Tap("Themes");
  t.g.RunFrames(2);
  t.g.Screenshot("iksoks_themes_" + jezik);
}

// The value is both the language put into the store and the ending of the picture names, so the
// languages do not overwrite each other's files.
INSTANTIATE_TEST_SUITE_P(Languages, IksOksShots,
                         ::testing::Values("Engleski", "Tajlandski", "Arapski"));

}  // namespace
}  // namespace vurble
