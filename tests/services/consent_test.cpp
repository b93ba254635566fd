// The consent and age gate: the year wheel, the consent request with its 5 s limit, the form.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "app/GameScenes.h"
#include "localization/LocalizationManager.h"
#include "localization/UklopiTekst.h"
#include "platform/core/Camera.h"
#include "platform/core/Renderer.h"
#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/DeviceClock.h"
#include "services/common/ServiceUi.h"
#include "services/consent/ConsentGate.h"
#include "services/consent/ConsentService.h"
#include "services/consent/GDPRController.h"
#include "services/consent/NeutralAgeScreenController.h"
#include "services/consent/OnlineConnectionController.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// The start scene: the gate on the first build of a launch, then a marker for the game's own
// start-up content.
HeadlessGame::Registration StartScene() {
  // The builder runs on each load of scene 0. While the gate takes the scene it returns early and
  // the marker is missing; once the gate continues, the scene is loaded again and the marker
  // appears. That is why the tests below expect a load count of 2.
  return [](Engine& e) {
    e.RegisterScene(0, "Pocetna", [](Engine& e) {
      if (BuildConsentGate(e)) return;
      e.CreateObject("PocetnaScena");
    });
  };
}

// Null when the age screen is not up, which one test uses to show that the screen was skipped. The
// pointer belongs to the scene, so fetch it again after a reload.
NeutralAgeScreenController* Wheel(HeadlessGame& g) {
  GameObject* go = g.engine().Find("NeutralAgeScreen");
  return go ? go->GetComponent<NeutralAgeScreenController>() : nullptr;
}

// Taps an arrow and lets the step it starts finish.
void Step(HeadlessGame& g, const char* arrow, int times) {
  // A full second per tap lets the wheel come to rest, so the next tap counts as one more step.
  for (int i = 0; i < times; ++i) {
    g.TapObject(arrow);
    g.RunSeconds(1.0);
  }
}

bool InStartScene(HeadlessGame& g) {
  return g.engine().Find("PocetnaScena") != nullptr;
}

TEST(Consent, TheWheelHoldsEveryYearWithThePlaceholderBetween2006And2007) {
  // The fixed date makes the last year and the computed ages the same on whatever day the tests
  // run.
  HeadlessGame g({"--date", "2025-03-10"}, StartScene());
  g.Start();
  g.RunFrames(2);
  auto* w = Wheel(g);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->endYear, 2025);
  // 1900 to 2025 is 126 years, and the placeholder takes one more position.
  EXPECT_EQ(w->yearRange, 127);
  EXPECT_EQ(w->SelectedPosition(), w->initialIndex);  // opens on the placeholder
  // Positions past the placeholder are shifted by one: 106 is 1900 + 106 = 2006, 107 is "----",
  // and 108 is 1899 + 108 = 2007.
  for (int j = 0; j < w->yearRange; ++j) {
    const std::string want = j < 107    ? std::to_string(1900 + j)
                             : j == 107 ? "----"
                                        : std::to_string(1899 + j);
    ASSERT_EQ(w->PositionText(j), want) << j;
  }
  EXPECT_EQ(w->PositionText(106), "2006");
  EXPECT_EQ(w->PositionText(108), "2007");
  EXPECT_EQ(w->PositionText(126), "2025");
  EXPECT_EQ(w->PositionText(127), "1900");  // a ring
  // The middle element shows the selection; the confirm button waits off the placeholder.
  auto* middle = w->TransformsArray[w->ScrollerMiddleIndex]->GetComponent<TextRenderer>();
  EXPECT_EQ(middle->text, "----");
  EXPECT_FALSE(w->confirmBtn->interactable);
  g.TapObject("AgeConfirmDugme");
  g.RunFrames(3);
  // Checks for the key itself, since a stored 0 would be a valid age and must not appear either.
  EXPECT_FALSE(Store::HasKey("userAgePrefsKey"));
  g.RunSeconds(1);
  g.ExpectDrawn(g.Screenshot("age_wheel_placeholder"),
                {"NeutralAgeScreen", "Tocak", "AgeConfirmDugme", "AgeUpDugme", "AgeDownDugme"});
  Step(g, "AgeDownDugme", 1);
  EXPECT_EQ(w->TransformsArray[w->ScrollerMiddleIndex]->GetComponent<TextRenderer>()->text, "2006");
  EXPECT_TRUE(w->confirmBtn->interactable);
  // Two steps, because the placeholder is a stop on the way: 2006, "----", 2007.
  Step(g, "AgeUpDugme", 2);
  EXPECT_EQ(w->TransformsArray[w->ScrollerMiddleIndex]->GetComponent<TextRenderer>()->text, "2007");
  g.ExpectDrawn(g.Screenshot("age_wheel"), {"NeutralAgeScreen", "Tocak", "AgeConfirmDugme"});
}

// Mean saturation (0..1) of the pixels of a box of a screenshot.
double Saturation(const testkit::Picture& p, const testkit::ScreenBox& b) {
  // Uses (highest - lowest) / highest of the three channels: a pixel of 200, 100, 50 gives 150 /
  // 200 = 0.75, and a grey one gives 0. Black counts as 0 to avoid dividing by zero. The box is
  // cut to the picture, and one wholly outside it also yields 0.
  double sum = 0;
  int n = 0;
  for (int y = std::max(0, b.y); y < std::min(p.height, b.y + b.h); ++y)
    for (int x = std::max(0, b.x); x < std::min(p.width, b.x + b.w); ++x) {
      const uint32_t c = p.At(x, y);
      const int r = (c >> 16) & 255, gr = (c >> 8) & 255, bl = c & 255;
      const int hi = std::max({r, gr, bl}), lo = std::min({r, gr, bl});
      sum += hi > 0 ? double(hi - lo) / hi : 0;
      ++n;
    }
  return n ? sum / n : 0;
}

// While the wheel stands on "----" the confirm button looks plainly disabled: grey and flat,
// its label muted; off the placeholder it is the bright green button again.
TEST(Consent, TheConfirmButtonLooksDisabledOnThePlaceholder) {
  HeadlessGame g({"--date", "2025-03-10"}, StartScene());
  g.Start();
  g.RunSeconds(1);
  auto* w = Wheel(g);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->confirmBtn->interactable);
  const testkit::Picture off = g.Screenshot("age_confirm_off");
  const testkit::ScreenBox box = g.DrawnBox("AgeConfirmDugme");
  // Needed before measuring: a button that was not drawn could give a saturation of 0 and pass as
  // grey.
  ASSERT_TRUE(box.drawn);
  auto* label = g.engine().Find("AgeConfirmDugme")->Find("Text")->GetComponent<TextRenderer>();
  EXPECT_LT(Saturation(off, box), 0.15) << "the disabled button still looks like a button";
  EXPECT_LT(label->color.r, 0.8f);
  EXPECT_EQ(label->outlineWidth, 0);
  Step(g, "AgeDownDugme", 1);
  ASSERT_TRUE(w->confirmBtn->interactable);
  g.RunFrames(2);
  const testkit::Picture on = g.Screenshot("age_confirm_on");
  // The box is taken again for the second picture, while the label pointer still refers to the
  // same object, now in its enabled look.
  EXPECT_GT(Saturation(on, g.DrawnBox("AgeConfirmDugme")), 0.35);
  EXPECT_FLOAT_EQ(label->color.r, 1.f);
  EXPECT_GT(label->outlineWidth, 0);
}

TEST(Consent, HoldingAnArrowMakesTheStepsFaster) {
  HeadlessGame g({"--date", "2025-03-10"}, StartScene());
  g.Start();
  g.RunFrames(2);
  auto* w = Wheel(g);
  Vec2 p;
  ASSERT_TRUE(g.runner().ObjectScreenPoint("AgeUpDugme", p));
  // The press is held through the whole loop and released after it, so the steps come from holding
  // and not from repeated taps.
  g.Down(p.x, p.y);
  std::vector<long> stepFrames;
  int last = w->currentIndex;
  for (int f = 0; f < 60 * 12; ++f) {
    g.RunFrames(1);
    // Notes the frame at which the index changes. The gap between two notes is the length of one
    // step in frames.
    if (w->currentIndex != last) {
      stepFrames.push_back(g.engine().frameCount);
      last = w->currentIndex;
    }
  }
  g.Up(p.x, p.y);
  // With at least six steps the first and the last gap are far enough apart to show the speed-up.
  // It also keeps the indexing below within the vector.
  ASSERT_GE(stepFrames.size(), 6u);
  const long first = stepFrames[1] - stepFrames[0];
  const long later = stepFrames.back() - stepFrames[stepFrames.size() - 2];
  EXPECT_LT(later, first);
  // Each step takes about lerpTime / elements of clock; lerpTime tends to 0.6.
  EXPECT_NEAR(w->lerpTime, 0.6f, 0.05f);
}

TEST(Consent, AgeTwelveGivesTheUnderAgeTagAndContinuesToTheStartScene) {
  HeadlessGame g({"--date", "2025-03-10"}, StartScene());
  g.Start();
  g.RunFrames(2);
  EXPECT_TRUE(g.LogContains("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined"));
  // The age kept is the current year minus the chosen one minus 1, as if this year's birthday were
  // still to come: 2025 - 2012 - 1 = 12.
  Step(g, "AgeUpDugme", 6);  // 2007 ... 2012
  EXPECT_EQ(Wheel(g)->TransformsArray[3]->GetComponent<TextRenderer>()->text, "2012");
  g.TapObject("AgeConfirmDugme");
  g.RunFrames(2);
  EXPECT_TRUE(g.LogContains("User age is 12"));
  EXPECT_TRUE(g.LogContains("GDPR_TAG UserAgeChoosen---> 12"));
  EXPECT_EQ(Store::GetInt("userAgePrefsKey"), 12);
  EXPECT_TRUE(GDPRController::IsUserUnderAge());
  auto req = consent::ConsentInformation::LastRequest();
  // The request is optional and empty until one is made, so this must hold before it is
  // dereferenced.
  ASSERT_TRUE(req.has_value());
  EXPECT_TRUE(req->tagForUnderAgeOfConsent);
  // Gives the consent answer time to arrive. The gate then reloads the scene, which takes the
  // wheel away and brings the marker.
  g.RunSeconds(1);
  EXPECT_TRUE(g.LogContains("gdpr OnConsentInfoUpdated ContinueToApp"));
  EXPECT_TRUE(InStartScene(g));
  EXPECT_FALSE(ConsentGatePending());
  EXPECT_FALSE(GDPRController::isFormAvailable);
}

// A child born this year is under one: the age kept is 0, never below.
TEST(Consent, TheCurrentYearGivesAgeZero) {
  HeadlessGame g({"--date", "2025-03-10"}, StartScene());
  g.Start();
  g.RunFrames(2);
  // The first tap leaves the placeholder for 2007 and the other 18 lead to 2025.
  Step(g, "AgeUpDugme", 19);  // 2007 ... 2025
  ASSERT_EQ(Wheel(g)->TransformsArray[3]->GetComponent<TextRenderer>()->text, "2025");
  g.TapObject("AgeConfirmDugme");
  g.RunFrames(2);
  // 2025 - 2025 - 1 would be -1, so the result has to be raised to 0. The fallback of -5 keeps a
  // missing key from passing as age 0.
  EXPECT_EQ(Store::GetInt("userAgePrefsKey", -5), 0);
  EXPECT_TRUE(GDPRController::IsUserUnderAge());
}

TEST(Consent, AFirstStartWithNoNetworkContinuesAfterFiveSeconds) {
  HeadlessGame g({"--offline", "--date", "2025-03-10"}, StartScene());
  g.Start();
  g.RunFrames(2);
  Step(g, "AgeDownDugme", 1);
  g.TapObject("AgeConfirmDugme");
  g.RunFrames(2);
  ASSERT_TRUE(g.LogContains("gdpr RequestGdprStatus"));
  EXPECT_NE(g.engine().Find("GdprLoader"), nullptr);  // waiting
  // 4.8 s and then 0.4 s more reach to either side of the 5 s limit: still waiting at the first
  // check, continued by the second.
  g.RunSeconds(4.8);
  EXPECT_FALSE(InStartScene(g));
  g.RunSeconds(0.4);
  EXPECT_TRUE(InStartScene(g));
  // Together the two flags say that the gate went on because of the limit and not because an
  // answer came back.
  EXPECT_TRUE(GDPRController::instance->timedOut);
  EXPECT_FALSE(GDPRController::instance->alreadyReturned);
  EXPECT_FALSE(GDPRController::isFormAvailable);
  EXPECT_EQ(g.engine().sceneLoadCount(), 2);
  // More time after the limit, in case a late answer or a second timer would load the scene once
  // more.
  g.RunSeconds(3);
  EXPECT_EQ(g.engine().sceneLoadCount(), 2);  // continued once
}

TEST(Consent, AStoredAgeSkipsTheAgeScreen) {
  const std::string dir = testkit::MakeTempDir();
  {
    // The first game ends with this block, so the second one has to find the age in the shared
    // data folder.
    HeadlessGame g({"--data-dir", dir, "--date", "2025-03-10"}, StartScene());
    g.Start();
    g.RunFrames(2);
    Step(g, "AgeDownDugme", 3);
    g.TapObject("AgeConfirmDugme");
    g.RunSeconds(1);
    // Three steps down from the placeholder are 2006, 2005, 2004, and 2025 - 2004 - 1 = 20.
    EXPECT_EQ(Store::GetInt("userAgePrefsKey"), 20);
    EXPECT_FALSE(GDPRController::IsUserUnderAge());
  }
  HeadlessGame g({"--data-dir", dir}, StartScene());
  g.Start();
  g.RunFrames(2);
  EXPECT_TRUE(g.LogContains(
      "GDPR_TAG PresentNeutralAgeScreenIfNeeded age already defined, request gdor status"));
  // No wheel is built when an age is stored. The request goes out at once, with the under-age tag
  // worked out from the stored value.
  EXPECT_EQ(Wheel(g), nullptr);
  g.RunSeconds(1);
  EXPECT_TRUE(InStartScene(g));
  EXPECT_FALSE(consent::ConsentInformation::LastRequest()->tagForUnderAgeOfConsent);
}

// A data folder with an adult's age already stored: the gate goes straight to the request.
std::string FolderWithAge(int age) {
  const std::string dir = testkit::MakeTempDir();
  // A game with an empty scene opens the store on this folder without building a gate. It ends
  // when the function returns, before the caller starts its own game there.
  HeadlessGame seed({"--data-dir", dir},
                    [](Engine& e) { e.RegisterScene(0, "T", [](Engine&) {}); });
  seed.Start();
  Store::SetInt("userAgePrefsKey", age);
  return dir;
}

// args choose how the consent service answers, log is a line that must appear, and formAvailable
// is the flag expected once the gate has continued.
struct StatusCase {
  const char* name;
  std::vector<std::string> args;
  const char* log;
  bool formAvailable;
};
void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name << ", flags " << ::testing::PrintToString(c.args);
}

class ConsentStatuses : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ConsentStatuses, EachAnswerContinuesToTheApp) {
  const std::string dir = FolderWithAge(30);
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--data-dir", dir});
  HeadlessGame g(args, StartScene());
  g.Start();
  // Long enough for the slowest row: "Silent" gets no answer and continues when the 5 s limit runs
  // out.
  g.RunSeconds(6);
  EXPECT_TRUE(g.LogContains(GetParam().log)) << GetParam().log;
  EXPECT_TRUE(InStartScene(g));
  EXPECT_EQ(GDPRController::isFormAvailable, GetParam().formAvailable);
  // The first load and one reload by the gate; a third would mean that the gate continued twice.
  EXPECT_EQ(g.engine().sceneLoadCount(), 2);
}

// In "Obtained" a form is loaded but not shown, so it is the row where one is available.
// "BadValue" falls back to the default and ends like "NotRequired". An error does not block the
// game either.
INSTANTIATE_TEST_SUITE_P(
    Consent, ConsentStatuses,
    ::testing::Values(
        StatusCase{"NotRequired", {}, "gdpr OnConsentInfoUpdated ContinueToApp", false},
        StatusCase{
            "Obtained", {"--consent", "obtained"}, "gdpr OnLoadConsentForm ContinueToApp2", true},
        StatusCase{"Error", {"--consent", "error"}, "gdpr OnConsentInfoUpdated error", false},
        StatusCase{"Silent", {"--consent", "silent"}, "gdpr RequestGdprStatus", false},
        StatusCase{"BadValue",
                   {"--consent", "bogus"},
                   "ConsentService, --consent \"bogus\" is not one of not-required, "
                   "required, obtained, error, silent; using the default",
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Consent, ARequiredConsentShowsTheFormAndKeepsTheChoice) {
  const std::string dir = FolderWithAge(30);
  {
    HeadlessGame g({"--data-dir", dir, "--eea"}, StartScene());
    g.Start();
    g.RunSeconds(1.5);
    EXPECT_TRUE(g.LogContains("gdpr OnLoadConsentForm Show"));
    ASSERT_NE(g.engine().Find("ConsentFormEkran"), nullptr);
    // 1.5 + 6 = 7.5 s have passed by now, well beyond the limit that would otherwise have
    // continued to the game.
    g.RunSeconds(6);  // the player takes their time: the 5 s limit does not close the form
    EXPECT_NE(g.engine().Find("ConsentFormEkran"), nullptr);
    EXPECT_FALSE(InStartScene(g));
    g.ExpectDrawn(g.Screenshot("consent_form"),
                  {"ConsentFormEkran", "Forma", "ConsentOdbijDugme", "ConsentPrihvatiDugme"});
    g.TapObject("ConsentOdbijDugme");
    g.RunSeconds(1);
    EXPECT_EQ(g.engine().Find("ConsentFormEkran"), nullptr);
    // Refusing is stored as a choice of its own, so that it can be told from not having been
    // asked.
    EXPECT_EQ(consent::ConsentInformation::StoredChoice(), "no-consent");
    EXPECT_TRUE(InStartScene(g));
    EXPECT_TRUE(GDPRController::isFormAvailable);
    EXPECT_TRUE(
        g.LogContains("gdpr OnLoadConsentForm ContinueToApp2"));  // the reload after the form
    // The settings screen reopens it.
    GDPRController::instance->ShowFormFromSettings();
    // The controller outlived the scene reload, which is what lets the settings reach the form
    // again from here.
    g.RunSeconds(1);
    ASSERT_NE(g.engine().Find("ConsentFormEkran"), nullptr);
    g.TapObject("ConsentPrihvatiDugme");
    g.RunFrames(3);
    EXPECT_EQ(consent::ConsentInformation::StoredChoice(), "consent");
    EXPECT_EQ(g.engine().sceneLoadCount(), 2);  // no scene loaded from the settings
  }
  // The choice is kept: the next start does not show the form.
  HeadlessGame g({"--data-dir", dir, "--eea"}, StartScene());
  // The flags are the same as in the first start, so the stored choice alone makes the difference.
  g.Start();
  g.RunSeconds(1.5);
  EXPECT_EQ(g.engine().Find("ConsentFormEkran"), nullptr);
  EXPECT_TRUE(g.LogContains("gdpr OnLoadConsentForm ContinueToApp2"));
  EXPECT_TRUE(InStartScene(g));
}

TEST(Consent, TheDateFlagMustBeADate) {
  // Well formed, but February has no 30th day, so a check of the pattern alone would let it
  // through.
  HeadlessGame g({"--date", "2025-02-30"}, StartScene());
  g.Start();
  g.RunFrames(2);
  EXPECT_TRUE(g.LogContains(
      "DeviceClock, --date \"2025-02-30\" is not a date YYYY-MM-DD; using the system clock"));
  // The year now comes from the system clock, so the test can give a lower bound but no exact
  // value.
  EXPECT_GE(Wheel(g)->endYear, 2024);
}

TEST(Consent, TheNoNetworkGateWaitsForTheConnection) {
  HeadlessGame g({"--offline", "--device-language", "de"}, [](Engine& e) {
    e.RegisterScene(0, "T", [](Engine& e) {
      GameObject* cam = e.CreateObject("Main Camera");
      cam->tag = "MainCamera";
      cam->localPosition = {0, 0, -10};
      cam->AddComponent<Camera>();
      e.CreateObject("Pozadina")->AddComponent<SpriteRenderer>("services/gate_bg.svg")->size = {
          7.2f, 12.8f};
      GameObject* start = e.CreateObject("Start");
      // Starts switched off; the gate turns it on once there is a connection.
      start->SetActive(false);
      auto* gate = e.CreateObject("Gate")->AddComponent<OnlineConnectionController>();
      gate->startObject = start;
      BuildOnlineGateDialog(e, gate);
    });
  });
  g.Start();
  g.RunSeconds(2.5);
  EXPECT_NE(g.engine().Find("NemaInternetaDijalog"), nullptr);
  // Find passes over inactive objects, so null here means that the object is still switched off,
  // not that it is missing.
  EXPECT_EQ(g.engine().Find("Start"), nullptr);
  g.ExpectDrawn(g.Screenshot("offline_dialog"),
                {"NemaInternetaDijalog", "Prozor", "WifiDugme", "IzlazDugme"});
  NetworkReachability::SetOverride(1);
  // The gate has to notice the change by itself within this time, as nothing in the test tells it
  // to look again.
  g.RunSeconds(1.1);
  EXPECT_NE(g.engine().Find("Start"), nullptr);
  EXPECT_EQ(g.engine().Find("NemaInternetaDijalog"), nullptr);
  // The override is static and not part of this game, so it is put back for the tests that follow.
  NetworkReachability::SetOverride(-1);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// The whole game's start scene: the gate first, the hub and its continue button after it.
TEST(Consent, TheGameStartsWithTheGateAndShowsContinueAfterIt) {
  testkit::HeadlessGame g({"--date", "2025-05-01"}, RegisterGameScenes);
  g.Start();
  g.RunSeconds(1.5);
  EXPECT_NE(g.engine().Find("NeutralAgeScreen"), nullptr);
  // Searches inactive objects too: the hub must not have been built at all yet, not just be
  // hidden.
  EXPECT_EQ(g.engine().FindIncludingInactive("Komunikacija"), nullptr);
  EXPECT_EQ(g.engine().Find("ContinueDugme"), nullptr);
  g.TapObject("AgeDownDugme");
  g.RunSeconds(1);
  g.TapObject("AgeConfirmDugme");
  // Covers the consent answer, the reload of the scene and the delay before the continue button
  // appears.
  g.RunSeconds(2.5);
  // One step down from the placeholder is 2006, and 2025 - 2006 - 1 = 18.
  EXPECT_TRUE(g.LogContains("GDPR_TAG UserAgeChoosen---> 18"));
  EXPECT_NE(g.engine().Find("Komunikacija"), nullptr);
  EXPECT_NE(g.engine().Find("ContinueDugme"), nullptr);
  EXPECT_NE(g.engine().Find("GDPRController"), nullptr);  // the flow survived the reload
  EXPECT_EQ(g.engine().Find("NeutralAgeScreen"), nullptr);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// Every text of the age screen fits its box and the panel in each language of the consent
// texts (the Arabic subtitle ran past the panel).
TEST(Consent, AgeScreenTextsFitInEveryLanguage) {
  for (const char* code : {"en", "ar", "ja", "ko", "sr", "zh", "da", "de", "es", "fr", "pt", "it",
                           "ru", "tr", "vi", "nb", "sv", "nl"}) {
    SCOPED_TRACE(code);
    // Drops the language of the previous round, so that the new game takes its own from the device
    // flag.
    LocalizationManager::Reset();
    HeadlessGame g({"--date", "2025-03-10", "--device-language", code}, StartScene());
    g.Start();
    g.RunFrames(4);
    GameObject* panel = g.engine().Find("NeutralAgeScreen")->Find("Panel");
    const Rect p = panel->GetComponent<Renderer>()->Bounds();
    int n = 0;
    // Goes through the live objects that have both a text and a fitter, so a text added to the
    // screen with a fitter is checked without a change here.
    for (auto& o : g.engine().objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      auto* f = o->GetComponent<UklopiTekst>();
      auto* t = o->GetComponent<TextRenderer>();
      if (!f || !t) continue;
      const Vec2 w = t->WorldSize();
      const Vec3 s = o->lossyScale();
      // The size is scaled to the world before it is compared. fabs matters for a mirrored object,
      // whose negative scale would otherwise pass whatever its length. The 1% allows for rounding.
      EXPECT_LE(w.x * std::fabs(s.x), f->sirina * 1.01f) << o->name << " " << t->text;
      EXPECT_LE(w.y * std::fabs(s.y), f->visina * 1.01f) << o->name << " " << t->text;
      const Rect b = t->Bounds();
      EXPECT_GE(b.x, p.x) << o->name;
      EXPECT_LE(b.x + b.w, p.x + p.w) << o->name;
      ++n;
    }
    // Guards the loop: if it matched no objects, the checks inside would pass without testing
    // anything.
    EXPECT_GE(n, 4);
    // The subtitle stands between the title ribbon (the panel's top 110 of 860 pixels) and the
    // wheel's up arrow.
    const Rect sub = g.engine()
                         .Find("NeutralAgeScreen")
                         ->Find("Podnaslov")
                         ->GetComponent<TextRenderer>()
                         ->Bounds();
    const Rect up = g.engine().Find("AgeUpDugme")->GetComponent<Renderer>()->Bounds();
    // World y grows upwards, so the subtitle's top edge must lie below 1 - 110 / 860, about 0.87
    // of the panel's height, and its bottom edge above the arrow's top.
    EXPECT_LE(sub.y + sub.h, p.y + p.h * (1 - 110.f / 860));
    EXPECT_GE(sub.y, up.y + up.h);
    if (std::string(code) == "ar") g.Screenshot("age_gate_ar");
  }
  LocalizationManager::Reset();
}
}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// A swipe on the wheel turns it: the years follow the finger, one year per element spacing,
// and the release settles on the nearer year.
TEST(Consent, TheWheelFollowsASwipe) {
  HeadlessGame g({"--date", "2025-03-10"}, StartScene());
  g.Start();
  g.RunFrames(2);
  auto* w = Wheel(g);
  ASSERT_NE(w, nullptr);
  auto middle = [&] {
    return w->TransformsArray[w->ScrollerMiddleIndex]->GetComponent<TextRenderer>()->text;
  };
  ASSERT_EQ(middle(), "----");
  Vec2 c;
  ASSERT_TRUE(g.runner().ObjectScreenPoint("Tocak", c));
  // The elements stand 0.5 world units apart and the view is 10 units high, so a screen of 1280
  // pixels would give 64 pixels per year.
  const float px = float(g.engine().screenHeight) / 10.f * 0.5f;  // one spacing in pixels
  // Moves the finger by pomak pixels in ten small steps, one per frame, as a real drag would
  // arrive. Screen y grows downwards, so a negative value is a swipe up.
  auto swipe = [&](float pomak) {
    g.Down(c.x, c.y);
    g.RunFrames(2);
    for (int k = 1; k <= 10; ++k) {
      g.Move(c.x, c.y + pomak * float(k) / 10.f);
      g.RunFrames(1);
    }
    g.Up(c.x, c.y + pomak);
    g.RunFrames(2);
  };
  // Up by two spacings and a bit: two years earlier.
  g.Down(c.x, c.y);
  g.RunFrames(2);
  g.Move(c.x, c.y - 0.4f * px);
  g.RunFrames(2);
  // Mid-drag the years stand where the finger took them.
  const float y0 = w->initialPositions[w->ScrollerMiddleIndex].y;
  // 0.4 of a spacing is 0.2 world units. The sign turns over between screen and world: the finger
  // went to a smaller y and the element to a larger one.
  EXPECT_NEAR(w->TransformsArray[w->ScrollerMiddleIndex]->localPosition.y - y0, 0.4f * 0.5f, 0.03f);
  g.Up(c.x, c.y - 0.4f * px);
  g.RunFrames(2);
  EXPECT_EQ(middle(), "----") << "less than half a spacing settles back";
  // 2.2 spacings settle on 2 steps, from "----" past 2006 to 2005.
  swipe(-2.2f * px);
  EXPECT_EQ(middle(), "2005");
  EXPECT_TRUE(w->confirmBtn->interactable);
  // 3.1 spacings settle on 3 steps the other way: 2006, "----", 2007. The placeholder takes up a
  // full step in a swipe too.
  swipe(3.1f * px);
  EXPECT_EQ(middle(), "2007");
  // Settled: every year at its resting place.
  for (int i = 0; i < w->ScrollerSize; ++i)
    EXPECT_FLOAT_EQ(w->TransformsArray[i]->localPosition.y, w->initialPositions[i].y);
}
}  // namespace
}  // namespace vurble
