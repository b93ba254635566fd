#include "shell/ShellScreens.h"

#include <cmath>
#include <utility>

#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/render/Animation.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/GamesMenu.h"

namespace vurble {

namespace ui {

GameObject* Sprite(GameObject* parent, const std::string& name, const std::string& picture,
                   Vec2 pos, Vec2 size, int order, const std::string& layer) {
  return Picture(parent, name, picture, {pos.x, pos.y, 0}, size, layer, order)->gameObject();
}

SpriteRenderer* Picture(GameObject* parent, const std::string& name, const std::string& picture,
                        Vec3 pos, Vec2 size, const std::string& layer, int order, Vec2 pivot) {
  GameObject* g = Engine::Get().CreateObject(name, parent);
  g->localPosition = pos;
  auto* s = g->AddComponent<SpriteRenderer>(picture);
  s->size = size;
  s->pivot = pivot;
  s->sortingLayer = layer;
  s->sortingOrder = order;
  return s;
}

Camera* MainCamera(Engine& e, Vec3 pos, float size, Color background) {
  GameObject* g = e.CreateObject("Main Camera");
  g->tag = "MainCamera";
  g->localPosition = pos;
  auto* cam = g->AddComponent<Camera>();
  cam->orthographicSize = size;
  cam->backgroundColor = background;
  return cam;
}

Animation* PlayClip(GameObject* go, const std::string& clips, const std::string& clip) {
  auto* a = go->AddComponent<Animation>();
  a->AddClipsFrom(clips);
  a->clip = clip;
  a->playAutomatically = true;
  return a;
}

AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& sound,
                   float volume) {
  GameObject* g = Engine::Get().CreateObject(name, parent);
  return g->AddComponent<AudioSource>(SoundBank::Get(sound), false, volume);
}

GameObject* RoundButton(GameObject* parent, const std::string& name, const std::string& base,
                        const std::string& icon, Vec2 pos, float diameter, int order) {
  GameObject* b = Engine::Get().CreateObject(name, parent);
  b->localPosition = {pos.x, pos.y, 0};
  Sprite(b, name + "Osnova", "ui/base_round_" + base + ".svg", {0, 0}, {diameter, diameter}, order);
  if (!icon.empty())
    Sprite(b, name + "Ikona", "ui/icon_" + icon + ".svg", {0, diameter * 0.03f},
           {diameter * 0.78f, diameter * 0.78f}, order + 1);
  Collider::Circle(b, diameter * 0.47f);
  AddButtonAnimation(b);
  return b;
}

GameObject* PillButton(GameObject* parent, const std::string& name, const std::string& base,
                       const std::string& icon, Vec2 pos, float width, int order) {
  GameObject* b = Engine::Get().CreateObject(name, parent);
  b->localPosition = {pos.x, pos.y, 0};
  const float h = width * 180.f / 440.f;
  Sprite(b, name + "Osnova", "ui/base_pill_" + base + ".svg", {0, 0}, {width, h}, order);
  if (!icon.empty())
    Sprite(b, name + "Ikona", "ui/icon_" + icon + ".svg", {0, h * 0.06f}, {h * 0.95f, h * 0.95f},
           order + 1);
  Collider::Box(b, {width * 0.96f, h * 0.86f});
  AddButtonAnimation(b);
  return b;
}

TextRenderer* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
                    float size, int order, Color color, float outline) {
  GameObject* g = Engine::Get().CreateObject(name, parent);
  g->localPosition = {pos.x, pos.y, 0};
  auto* t = g->AddComponent<TextRenderer>(text);
  t->font = Font::Get("NotoSansBold");
  t->size = size;
  t->color = color;
  t->outlineWidth = outline;
  t->outlineColor = kInk;
  t->sortingLayer = kTextLayer;
  t->sortingOrder = order;
  return t;
}

}  // namespace ui

namespace {
GameObject* Root(Engine& e, const std::string& name, const ScreenOptions& o) {
  GameObject* root = e.CreateObject(name, o.parent);
  root->localPosition = {o.center.x, o.center.y, 0};
  root->localScale = {o.scale, o.scale, 1};
  return root;
}

// The end screen's title and labels in the current language, from the interface file's
// entries 62-64 (the English labels stay when the file or an entry is missing; the file logs it).
void UcitajTekstoveKraja(const EndScreen& s) {
  const std::string& jezik = XMLParser::jezik;
  const bool thai = jezik == "Tajlandski";
  const bool arapski = jezik == "Arapski";
  const LoaderFonts fontovi;
  const TextFile tekstovi("Lokalizacija/" + jezik + "Interfejs");
  const std::pair<TextRenderer*, int> mapa[] = {
      {s.naslov, kUnosKraj}, {s.skorNaslov, kUnosSkor}, {s.najboljiNaslov, kUnosNajbolji}};
  for (auto [t, unos] : mapa) {
    fontovi.Apply(t, thai);
    if (auto tekst = tekstovi.Entry(unos)) t->text = arapski ? ArabicFix(*tekst) : *tekst;
  }
}
}  // namespace

void EndScreen::SetScore(int score, int best) const {
  if (skor) skor->text = std::to_string(score);
  if (najbolji) najbolji->text = std::to_string(best);
}

EndScreen BuildEndScreen(Engine& e, const ScreenOptions& o) {
  EndScreen s;
  s.root = Root(e, "KrajIgrice", o);
  s.kraj = s.root->AddComponent<KrajIgrice>();
  s.kraj->KojaIgrica = o.kojaIgrica;
  PokrijCeoPogled(ui::Sprite(s.root, "KrajZatamnjenje", "ui/dim.svg", {0, 0}, {14, 14}, 100));
  ui::Sprite(s.root, "KrajPanel", "ui/panel_end.svg", {0, 0.35f}, {4.7f, 5.95f}, 101);
  s.naslov = ui::Label(s.root, "KrajNaslov", "Game Over", {0, 2.93f}, 0.62f, 110);
  ui::Sprite(s.root, "KrajSkorPloca", "ui/score_plate.svg", {0, 1.05f}, {3.3f, 0.94f}, 102);
  s.skorNaslov =
      ui::Label(s.root, "KrajSkorNaslov", "Score", {0, 1.92f}, 0.42f, 110, Color::Hex(0x2B2140), 0);
  s.skor = ui::Label(s.root, "KrajSkor", "0", {0, 1.05f}, 0.66f, 110, Color::Hex(0xFF9F1C));
  ui::Sprite(s.root, "KrajNajboljiPloca", "ui/score_plate.svg", {0, -0.55f}, {3.3f, 0.94f}, 102);
  s.najboljiNaslov = ui::Label(s.root, "KrajNajboljiNaslov", "Best", {0, 0.32f}, 0.42f, 110,
                               Color::Hex(0x2B2140), 0);
  s.najbolji =
      ui::Label(s.root, "KrajNajbolji", "0", {0, -0.55f}, 0.66f, 110, Color::Hex(0x2EC4B6));
  const float k = std::fabs(s.root->lossyScale().x);
  // The boxes are in the screen's local units.
  Uklopi(s.naslov, 3.3f * k, 0.75f * k);  // on the banner
  Uklopi(s.skorNaslov, 3.9f * k, 0.55f * k);
  Uklopi(s.najboljiNaslov, 3.9f * k, 0.55f * k);
  UcitajTekstoveKraja(s);
  ui::RoundButton(s.root, "Restart", "green", "restart", {-1.45f, -1.85f}, 1.2f, 103);
  ui::RoundButton(s.root, "LeaderBoardSve", "yellow", "leaderboard", {0, -1.85f}, 1.2f, 103);
  ui::RoundButton(s.root, "Quit", "orange", "home", {1.45f, -1.85f}, 1.2f, 103);
  s.root->SetActive(false);
  return s;
}

PauseScreen BuildPauseScreen(Engine& e, const ScreenOptions& o) {
  PauseScreen s;
  s.root = Root(e, "PauzaMeni", o);
  s.pauza = s.root->AddComponent<PauseScript>();
  s.pauza->HUD = o.hud;
  PokrijCeoPogled(ui::Sprite(s.root, "PauzaZatamnjenje", "ui/dim.svg", {0, 0}, {14, 14}, 100));
  ui::Sprite(s.root, "PauzaPanel", "ui/panel_pause.svg", {0, 0.2f}, {4.7f, 5.95f}, 101);
  s.naslov = ui::Label(s.root, "PauzaNaslov", "Paused", {0, 2.78f}, 0.62f, 110);
  ui::RoundButton(s.root, "Resume", "green", "play", {0, 0.85f}, 1.8f, 103);
  s.nastavi = ui::Label(s.root, "PauzaNastaviTekst", "Resume", {0, -0.3f}, 0.4f, 110);
  ui::RoundButton(s.root, "Restart", "blue", "restart", {-1.05f, -1.3f}, 1.2f, 103);
  s.ponovo = ui::Label(s.root, "PauzaPonovoTekst", "Restart", {-1.05f, -2.08f}, 0.34f, 110);
  ui::RoundButton(s.root, "Quit", "orange", "home", {1.05f, -1.3f}, 1.2f, 103);
  s.izlaz = ui::Label(s.root, "PauzaIzlazTekst", "Quit", {1.05f, -2.08f}, 0.34f, 110);
  s.root->SetActive(false);
  return s;
}

GameObject* BuildCloseButton(Engine& e, Vec2 pos, GameObject* parent, float diameter) {
  GameObject* b = ui::RoundButton(parent, "xDugme", "red", "close", pos, diameter, 120);
  b->AddComponent<xDugme>();
  return b;
}

}  // namespace vurble
