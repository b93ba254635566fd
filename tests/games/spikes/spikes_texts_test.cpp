// The scene's texts come from the interface file of the chosen language and fit their boxes.
#include <algorithm>

#include "localization/TextFile.h"
#include "localization/XMLParser.h"
#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "tests/games/spikes/spikes_util.h"

namespace vurble {
namespace {

TEST(SpikesTexts, EveryLanguageFillsAndFitsTheScenesTexts) {
  for (const char* jezik : {"Engleski", "Nemacki", "Grcki", "Tajlandski", "Arapski", "Ruski"}) {
    SCOPED_TRACE(jezik);
    spikestest::Igra ig({"--seed", "2"}, [&](Engine&) {
      Store::SetString("jezik", jezik);
      XMLParser::jezik = jezik;
    });
    ig.g.RunFrames(2);
    TextFile f;
    ASSERT_TRUE(f.Load(std::string("Lokalizacija/") + jezik + "Interfejs"));
    auto* tekst = ig.Nadji("ObjashnjenjeTekst")->GetComponent<TextRenderer>();
    auto* naslov = ig.Nadji("ProgresNaslov")->GetComponent<TextRenderer>();
    EXPECT_FALSE(tekst->text.empty());
    if (std::string(jezik) != "Arapski") {
      // A long text may be put on two lines to fit.
      std::string t = tekst->text;
      std::replace(t.begin(), t.end(), '\n', ' ');
      EXPECT_EQ(t, f.Entry(53).value_or("?"));
      EXPECT_EQ(naslov->text, f.Entry(81).value_or("?"));
    } else {
      EXPECT_NE(tekst->text, "Tap to bounce");
    }
    // Inside the explanation panel, right of the hand.
    const Rect panel = ig.Nadji("ObjashnjenjePanel")->GetComponent<SpriteRenderer>()->Bounds();
    const Rect r = tekst->Bounds();
    EXPECT_GE(r.x, panel.x + 1.24f) << "clear of the hand";
    EXPECT_LE(r.x + r.w, panel.x + panel.w - 0.1f);
    EXPECT_GE(r.y, panel.y + 0.1f);
    EXPECT_LE(r.y + r.h, panel.y + panel.h - 0.1f);
    EXPECT_LE(naslov->Bounds().w, 3.7f);
  }
  XMLParser::jezik = "Engleski";
}

}  // namespace
}  // namespace vurble
