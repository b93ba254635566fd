// Every mini-game's end screen says "Game Over" in one spelling, in each of the nineteen
// languages: the games whose own text loader fills the title (Jump, Watch out) say it as the
// shared end screen of the others does.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "localization/XMLParser.h"
#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "shell/Scenes.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

constexpr const char* kJezici[] = {
    "Engleski",   "Francuski", "Spanski",  "Ruski",      "Nemacki", "Portugalski", "Arapski",
    "Holandski",  "Srpski",    "Hrvatski", "Malezijski", "Turski",  "Italijanski", "Indonezanski",
    "Vietnamski", "Grcki",     "Danski",   "Tajlandski", "Poljski"};

TEST(EndTitle, OneSpellingInEveryGameAndEveryLanguage) {
  testkit::HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);  // past the start-up's own scene loads
  const int igre[] = {scene::Flappy, scene::FoodDrop, scene::Jump, scene::WatchOut, scene::Spikes};
  for (const char* jezik : kJezici) {
    SCOPED_TRACE(jezik);
    Store::SetString("jezik", jezik);
    XMLParser::jezik = jezik;
    std::set<std::string> naslovi;
    std::string koji;
    for (int scena : igre) {
      testkit::LoadAndSettle(g, scena);
      ASSERT_EQ(g.engine().currentScene(), scena);
      GameObject* n = g.engine().FindIncludingInactive("KrajNaslov");
      ASSERT_NE(n, nullptr) << "scene " << scena;
      const std::string& t = n->GetComponent<TextRenderer>()->text;
      EXPECT_FALSE(t.empty());
      naslovi.insert(t);
      koji += " [" + std::to_string(scena) + ": " + t + "]";
      // The two games whose own loaders fill the title, in three scripts: drawn, on the banner.
      const std::string j = jezik;
      if ((scena == scene::Jump || scena == scene::WatchOut) &&
          (j == "Engleski" || j == "Arapski" || j == "Tajlandski")) {
        // As at the end of a run: the explanation of Watch out is gone by then.
        if (GameObject* o = g.engine().FindIncludingInactive("ObjasnjenjeWatch"))
          o->SetActive(false);
        g.engine().FindIncludingInactive("KrajIgrice")->SetActive(true);
        g.RunFrames(2);
        g.ExpectDrawn(g.Screenshot("end_title_" + std::to_string(scena) + "_" + j),
                      {"KrajNaslov", "KrajPanel"});
      }
    }
    EXPECT_EQ(naslovi.size(), 1u) << koji;
  }
  XMLParser::jezik = "Engleski";
}

}  // namespace
}  // namespace vurble
