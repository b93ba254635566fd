/*
 * Applies the rules for entering a scene: which screen shows, which language is used, how camera
 * and device are set. At launch PrvoSve counts the session and settles the language before it
 * wakes the text loader; in the room KontrolaSve reads that count to recognise the first session.
 * Lasting choices are kept in Store, several as keys whose mere presence means yes. The static
 * flags last for one run and outlive scene changes.
 */
#include "shell/StartUp.h"

#include <cstdlib>
#include <map>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "services/common/ServiceMessages.h"
#include "shell/Keys.h"
#include "shell/Komunikacija.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"
#include "shell/SystemBridge.h"

namespace vurble {

bool KontrolaSve::Otkljucano = true;
bool KontrolaSve::pokazaoPump = false;
bool FixIphoneXCamera::pomerioKameru = false;
int FixIphoneXCamera::width = 0;
int FixIphoneXCamera::height = 0;
bool FixIphoneXCamera::procitao = false;
bool kontrolaEkrana::izIgrica = false;

namespace {
// The initialiser does the registering. The values repeat the definitions above, so a new static
// has to be entered in both places.
[[maybe_unused]] const bool kReset = StaticReset::Add("StartUp", [] {
  KontrolaSve::Otkljucano = true;
  KontrolaSve::pokazaoPump = false;
  FixIphoneXCamera::pomerioKameru = false;
  FixIphoneXCamera::width = 0;
  FixIphoneXCamera::height = 0;
  FixIphoneXCamera::procitao = false;
  kontrolaEkrana::izIgrica = false;
});
}  // namespace

namespace {
// Leaves out untouched on failure, which UkljuciJedan relies on.
bool ParseIndex(const std::string& s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || end == s.c_str()) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

void UkljuciJedan(const std::vector<Ref<GameObject>>& ekrani, const std::string& koji) {
  // No index equals -1, so text that is not a number switches every listed screen off. An index
  // past the end does the same without a log entry; null slots are skipped.
  int n = -1;
  if (!ParseIndex(koji, n)) Log::Error("UkljuciEkran: \"" + koji + "\" is not a screen number");
  for (size_t i = 0; i < ekrani.size(); ++i)
    if (GameObject* g = ekrani[i]) g->SetActive(static_cast<int>(i) == n);
}

// ---------------------------------------------------------------- KontrolaSve
KontrolaSve::KontrolaSve() {
  On(msg::UkljuciEkran, [this](const std::string& s) { UkljuciEkran(s); });
}

void KontrolaSve::UkljuciEkran(const std::string& koji) {
  UkljuciJedan(Ekrani, koji);
}

void KontrolaSve::Awake() {
  // Screens that other subsystems build are found by name once every builder has run.
  for (size_t i = 0; i < imenaEkrana.size(); ++i) {
    // A screen that was set directly wins over its name.
    if (i < Ekrani.size() && Ekrani[i]) continue;
    // Grown before empty names are skipped, so an unused slot stays null and the screens after it
    // keep their index.
    if (Ekrani.size() <= i) Ekrani.resize(i + 1);
    if (imenaEkrana[i].empty()) continue;
    Ekrani[i] = E().FindIncludingInactive(imenaEkrana[i]);
    if (!Ekrani[i]) Log::Warning("KontrolaSve, no room screen " + imenaEkrana[i]);
  }
}

void KontrolaSve::Start() {
  // A missing key means no; the text stored under a present one is not looked at here.
  if (Store::HasKey(keys::PokrenuoIkada)) {
    links::SetChildMode(Store::HasKey(keys::ChildMode));
    links::SetViolenceMode(Store::HasKey(keys::Violence));
    if (Store::HasKey(keys::Otkljucano)) Otkljucano = true;
  } else {
    Store::SetString(keys::Otkljucano, "aaaa");
    Store::SetString(keys::PokrenuoIkada, "aaa");
    Store::SetString(keys::ChildMode, "aaaa");
    links::SetChildMode(true);
    // Slaps are on until the player switches them off in the settings.
    Store::SetString(keys::Violence, "a");
    links::SetViolenceMode(true);
  }
  // The count is 0 until the first visit to the room, which raises it to 1 and shows the
  // explanation instead of switching screens.
  const int sesija = Store::GetInt(keys::Sesija, 0);
  if (sesija != 0) {
    UkljuciEkran(Komunikacija::ImaZvuk || pokazaoPump ? "0" : "5");
  } else {
    Store::RaiseInt(keys::Sesija, 1);
    if (ObjashnjenjeEkran) ObjashnjenjeEkran->SetActive(true);
  }
  // Set on every visit, even when the reminder was not shown, so "5" can only come up on the first
  // visit of a run.
  pokazaoPump = true;
}

// ---------------------------------------------------------------- PrvoSve
std::string PrvoSve::LanguageName(const std::string& deviceLanguage) {
  // Every one of the game's nineteen languages is chosen by its own device language.
  static const std::map<std::string, std::string> names = {
      {"da", "Danski"},      {"nl", "Holandski"},    {"en", "Engleski"},     {"fr", "Francuski"},
      {"de", "Nemacki"},     {"id", "Indonezanski"}, {"in", "Indonezanski"}, {"it", "Italijanski"},
      {"pt", "Portugalski"}, {"ru", "Ruski"},        {"sh", "Srpski"},       {"sr", "Srpski"},
      {"es", "Spanski"},     {"th", "Tajlandski"},   {"tr", "Turski"},       {"ar", "Arapski"},
      {"hr", "Hrvatski"},    {"ms", "Malezijski"},   {"vi", "Vietnamski"},   {"el", "Grcki"},
      {"pl", "Poljski"}};
  // Keeps the part before the first separator, in lower case: "pt-BR" gives "pt".
  std::string code;
  for (char c : deviceLanguage) {
    if (c == '-' || c == '_' || c == '.') break;
    code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  auto it = names.find(code);
  return it == names.end() ? "Engleski" : it->second;
}

// The argument counts only while no language is stored; after that the stored choice wins. The
// text loader is switched on last, so that it finds the language already set.
void PrvoSve::PromeniJezik(const std::string& jezik) {
  if (!Store::HasKey(keys::Jezik)) {
    Store::SetString(keys::Jezik, jezik);
    links::SetCurrentLanguage(jezik);
  }
  links::SetCurrentLanguage(Store::GetString(keys::Jezik, "Engleski"));
  if (!parseObj && !parseObjName.empty()) parseObj = E().FindIncludingInactive(parseObjName);
  if (parseObj) parseObj->SetActive(true);
}

void PrvoSve::Awake() {
  // Runs at wake-up, so it is done before any text loader of the scene reads the language.
  // Counted on from the stored count: another copy of the game may have counted since.
  if (Store::HasKey(keys::Sesija))
    Store::AddInt(keys::Sesija);
  else
    Store::RaiseInt(keys::Sesija, 0);  // 0, unless another copy counted meanwhile
  PromeniJezik(LanguageName(E().deviceLanguage));
  SystemBridge::KeepScreenOn();
}

// ---------------------------------------------------------------- GlavnaSve
GlavnaSve::GlavnaSve() {
  On(msg::UkljuciEkran, [this](const std::string& s) { UkljuciEkran(s); });
}

void GlavnaSve::UkljuciEkran(const std::string& pom) {
  UkljuciJedan(Ekrani, pom);
}

void GlavnaSve::Start() {
  links::CountPlay(links::Counter::TicTac);
  UkljuciEkran("1");
}

// ---------------------------------------------------------------- FixIphoneXCamera
void FixIphoneXCamera::Awake() {
  // Cleared first, so the early returns below leave no mark from an earlier run.
  Store::DeleteKey(keys::PomerioKameru);
  if (!enableFix) return;
  // Read once per run: later cameras use the same size even if the screen has turned since.
  if (!procitao) {
    width = E().screenWidth;
    height = E().screenHeight;
    procitao = true;
  }
  if (height <= 0) return;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  if (aspect > 0.55f) return;
  // A 1080 by 2340 screen has aspect 0.4615, so h is 0.8205: the picture takes 1920 of the 2340
  // rows, with a bar of about 0.09 of the height above and below.
  const float h = aspect / 0.5625f;
  pomerioKameru = true;
  Store::SetString(keys::PomerioKameru, "asdasd");
  if (auto* cam = gameObject()->GetComponent<Camera>()) cam->rect = Rect{0, (1 - h) / 2, 1, h};
}

// ---------------------------------------------------------------- LoadPortrait, Prva
void LoadPortrait::Start() {
  // Asks for landscape, whatever the class name says.
  SystemBridge::SetOrientation("LandscapeLeft");
}

void Prva::Start() {
  SystemBridge::SetOrientation("Portrait");
}

void Prva::Update() {
  const std::string& b = tap.Read(Camera::main());
  // The length check leaves one character after "Quad": "Quad3" loads scene 3, while "Quad12" and
  // "Quad9" do nothing.
  if (b.size() == 5 && b.rfind("Quad", 0) == 0) {
    const int n = b[4] - '0';
    if (n >= 1 && n <= 5) E().LoadScene(n);
  }
}

}  // namespace vurble
