// Two runs of the game in one process: whatever the first left in the statics of the run (the
// flags screens keep between scenes, the services' instances and answers, the texts' language,
// the hooks a test replaced) is at its start value for the second.
#include <gtest/gtest.h>

#include "localization/LocalizationManager.h"
#include "localization/XMLParser.h"
#include "platform/core/Camera.h"
#include "room/listen/SlushanjeISmaranje.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalitikaSve.h"
#include "services/analytics/EventLoggingController.h"
#include "services/analytics/UserEarningsController.h"
#include "services/consent/GDPRController.h"
#include "services/consent/OnlineConnectionController.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "shell/GlavniEkran.h"
#include "shell/InfoScreens.h"
#include "shell/Komunikacija.h"
#include "shell/ServiceLinks.h"
#include "shell/SettingsMenu.h"
#include "shell/StartUp.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

int g_handled = 0;

TEST(RunState, ASecondRunInTheSameProcessStartsAsAFreshOne) {
  {
    HeadlessGame first(testkit::Args({"--device-language", "ar"}), testkit::WholeGame);
    first.Start();
    testkit::ToRoom(first);
    ASSERT_NE(Komunikacija::instance, nullptr);
    ASSERT_TRUE(AnalitikaSve::platformInitialized);
    ASSERT_EQ(LocalizationManager::DeviceLanguage(), LaguageEnums::ar);
    // What a longer first run (or a test) would leave behind.
    GlavniEkran::izIgrica = true;
    GlavniEkran::PrviPut = false;
    DressUpKontrola::PrviPut = false;
    KrajIgrice::BrojSmrti = 4;
    PocetniMastermindIzMastermind() = true;
    KontrolaSve::pokazaoPump = true;
    FixIphoneXCamera::procitao = true;
    Komunikacija::ImaZvuk = false;
    Komunikacija::churnShown = true;
    XMLParser::jezik = "Ruski";
    SettingsMenu::ChildMode = true;
    ContactEkran::Odakle = "2";
    HowToEkran::Every = true;
    SlushanjeISmaranje::snima = true;
    AnalitikaSve::countryType = "high_country";
    AnalitikaSve::revoke_consent_settings_required = true;
    GDPRController::isFormAvailable = true;
    GDPRController::age_gate = 2;
    GDPRController::wasGdprOrNeutralAgeScreenShown = true;
    GPlaySkripta::ReklamaNaEkranu = true;
    NetworkReachability::SetOverride(0);
    links::instalirano = [](const std::string&) { return true; };
    UserEarningsController::addNewUserEarningsEvent.Subscribe([](float, bool) { ++g_handled; });
  }
  // The second run has a scene of its own that touches nothing: what it sees is what the
  // engine started with.
  HeadlessGame second({"--device-language", "en"}, [](Engine& e) {
    e.RegisterScene(0, "Prazna",
                    [](Engine& e) { e.CreateObject("Main Camera")->AddComponent<Camera>(); });
  });
  second.Start();
  second.RunFrames(2);
  EXPECT_EQ(Komunikacija::instance, nullptr);
  EXPECT_EQ(AdsManager::Instance, nullptr);
  EXPECT_EQ(AnalitikaSve::_instanca, nullptr);
  EXPECT_EQ(EventLoggingController::instance, nullptr);
  EXPECT_EQ(GDPRController::instance, nullptr);
  EXPECT_EQ(GPlaySkripta::instance, nullptr);
  EXPECT_FALSE(AnalitikaSve::platformInitialized);
  EXPECT_EQ(LocalizationManager::DeviceLanguage(), LaguageEnums::en);
  EXPECT_FALSE(GlavniEkran::izIgrica);
  EXPECT_TRUE(GlavniEkran::PrviPut);
  EXPECT_TRUE(DressUpKontrola::PrviPut);
  EXPECT_EQ(KrajIgrice::BrojSmrti, 1);
  EXPECT_FALSE(PocetniMastermindIzMastermind());
  EXPECT_FALSE(KontrolaSve::pokazaoPump);
  EXPECT_FALSE(FixIphoneXCamera::procitao);
  EXPECT_TRUE(Komunikacija::ImaZvuk);
  EXPECT_FALSE(Komunikacija::churnShown);
  EXPECT_EQ(XMLParser::jezik, "Engleski");
  EXPECT_FALSE(SettingsMenu::ChildMode);
  EXPECT_EQ(ContactEkran::Odakle, "0");
  EXPECT_FALSE(HowToEkran::Every);
  EXPECT_FALSE(SlushanjeISmaranje::snima);
  EXPECT_EQ(AnalitikaSve::countryType, "low_country");
  EXPECT_FALSE(AnalitikaSve::revoke_consent_settings_required);
  EXPECT_FALSE(GDPRController::isFormAvailable);
  EXPECT_EQ(GDPRController::age_gate, 0);
  EXPECT_FALSE(GDPRController::wasGdprOrNeutralAgeScreenShown);
  EXPECT_FALSE(GPlaySkripta::ReklamaNaEkranu);
  EXPECT_TRUE(NetworkReachability::Online());
  EXPECT_FALSE(links::instalirano("com.vurble.any"));
  UserEarningsController::addNewUserEarningsEvent.Invoke(1.f, true);  // no handler of the first
  EXPECT_EQ(g_handled, 0);
}

}  // namespace
}  // namespace vurble
