// The text loaders: the pet room's slot table and its per-language fixes, the scene loaders'
// fonts, the list-driven loader, the consent texts, the first choice of the language, and what
// a missing file, entry or scale does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "localization/LocalizationManager.h"
#include "localization/PromenaJezika.h"
#include "localization/SceneLoaders.h"
#include "localization/XMLParser.h"
#include "localization/uniqueLocalization.h"
#include "platform/core/Paths.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "shell/StartUp.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// A scene builder run inside scene 0, after the store is open.
HeadlessGame::Registration Scene(std::function<void(Engine&)> build) {
  // The builder is copied into the closure because the registration runs after this call has
  // returned. The tests' builders capture their locals by reference, so those locals are declared
  // before the game and stay null until the scene is built.
  return [build](Engine& e) { e.RegisterScene(0, "T", build); };
}

// The text starts as "?", which no loader has written, so a test that still finds "?" knows the
// slot was left alone.
TextRenderer* NewText(Engine& e, const std::string& name, float scale = 1) {
  GameObject* go = e.CreateObject(name);
  go->localScale = {scale, scale, 1};
  return go->AddComponent<TextRenderer>("?");
}

XMLParser* RoomLoader(Engine& e) {
  auto* p = e.CreateObject("XMLParser")->AddComponent<XMLParser>();
  // Slots 61 to 64 get no text, so the loader also runs over unset slots. The others each get a
  // scale of their own (slot 7 has 1.07, slot 10 has 1.1), so a scale put on the wrong slot shows.
  for (int i = 0; i < XMLParser::kSlotova; ++i)
    if (i < 61 || i > 64) p->SetSlot(i, NewText(e, "S" + std::to_string(i), 1 + 0.01f * i));
  return p;
}

// Reads the expected text from the same resource files the loaders use, so the tests hold no
// translations. A missing entry fails the test with its path and number, and the placeholder lets
// the test go on without reading an empty optional.
std::string Entry(const std::string& path, int i) {
  auto e = TextFile(path).Entry(i);
  EXPECT_TRUE(e) << path << " has no entry " << i;
  return e.value_or("<no entry>");
}

TEST(XMLParserTest, CopiedSlotsRepeatTheirSources) {
  XMLParser* p = nullptr;
  HeadlessGame g({}, Scene([&](Engine& e) { p = RoomLoader(e); }));
  g.Start();
  g.RunFrames(1);
  EXPECT_EQ(Store::GetString("jezik"), "Engleski");  // stored when none was there
  auto text = [&](int i) { return p->Slot(i)->text; };
  const std::string ifc = "Lokalizacija/EngleskiInterfejs";
  EXPECT_EQ(text(20), text(4));
  // A slot's number is not its entry's number: slots 21 and 22 both show entry 23. Slots that
  // repeat another slot are compared with that slot, the rest with the file.
  EXPECT_EQ(text(21), Entry(ifc, 23));
  EXPECT_EQ(text(22), Entry(ifc, 23));
  EXPECT_EQ(text(33), text(1));
  EXPECT_EQ(text(34), text(2));
  EXPECT_EQ(text(35), text(4));
  EXPECT_EQ(text(37), text(0));
  EXPECT_EQ(text(43), text(14));
  EXPECT_EQ(text(32), Entry(ifc, 18));
  EXPECT_EQ(text(17), Entry(ifc, 45));
  // Slots 45 and 46 are filled from two other files, not from the interface file.
  EXPECT_EQ(text(45), Entry("Lokalizacija/Engleski", 48));
  EXPECT_EQ(text(46), Entry("Mini2Lokalizacija/EngleskiMini2", 9));
  EXPECT_EQ(text(65), Entry(ifc, 102));
  // English applies no factor: the scale is the plain value from Velicine, unlike the 0.85 that
  // Russian puts on slot 7 in the next test.
  EXPECT_EQ(p->Slot(10)->gameObject()->localScale.x, p->Velicine[10]);
}

// The order of the languages carries the test. Russian shrinks slot 7 and the title to 0.85,
// Arabic must leave slot 7 as it finds it, and Portuguese brings both back to full size. Arabic
// straight after a full-size language would not show that it keeps the scale.
TEST(XMLParserTest, ArabicCopiesSlot31AndKeepsThePreviousScales) {
  XMLParser* p = nullptr;
  HeadlessGame g({}, Scene([&](Engine& e) {
                   Store::SetString("jezik", "Ruski");
                   p = RoomLoader(e);
                   p->NaslovJezika = NewText(e, "Naslov", p->velicinaNaslov);
                 }));
  g.Start();
  g.RunFrames(1);
  // Read after the Russian load, so the next check also shows that Velicine still holds the full
  // size and not the shrunk one.
  const float v7 = p->Velicine[7];
  EXPECT_FLOAT_EQ(p->Slot(7)->gameObject()->localScale.x, 0.85f * v7);
  EXPECT_FLOAT_EQ(p->NaslovJezika->gameObject()->localScale.x, 0.85f * 0.081618f);

  Store::SetString("jezik", "Arapski");
  // Writing the store key changes nothing on screen by itself; this call reads the key, refills
  // the slots and updates the static XMLParser::jezik.
  p->PromeniJezik();
  EXPECT_EQ(XMLParser::jezik, "Arapski");
  const std::string e31 = ArabicFix(Entry("Lokalizacija/ArapskiInterfejs", 31));
  EXPECT_EQ(p->Slot(31)->text, e31);
  // In Arabic slot 32 repeats entry 31, where English gives it entry 18.
  EXPECT_EQ(p->Slot(32)->text, e31);
  EXPECT_EQ(p->Slot(0)->text, ArabicFix(Entry("Lokalizacija/ArapskiInterfejs", 0)));
  EXPECT_FLOAT_EQ(p->Slot(7)->gameObject()->localScale.x, 0.85f * v7);

  Store::SetString("jezik", "Portugalski");
  p->PromeniJezik();
  EXPECT_FLOAT_EQ(p->Slot(7)->gameObject()->localScale.x, v7);
  EXPECT_FLOAT_EQ(p->NaslovJezika->gameObject()->localScale.x, 0.081618f);
}

TEST(XMLParserTest, KeyJStepsThroughTheLanguages) {
  XMLParser* p = nullptr;
  HeadlessGame g({}, Scene([&](Engine& e) {
                   p = RoomLoader(e);
                   // The key handler sits on the loader's own object and reloads the loader it is
                   // given here.
                   p->gameObject()->AddComponent<PromenaJezika>()->JezikSkripta = p;
                 }));
  g.Start();
  g.RunFrames(1);
  g.Key("j");
  g.RunFrames(1);
  EXPECT_EQ(Store::GetString("jezik"), "Engleski");  // counter -1 -> 0
  // The first press lands on English, which was already the language, so only this second press
  // shows a real change.
  g.Key("j");
  g.RunFrames(1);
  EXPECT_EQ(Store::GetString("jezik"), "Francuski");
  // The text is checked too, since a new store key alone would not prove that the slots were
  // reloaded.
  EXPECT_EQ(p->Slot(0)->text, Entry("Lokalizacija/FrancuskiInterfejs", 0));
}

// Every loader with two slots; "Tajlandski" gives each slot the Thai font and material.
template <class L>
L* WithSlots(Engine& e, const std::string& name) {
  auto* l = e.CreateObject(name)->AddComponent<L>();
  l->Tekstovi = {NewText(e, name + "0"), NewText(e, name + "1")};
  return l;
}

TEST(SceneLoaders, ThaiSwitchesEveryLoadersFontAndMaterial) {
  std::vector<Behaviour*> all;
  XMLParser* room = nullptr;
  HeadlessGame g({}, Scene([&](Engine& e) {
                   // The language goes both into the store and into the static XMLParser::jezik,
                   // so a loader finds Thai whichever of the two it reads.
                   Store::SetString("jezik", "Tajlandski");
                   XMLParser::jezik = "Tajlandski";
                   room = RoomLoader(e);
                   // The order matters below: all[0] is the XMLWatchOut loader and all[7] the
                   // xmlPrvaScenaNovo one. Each entry must be a SceneTextLoader, because the
                   // checks cast to it without a test at run time. The room's loader is kept
                   // apart, being of another type.
                   all = {WithSlots<XMLWatchOut>(e, "W"),     WithSlots<XMLMini>(e, "M"),
                          WithSlots<XMLJump>(e, "J"),         WithSlots<XMLSpikes>(e, "S"),
                          WithSlots<IksOksXML>(e, "I"),       WithSlots<XMLMastermind>(e, "MM"),
                          WithSlots<XMLMastermind2>(e, "M2"), WithSlots<xmlPrvaScenaNovo>(e, "P")};
                 }));
  g.Start();
  g.RunFrames(2);
  // Compares each slot with the fonts and materials of its own loader; the trace names the
  // loader's type when a check fails.
  auto check = [&](bool thai) {
    for (Behaviour* b : all) {
      auto* l = static_cast<SceneTextLoader*>(b);
      for (auto& t : l->Tekstovi) {
        SCOPED_TRACE(std::string(b->TypeName()));
        EXPECT_EQ(t->font, thai ? l->thaiFont : l->Normalan);
        EXPECT_EQ(t->material, thai ? l->ThaiMat : l->NormalanMat);
      }
    }
    EXPECT_EQ(room->Slot(3)->font, thai ? room->thaiFont : room->Normalan);
  };
  check(true);
  EXPECT_EQ(static_cast<SceneTextLoader*>(all[0])->Tekstovi[0]->text,
            Entry("Lokalizacija/TajlandskiInterfejs", 39));
  EXPECT_EQ(static_cast<SceneTextLoader*>(all[7])->Tekstovi[0]->text,
            Entry("Lokalizacija/Tajlandski", 78));
  Store::SetString("jezik", "Engleski");
  XMLParser::jezik = "Engleski";
  static_cast<xmlPrvaScenaNovo*>(all[7])->jezik = "Engleski";  // its own, taken at start
  // The loaders do not follow the language by themselves here; each is told to reload once all
  // three places that hold it say English.
  for (Behaviour* b : all) static_cast<SceneTextLoader*>(b)->PromeniJezik();
  room->PromeniJezik();
  check(false);
}

TEST(SceneLoaders, MissingFileOrEntryLeavesTheTextsAndSaysWhich) {
  XMLSpikes* s = nullptr;
  XMLMastermind* m = nullptr;
  HeadlessGame g({}, Scene([&](Engine& e) {
                   Store::SetString("jezik", "Klingonski");
                   s = WithSlots<XMLSpikes>(e, "S");
                 }));
  g.Start();
  g.RunFrames(1);
  EXPECT_EQ(s->Tekstovi[0]->text, "?");
  EXPECT_TRUE(g.LogContains("Lokalizacija/KlingonskiInterfejs is missing"));
  // A file that is too short: the entries past its end are named, the others are filled.
  const std::string root = testkit::MakeTempDir("vurble-res");
  std::filesystem::create_directories(root + "/resources/Lokalizacija");
  // Only entries 0 and 1 exist, while the first slot of XMLMastermind asks for entry 77.
  std::ofstream(root + "/resources/Lokalizacija/Engleski.xml") << "<r><a>A</a><b>B</b></r>";
  Paths::SetRoot(root);
  Store::SetString("jezik", "Engleski");
  // Added to the running game after the root and language have changed, and loaded by a direct
  // call, with no frame in between.
  m = g.engine().CreateObject("MM")->AddComponent<XMLMastermind>();
  m->Tekstovi = {NewText(g.engine(), "m0")};
  m->PromeniJezik();
  EXPECT_EQ(m->Tekstovi[0]->text, "?");
  EXPECT_TRUE(g.LogContains("Lokalizacija/Engleski has no entry 77"));
}

TEST(UniqueLocalization, JoinsLinesOf104To111AndScalesByAttribute) {
  const std::string root = testkit::MakeTempDir("vurble-res");
  std::filesystem::create_directories(root + "/resources/Lokalizacija/Interfejs");
  {
    // The inner block closes the stream, so the whole file is on disk before the game reads it.
    std::ofstream f(root + "/resources/Lokalizacija/Interfejs/Engleski.xml");
    f << "<r>";
    for (int i = 0; i < 112; ++i) {
      const char* scale = i == 105 ? "0.5" : i == 106 ? "1,5" : "1";
      // Entries from 103 on hold a line break. 103 lies just below the joined range and must keep
      // its break, while 104 must turn it into a space.
      f << "<t s=\"" << scale << "\">" << (i >= 103 ? "two\nlines" : "x") << "</t>";
    }
    f << "</r>";
  }
  uniqueLocalization* u = nullptr;
  HeadlessGame g({}, Scene([&](Engine& e) {
                   Paths::SetRoot(root);
                   u = e.CreateObject("U")->AddComponent<uniqueLocalization>();
                   u->texts.push_back({"kept", NewText(e, "a", 2), 103});
                   // A record without a text must be passed over without stopping the records
                   // after it.
                   u->texts.push_back({"empty record", nullptr, 104});
                   u->texts.push_back({"joined", NewText(e, "b", 2), 104});
                   u->texts.push_back({"half", NewText(e, "c", 2), 105});
                   u->texts.push_back({"bad scale", NewText(e, "d", 2), 106});
                 }));
  g.Start();
  g.RunFrames(2);
  EXPECT_EQ(u->texts[0].textTransform->text, "two\nlines");
  EXPECT_EQ(u->texts[2].textTransform->text, "two lines");
  // The base scale 2 times the factor 0.5 of entry 105 gives 1.
  EXPECT_FLOAT_EQ(u->texts[3].textTransform->gameObject()->localScale.x, 1.f);
  EXPECT_FLOAT_EQ(u->texts[3].textScale, 0.5f);
  EXPECT_FLOAT_EQ(u->texts[4].textScale, 1.f);
  EXPECT_TRUE(g.LogContains("has scale \"1,5\" that is not a number; using 1"));
  // Looked up by the entry's number in the file, not by the position in texts, where this record
  // is at 3.
  EXPECT_FLOAT_EQ(u->VratiVelicinu(105), 0.5f);
  EXPECT_TRUE(g.LogContains("zapamceni jezik je : Engleski"));
  // The base scale is taken once: a second run does not compound the factor.
  u->ChangeLanguage("Engleski");
  // Applying the factor to the current scale would give 0.5 here.
  EXPECT_FLOAT_EQ(u->texts[3].textTransform->gameObject()->localScale.x, 1.f);
  u->ChangeLanguageByIndex(1);  // no such file in this folder: the texts stay
  // The chosen index is stored even though no file was found for it.
  EXPECT_EQ(Store::GetInt("setovan_indeks_jezik_a"), 1);
  EXPECT_EQ(u->texts[2].textTransform->text, "two lines");
}

// One device language as given on the command line, the code of the consent file it must lead to,
// and whether that text is shaped by ArabicFix and aligned right.
struct ConsentCase {
  const char* device;
  const char* code;
  bool rtl;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConsentCase; failures then print the case in words.
void PrintTo(const ConsentCase& c, std::ostream* os) {
  *os << "device " << c.device << ": " << c.code << (c.rtl ? ", right to left" : "");
}

class ConsentTexts : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentTexts, FollowTheDeviceLanguage) {
  const ConsentCase c = GetParam();
  TextRenderer* t = nullptr;
  HeadlessGame g({"--device-language", c.device}, Scene([&](Engine& e) {
                   t = NewText(e, "Naslov");
                   t->gameObject()->AddComponent<LocalizationObjectController>()->indexInXml = 0;
                 }));
  g.Start();
  g.RunFrames(1);
  EXPECT_EQ(LanguageCode(LocalizationManager::DeviceLanguage()), c.code);
  const std::string want = Entry(std::string("GdprLocalizations/") + c.code, 0);
  EXPECT_EQ(t->text, c.rtl ? ArabicFix(want) : want);
  EXPECT_EQ(t->alignment, c.rtl ? TextAlignment::Right : TextAlignment::Center);
  // The font is checked for English, Polish and Japanese only; the other cases check the text and
  // its alignment.
  if (std::string(c.code) == "en" || std::string(c.code) == "pl") {
    EXPECT_EQ(t->font, LocalizationManager::universalFont);
  }
  if (std::string(c.code) == "ja") {
    EXPECT_EQ(t->font, LocalizationManager::japanFont);
  }
}

// The cases cover a region after "-" or "_" being dropped (pt-BR, ja_JP), the older codes "in" and
// "sh" mapped to "id" and "sr", and Finnish falling back to English.
INSTANTIATE_TEST_SUITE_P(
    Devices, ConsentTexts,
    ::testing::Values(ConsentCase{"pt-BR", "pt", false}, ConsentCase{"pl", "pl", false},
                      ConsentCase{"ar", "ar", true}, ConsentCase{"ja_JP", "ja", false},
                      ConsentCase{"in", "id", false}, ConsentCase{"sh", "sr", false},
                      ConsentCase{"fi", "en", false}));

TEST(ConsentTextsKeys, ZAndXStepTheTestLanguage) {
  TextRenderer* t = nullptr;
  HeadlessGame g({"--device-language", "en"}, Scene([&](Engine& e) {
                   // The scene holds a LocalizationManager object here, which the device-language
                   // tests above do without.
                   e.CreateObject("LM")->AddComponent<LocalizationManager>();
                   t = NewText(e, "Naslov");
                   t->gameObject()->AddComponent<LocalizationObjectController>()->indexInXml = 2;
                 }));
  g.Start();
  g.RunFrames(1);
  g.Key("z");  // 0 -> 1 (en)
  g.RunFrames(1);
  g.Key("z");  // -> 2 (ar)
  g.RunFrames(1);
  EXPECT_TRUE(g.LogContains("Test localization invoked for ---> ar"));
  EXPECT_EQ(t->text, ArabicFix(Entry("GdprLocalizations/ar", 2)));
  g.Key("x");
  g.RunFrames(1);
  EXPECT_EQ(t->text, Entry("GdprLocalizations/en", 2));
  g.Key("x");  // at 1 -> 0 or below: the last value
  g.RunFrames(1);
  EXPECT_TRUE(g.LogContains("Test localization invoked for ---> hr"));
  EXPECT_EQ(t->text, Entry("GdprLocalizations/hr", 2));
}

TEST(FirstLanguage, DeviceLanguageChoosesOnceAndEveryGameLanguage) {
  // This mapping differs from that of the consent texts: Japanese has a consent file, yet as a
  // game language it becomes English.
  const std::pair<const char*, const char*> cases[] = {
      {"ar", "Arapski"},       {"el", "Grcki"},      {"pl", "Poljski"},     {"hr", "Hrvatski"},
      {"ms", "Malezijski"},    {"vi", "Vietnamski"}, {"sh", "Srpski"},      {"ru", "Ruski"},
      {"th_TH", "Tajlandski"}, {"ja", "Engleski"},   {"in", "Indonezanski"}};
  for (auto [device, name] : cases) EXPECT_EQ(PrvoSve::LanguageName(device), name) << device;

  HeadlessGame g({}, Scene([](Engine& e) { e.CreateObject("Prvo"); }));
  g.Start();
  PrvoSve::LanguageName("sh");
  auto* p = g.engine().CreateObject("PrvoSve")->AddComponent<PrvoSve>();
  // No language is stored yet, so this first call takes effect; the second one must change neither
  // the store nor XMLParser::jezik.
  p->PromeniJezik(PrvoSve::LanguageName("sh"));
  EXPECT_EQ(Store::GetString("jezik"), "Srpski");
  p->PromeniJezik(PrvoSve::LanguageName("ru"));  // a later start on another device language
  EXPECT_EQ(Store::GetString("jezik"), "Srpski");
  EXPECT_EQ(XMLParser::jezik, "Srpski");
}

}  // namespace
}  // namespace vurble
