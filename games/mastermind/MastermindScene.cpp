/*
 * Builds the Mastermind scene entirely in code and synthesises its five sounds.
 * RegisterMastermindScenes registers the sounds and then hands the engine BuildMastermindScene,
 * which creates the camera, the sound bank, the board, the end panels, the pause screen, the menu
 * and the tutorial in that order. The small helpers at the top draw single pieces and return the
 * renderer or object that the builder still needs. Those pointers are then wired into Galavana,
 * Tutorial and PocetniMastermind, and the labels go into numbered text slots. The game and the
 * tutorial are left switched off, so the menu is what shows first.
 */
#include "games/mastermind/MastermindScene.h"

#include <string>

#include "games/mastermind/Mastermind.h"
#include "games/mastermind/MastermindMessages.h"
#include "localization/LocalizationKeys.h"
#include "localization/SceneLoaders.h"
#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/render/Animation.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/PauzaZaReklamu.h"
#include "shell/Scenes.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace mastermind;

namespace {

// The trailing slash matters, because file names are appended directly.
const std::string kArt = "games/mastermind/";
// One animation file serves two users: the cover over the secret code takes its clips from here,
// and so does the hand in the hint.
const std::string kAnim = "games/mastermind/mastermind.anim";
// Dark text for light panels. The labels that take this colour pass an outline of 0, while Tekst
// gives the others an outline of 6 by default.
const Color kTamno = Color::Hex(0x2B2140);

// The title of the menu: the base file's entry 47, the game's name in the list.
constexpr int kUnosNaslov = 47;

// Draws on the "Default" layer unless told otherwise, so a picture that must sort with the menu
// needs ui::kLayer passed in. Mind the arguments: here the order comes before the layer, while
// ui::Picture takes the layer first.
GameObject* Slika(GameObject* parent, const std::string& name, const std::string& picture, Vec2 pos,
                  Vec2 size, int order, const std::string& layer = "Default",
                  Vec2 pivot = {0.5f, 0.5f}) {
  return ui::Picture(parent, name, picture, {pos.x, pos.y, 0}, size, layer, order, pivot)
      ->gameObject();
}

// A label that keeps inside its box in every language.
TextRenderer* Tekst(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
                    float size, Vec2 box, int order, Color color = Color::Hex(0xFFFFFF),
                    float outline = 6, bool dveLinije = false) {
  // The label is made at its full size first, and Uklopi then fits it to the box, so size is the
  // wish and box is the limit for long translations.
  return Uklopi(ui::Label(parent, name, text, pos, size, order, color, outline), box.x, box.y,
                dveLinije);
}

// The ball of colour c: its picture (the ball's centre is 68 of the picture's 146 px from the
// top) and a round collider.
constexpr float kKugla = 1.36f;
// d is the width of the ball itself. The picture is 140 px wide and 146 high, so its height is d *
// 146 / 140: a ball of 1.36 gets a picture about 1.42 high. The pivot is counted from the bottom,
// 146 - 68 = 78 px, which puts pos at the centre of the ball and not at that of the picture.
SpriteRenderer* KuglaSlika(GameObject* parent, int c, Vec2 pos, float d, int order,
                           const std::string& layer) {
  return Slika(parent, "KuglaSlika", SlikaKugle(c), pos, {d, d * 146.f / 140.f}, order, layer,
               {0.5f, 78.f / 146.f})
      ->GetComponent<SpriteRenderer>();
}

// The colour is captured by value because the lambda is kept in the prefab and runs after this
// function has returned. The collider's radius is 0.45 * 1.36 = 0.612, a little inside the ball's
// own 0.68, so neighbouring balls leave a gap between their touch areas.
Prefab Kugla(int c) {
  return {"Kugla" + std::to_string(c), [c](GameObject& g) {
            KuglaSlika(&g, c, {0, 0}, kKugla, 4, "Default");
            Collider::Circle(&g, kKugla * 0.45f);
          }};
}

// Order 3 is one below the balls' 4 on the same layer. The flag is captured by value for the same
// reason as the colour in Kugla.
Prefab Tackica(bool crna) {
  return {crna ? "CrnaTackica" : "BelaTackica", [crna](GameObject& g) {
            Slika(&g, "TackicaSlika", kArt + (crna ? "peg_black.svg" : "peg_white.svg"), {0, 0},
                  {0.52f, 0.52f}, 3, "Default", {0.5f, 0.52f});
          }};
}

// A pill button: the icon at its left, the label in the rest.
TextRenderer* Pilula(GameObject* parent, const std::string& name, const std::string& base,
                     const std::string& icon, Vec2 pos, float width, int order,
                     const std::string& text) {
  // Returns the label, since that is what the text slots need. A caller that wants the button
  // itself takes the label's parent, as KrajPanel does.
  GameObject* b = E().CreateObject(name, parent);
  b->localPosition = {pos.x, pos.y, 0};
  // Keeps the proportions of a 440 by 180 picture, and everything below is measured in h, so one
  // width scales the whole button. A width of 7 gives h of about 2.86.
  const float h = width * 180.f / 440.f;
  ui::Sprite(b, name + "Osnova", "ui/base_pill_" + base + ".svg", {0, 0}, {width, h}, order);
  ui::Sprite(b, name + "Ikona", "ui/icon_" + icon + ".svg", {-width / 2 + h * 0.62f, h * 0.04f},
             {h * 0.72f, h * 0.72f}, order + 1);
  Collider::Box(b, {width * 0.96f, h * 0.86f});
  AddButtonAnimation(b);
  // The label takes the whole pill right of the icon, so long words stay large.
  return Tekst(b, name + "Tekst", text, {h * 0.43f, h * 0.03f}, h * 0.34f,
               {width - h * 1.2f, h * 0.56f}, order + 10);
}

GameObject* Zatamnjenje(GameObject* parent, const std::string& name, int order) {
  return PokrijCeoPogled(
      ui::Sprite(parent, name, "ui/dim.svg", {kKameraX, kKameraY}, {14, 24}, order));
}

// ---- the end panels

struct Panel {
  // Holds the dimming and the panel together, so switching this one object shows or hides both.
  GameObject* holder = nullptr;
  YouWon* panel = nullptr;
  // Filled for a loss; on the won panel the entries stay null.
  std::array<SpriteRenderer*, kPozicija> kod{};  // the lost panel's row: the code
  TextRenderer *naslov = nullptr, *skorNaslov = nullptr, *skor = nullptr, *najboljiNaslov = nullptr,
               *najbolji = nullptr, *dalje = nullptr;
};

// The panel's root lies 8.37 below the score block, which stands at y 0.97 in the view.
constexpr float kPanelY = 0.97f - 8.37f;

// Builds the won or the lost panel from the same layout, with pobeda choosing the title, the row
// at the top and the button. The result carries the pieces that BuildMastermindScene must pass on
// to Galavana and the text slots.
Panel KrajPanel(Engine& e, const std::string& holderName, const std::string& panelName,
                bool pobeda) {
  Panel p;
  p.holder = e.CreateObject(holderName);
  Zatamnjenje(p.holder, holderName + "Zatamnjenje", 60);
  GameObject* root = e.CreateObject(panelName, p.holder);
  root->localPosition = {kKameraX, kPanelY, 0};
  p.panel = root->AddComponent<YouWon>();
  p.panel->pobeda = pobeda;
  // Positions below are relative to the root, which lies at y -7.4. This gives c = 7.87, so the
  // middle of the panel appears at -7.4 + 7.87 = 0.47 in the view.
  const float c = 8.37f - 0.5f;  // the panel's centre
  ui::Sprite(root, panelName + "Ploca", "ui/panel_end.svg", {0, c}, {9.4f, 11.9f}, 61);
  p.naslov = Tekst(root, panelName + "Naslov", pobeda ? "You won!" : "You lost!", {0, c + 5.2f},
                   1.2f, {6.6f, 1.4f}, 90);
  // Stars over a win; over a loss the code that was not found (Galavana puts its colours in).
  if (pobeda) {
    // The row is made of three balls of colour 1. The middle one is larger, 1.55 against 1.2, and
    // sits 0.25 lower, which keeps the three tops nearly level.
    for (int i = 0; i < 3; ++i)
      KuglaSlika(root, 1, {-1.7f + 1.7f * static_cast<float>(i), c + 3.35f - (i == 1 ? 0.25f : 0)},
                 i == 1 ? 1.55f : 1.2f, 63, ui::kLayer);
  } else {
    for (int i = 0; i < kPozicija; ++i) {
      // Colour 0 is just a starting picture. With four places the centres fall at -2.4, -0.8, 0.8
      // and 2.4, evenly about the panel's middle; another number of places would need a new start
      // value.
      p.kod[static_cast<size_t>(i)] = KuglaSlika(
          root, 0, {-2.4f + 1.6f * static_cast<float>(i), c + 3.3f}, 1.15f, 63, ui::kLayer);
      // KuglaSlika gives its objects one and the same name, so these get a number to tell them
      // apart.
      p.kod[static_cast<size_t>(i)]->gameObject()->name = "KodPoraza" + std::to_string(i);
    }
  }

  GameObject* score = e.CreateObject("Score", root);
  // Cancels the drop built into kPanelY: -7.4 + 8.37 brings the score block back to 0.97 in the
  // view. The two numbers must change together.
  score->localPosition = {0, 8.37f, 0};
  p.panel->Score = score;
  p.skorNaslov = Tekst(score, panelName + "SkorNaslov", "Score", {0, 1.45f}, 0.8f, {7.4f, 1.0f}, 90,
                       kTamno, 0);
  ui::Sprite(score, panelName + "SkorPloca", "ui/score_plate.svg", {0, 0.2f}, {6.2f, 1.78f}, 62);
  p.skor = Tekst(score, panelName + "Skor", "0", {0, 0.2f}, 1.2f, {5.6f, 1.4f}, 90,
                 Color::Hex(0xFF9F1C));
  p.najboljiNaslov = Tekst(score, panelName + "NajboljiNaslov", "Best", {0, -1.35f}, 0.8f,
                           {7.4f, 1.0f}, 90, kTamno, 0);
  ui::Sprite(score, panelName + "NajboljiPloca", "ui/score_plate.svg", {0, -2.6f}, {6.2f, 1.78f},
             62);
  p.najbolji = Tekst(score, panelName + "Najbolji", "0", {0, -2.6f}, 1.2f, {5.6f, 1.4f}, 90,
                     Color::Hex(0x2EC4B6));

  p.panel->iksic =
      ui::RoundButton(root, panelName + "ZatvoriDugme", "red", "close", {4.1f, c + 5.6f}, 1.7f, 70);
  GameObject* dalje = nullptr;
  p.dalje = Pilula(root, panelName + "ContinueDugme", pobeda ? "green" : "orange",
                   pobeda ? "play" : "restart", {0, c - 4.35f}, 6.4f, 70,
                   pobeda ? "Continue" : "New game");
  // Pilula gave back the label, so the button that takes the tap is one level up.
  dalje = p.dalje->gameObject()->parent();
  p.panel->DugmeContinue = dalje;
  p.holder->SetActive(false);
  return p;
}

// ---- the tutorial pages (drawn on the menu layer)

void Tacka(GameObject* parent, const std::string& name, bool crna, Vec2 pos, float d, int order) {
  // Unlike Tackica, which makes a prefab for the board, this draws the peg at once, with a free
  // size for the examples.
  ui::Sprite(parent, name, kArt + (crna ? "peg_black.svg" : "peg_white.svg"), pos, {d, d}, order);
}

// Four balls of a line with their pegs at the left, as on the board.
void PrimerLinije(GameObject* parent, const std::string& name, const int (&boje)[4], int crne,
                  int bele, Vec2 pos, float s) {
  // Every offset and size is multiplied by s, so an example shrinks as a whole. The balls stand at
  // -1.5, 0, 1.5 and 3 times s, leaving the left end for the pegs. The counts crne and bele are
  // taken as given and not worked out from the colours, so each example must be scored by hand.
  GameObject* l = E().CreateObject(name, parent);
  l->localPosition = {pos.x, pos.y, 0};
  ui::Sprite(l, name + "Zleb", kArt + "tray.svg", {0, 0}, {7.9f * s, 1.95f * s}, 12);
  for (int i = 0; i < 4; ++i)
    KuglaSlika(l, boje[i], {(-1.5f + 1.5f * static_cast<float>(i)) * s, 0}, kKugla * s, 14,
               ui::kLayer);
  // Pegs fill a two by two block, top row first and black before white, and stop at four. With one
  // black and one white, k = 0 is black at the top left and k = 1 is white beside it.
  for (int k = 0; k < crne + bele && k < 4; ++k) {
    const float x = (-3.3f + static_cast<float>(k % 2) * 0.62f) * s;
    const float y = (k < 2 ? 0.31f : -0.31f) * s;
    Tacka(l, name + "Tacka" + std::to_string(k), k < crne, {x, y}, 0.48f * s, 14);
  }
}

// The three dots under the pages: the current page's is black.
void Tackice(GameObject* strana, int koja) {
  // Each page owns its copy of the dots, so turning the page also moves the black one and nothing
  // has to be recoloured.
  for (int i = 0; i < 3; ++i)
    Tacka(strana, "StranaTacka" + std::to_string(i), i == koja,
          {kKameraX - 0.8f + 0.8f * static_cast<float>(i), -3.8f}, 0.45f, 14);
}

}  // namespace

// Each entry pairs a key with a function that makes its clip. BuildMastermindScene asks ui::Sound
// for the same five keys, and the numbers in the comments are the slots they take in the bank, so
// keys and numbers must be kept in step with it.
void RegisterMastermindSounds() {
  // 1: a soft wooden click (buttons).
  SoundBank::Register("mastermind/dugme", [] {
    Synth s(0.14f);
    s.Add({.wave = Wave::Sine,
           .length = 0.07f,
           .freq = 1250,
           .freqEnd = 700,
           .amp = 0.55f,
           .env = {.attack = 0.002f, .decay = 0.06f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.04f,
           .amp = 0.3f,
           .env = {.attack = 0.001f, .decay = 0.035f},
           .filter = {.type = FilterType::BandPass, .cutoff = 2400, .q = 1.5f}});
    // Normalising comes after both voices are added, so it sets the level of their mix and not of
    // one of them.
    return s.Normalize(0.7f).ToClip("mastermind/dugme");
  });
  // 2: a round plop, a ball dropping into its hole.
  SoundBank::Register("mastermind/kugla", [] {
    Synth s(0.22f);
    s.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 380,
           .freqEnd = 170,
           .sweepCurve = 0.6f,
           .amp = 0.8f,
           .env = {.attack = 0.003f, .decay = 0.14f}});
    s.Add({.wave = Wave::Triangle,
           .start = 0.005f,
           .length = 0.06f,
           .freq = 900,
           .freqEnd = 500,
           .amp = 0.25f,
           .env = {.attack = 0.002f, .decay = 0.05f}});
    return s.Normalize(0.75f).ToClip("mastermind/kugla");
  });
  // 3: two quick rising taps, the line is checked.
  SoundBank::Register("mastermind/linija", [] {
    // The second tap starts at 0.09 and ends at 0.27, which leaves 0.09 of the 0.36 for the echo
    // to die away. It sounds a fifth above the first, 990 being 660 * 3 / 2.
    Synth s(0.36f);
    for (int i = 0; i < 2; ++i)
      s.Add({.wave = Wave::Sine,
             .start = 0.09f * static_cast<float>(i),
             .length = 0.18f,
             .freq = i == 0 ? 660.f : 990.f,
             .amp = 0.5f,
             .fmRatio = 2,
             .fmIndex = 0.6f,
             .fmIndexEnd = 0.05f,
             .env = {.attack = 0.003f, .decay = 0.16f}});
    s.Echo(0.06f, 0.2f, 0.15f);
    return s.Normalize(0.7f).ToClip("mastermind/linija");
  });
  // 4: a bright rising arpeggio with a shimmer, the code is broken.
  SoundBank::Register("mastermind/pobeda", [] {
    Synth s(1.3f);
    // A C major chord going up to the next C. The notes start 0.11 apart but the first three last
    // 0.28, so they overlap; the fourth starts at 0.33 and is held until 1.13.
    const float note[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i)
      s.Add({.wave = Wave::Triangle,
             .start = 0.11f * static_cast<float>(i),
             .length = i == 3 ? 0.8f : 0.28f,
             .freq = note[i],
             .amp = 0.45f,
             .vibratoHz = i == 3 ? 6.f : 0.f,
             .vibratoSemitones = i == 3 ? 0.15f : 0.f,
             .env = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.4f, .release = 0.2f}});
    // The shimmer enters together with the held last note, an octave above it.
    s.Add({.wave = Wave::Sine,
           .start = 0.33f,
           .length = 0.8f,
           .freq = 2093,
           .amp = 0.15f,
           .tremoloHz = 14,
           .tremoloDepth = 0.6f,
           .env = {.attack = 0.05f, .decay = 0.4f, .sustain = 0.3f, .release = 0.3f}});
    s.Echo(0.12f, 0.25f, 0.2f);
    // The fade follows the echo so that the repeats are faded too and the clip doesn't end
    // abruptly.
    s.FadeOut(0.15f);
    return s.Normalize(0.8f).ToClip("mastermind/pobeda");
  });
  // 5: three falling notes, the rows have run out.
  SoundBank::Register("mastermind/poraz", [] {
    Synth s(1.2f);
    // The notes of a D major chord going down. The last is held longest and slides from 294 to
    // 250, ending at 0.44 + 0.7 = 1.14, just within the 1.2 of the clip.
    const float note[] = {440, 370, 294};
    for (int i = 0; i < 3; ++i)
      s.Add({.wave = Wave::Square,
             .start = 0.22f * static_cast<float>(i),
             .length = i == 2 ? 0.7f : 0.24f,
             .freq = note[i],
             .freqEnd = i == 2 ? 250.f : -1.f,
             .amp = 0.3f,
             .duty = 0.4f,
             .env = {.attack = 0.01f, .decay = 0.12f, .sustain = 0.5f, .release = 0.15f},
             .filter = {.type = FilterType::LowPass, .cutoff = 1800, .cutoffEnd = 700}});
    s.FadeOut(0.2f);
    return s.Normalize(0.75f).ToClip("mastermind/poraz");
  });
}

void RegisterMastermindScenes(Engine& e) {
  // Sounds go first, so their keys are known before the scene that asks for them can be built.
  RegisterMastermindSounds();
  e.RegisterScene(scene::Mastermind, "Mastermind", BuildMastermindScene);
}

void BuildMastermindScene(Engine& e) {
  // The check keeps a second build of the scene from adding the layer again.
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");
  // Taken before anything is created, so the time that Galavana receives further down marks the
  // start of loading and not its end.
  const double ucitano = e.time;

  GameObject* camObj =
      ui::MainCamera(e, {kKameraX, kKameraY, -10}, kKameraVelicina, Color::Hex(0xBFE9FF))
          ->gameObject();
  // The background hangs under neither the menu, the tutorial nor the game, so it stays in view
  // while those are switched on and off.
  Slika(nullptr, "Pozadina", kArt + "bg.svg", {kKameraX, kKameraY}, {13, 23}, 0, "IzaSvega");

  auto* m = e.CreateObject("XMLMastermind")->AddComponent<XMLMastermind>();
  auto* m2 = e.CreateObject("XMLMastermind2")->AddComponent<XMLMastermind2>();
  (void)m2;

  // ---- the sound bank
  GameObject* zvuci = e.CreateObject(obj::ZvuciMaster);
  auto* banka = zvuci->AddComponent<ZvuciMaster>();
  // The slots are filled from 1 to match the sound numbers; slot 0 gets nothing here.
  banka->Zvuci[1] = ui::Sound(zvuci, "ZvukDugme", "mastermind/dugme", 0.8f);
  banka->Zvuci[2] = ui::Sound(zvuci, "ZvukKugla", "mastermind/kugla", 0.8f);
  banka->Zvuci[3] = ui::Sound(zvuci, "ZvukLinija", "mastermind/linija", 0.8f);
  banka->Zvuci[4] = ui::Sound(zvuci, "ZvukPobeda", "mastermind/pobeda", 0.9f);
  banka->Zvuci[5] = ui::Sound(zvuci, "ZvukPoraz", "mastermind/poraz", 0.9f);

  // ---- the game
  GameObject* master = e.CreateObject("Master");
  Slika(master, "Ploca", kArt + "board.svg", {0.15f, 0.6f}, {8.5f, 16}, 0);
  Slika(master, "Podloga", kArt + "tray.svg", {0.65f, 9.6f}, {6.6f, 1.9f}, 0);
  GameObject* kod = e.CreateObject("TatkoZaKombinaciju", master);
  kod->localPosition = {-1.2f, -0.2f, 0};
  // The cover lies over the tray at the same spot and is slightly larger, 6.8 by 2.0 over 6.6 by
  // 1.9. Order 8 puts it above the balls, which draw at 4 on this layer, so a code laid in the
  // tray stays hidden until the cover moves.
  GameObject* tabla = Slika(master, "Tabla", kArt + "cover.svg", {0.65f, 9.6f}, {6.8f, 2.0f}, 8);
  auto* otvaranje = tabla->AddComponent<Animation>();
  // Missing clips are logged and the build goes on, so the scene still loads.
  if (!otvaranje->AddClipsFrom(kAnim)) Log::Error("Mastermind, no clips in " + kAnim);
  TextRenderer* tajniKod =
      Tekst(tabla, "TajniKodTekst", "Secret code", {0, 0.06f}, 0.62f, {4.6f, 0.9f}, 9);

  std::array<GameObject*, kLinija> linije{};
  for (int i = 0; i < kLinija; ++i) {
    GameObject* l = e.CreateObject("Linija" + std::to_string(i), master);
    l->localPosition = {0, kLinija0Y + kRazmakLinija * static_cast<float>(i), 0};
    linije[static_cast<size_t>(i)] = l;
  }
  GameObject* tackice = e.CreateObject("Tackice", master);
  GameObject* holderOK = e.CreateObject("HolderOK", master);
  holderOK->localPosition = {0.2f, kLinija0Y + 1.3f, 0};
  GameObject* ok = e.CreateObject("DugmeOK", holderOK);
  ok->localPosition = {-3.06f, -1.3f, 0};
  Slika(ok, "DugmeOKOsnova", "ui/base_round_green.svg", {0, 0}, {1.15f, 1.15f}, 20, ui::kLayer);
  Slika(ok, "DugmeOKIkona", kArt + "icon_check.svg", {0, 0.03f}, {0.88f, 0.88f}, 21, ui::kLayer);
  Collider::Circle(ok, 0.55f);
  AddButtonAnimation(ok);
  ok->SetActive(false);

  Slika(master, "Polica", kArt + "shelf.svg", {kKameraX, kDugmiciY - 0.1f}, {11.6f, 2.3f}, 0);
  std::array<GameObject*, kBoja> dugmici{};
  for (int c = 0; c < kBoja; ++c) {
    // The 2.5 is half of (6 - 1) and centres six buttons on the camera: colour 0 stands 2.5 steps
    // to the left and colour 5 as far to the right. It must change if the number of colours does.
    const float x = kKameraX + (static_cast<float>(c) - 2.5f) * kRazmakDugmica;
    GameObject* d = ui::RoundButton(master, "BojaDugme" + std::to_string(c), "cream", "",
                                    {x, kDugmiciY}, 1.7f, 10);
    KuglaSlika(d, c, {0, 0.04f}, 1.22f, 12, ui::kLayer);
    dugmici[static_cast<size_t>(c)] = d;
  }
  GameObject* pauzaDugme =
      ui::RoundButton(master, "DugmePauza", "blue", "pause", {5.25f, 9.6f}, 1.45f, 10);

  TextRenderer* nizNaslov = Tekst(master, "NizNaslov", "Streak", {-4.3f, 10.35f}, 0.55f,
                                  {3.2f, 0.7f}, 12, Color::Hex(0x2B2140), 0);
  Slika(master, "NizPloca", "ui/score_plate.svg", {-4.3f, 9.4f}, {3.2f, 0.92f}, 10, ui::kLayer);
  TextRenderer* niz =
      Tekst(master, "Skor", "0", {-4.3f, 9.4f}, 0.66f, {2.8f, 0.75f}, 12, Color::Hex(0xFF9F1C));
  // Layers are compared before orders. The streak's plate is on the interface layer at order 10,
  // so its number at order 12 must be on that layer too in order to appear on top of it.
  for (TextRenderer* t : {nizNaslov, niz, tajniKod}) t->sortingLayer = ui::kLayer;

  // The hint over the game: where the colours are; any tap closes it.
  GameObject* hint = e.CreateObject("Objashnjenje", master);
  hint->AddComponent<ObjashnjenjeMaster>();
  ui::Sprite(hint, "ObjashnjenjeOblak", "ui/panel_info.svg", {kKameraX, -3.9f}, {6.6f, 7.04f}, 80);
  TextRenderer* hintIgraj =
      Tekst(hint, "ObjashnjenjeIgraj", "Play", {kKameraX, -1.2f}, 0.85f, {4.6f, 1.0f}, 91);
  {
    const int primer[4] = {1, 3, 0, 2};
    PrimerLinije(hint, "ObjashnjenjePrimer", primer, 0, 0, {kKameraX, -3.55f}, 0.6f);
    // PrimerLinije draws at orders 12 and 14, which would vanish behind the hint's panel at 80.
    // Adding 70 lifts them to 82 and 84, above the panel and still under the hand at 85.
    for (GameObject* d : hint->Find("ObjashnjenjePrimer")->children())
      if (auto* r = d->GetComponent<SpriteRenderer>()) r->sortingOrder += 70;
  }
  TextRenderer* hintZatvori = Tekst(hint, "ObjashnjenjeZatvori", "Tap to close", {kKameraX, -5.55f},
                                    0.5f, {5.4f, 0.7f}, 91, kTamno, 0);
  GameObject* ruka = e.CreateObject("ObjashnjenjeRuka", hint);
  ruka->localPosition = {2.6f, -7.35f, 0};
  ui::Sprite(ruka, "ObjashnjenjeRukaSlika", kArt + "hand.svg", {0, 0}, {1.5f, 1.65f}, 85);
  ui::PlayClip(ruka, kAnim, "uputstvo");

  Panel won = KrajPanel(e, "KrajHolder", "YouWon", true);
  Panel lost = KrajPanel(e, "KrajHolder2", "YouLost", false);
  // Under the game's object the end panels disappear along with it when it is switched off.
  won.holder->SetParent(master, false);
  lost.holder->SetParent(master, false);

  // Hung on the camera, with the scale worked out so that a camera size of 5 gives 1.
  PauseScreen pauza = BuildPauseScreen(
      e, {.parent = camObj, .scale = kKameraVelicina / 5, .center = {0, 0}, .hud = nullptr});
  auto* mini = e.CreateObject("XMLMini")->AddComponent<XMLMini>();
  mini->SetSlot(0, pauza.naslov);
  mini->SetSlot(1, pauza.nastavi);
  mini->SetSlot(2, pauza.ponovo);
  mini->SetSlot(3, pauza.izlaz);

  auto* g = master->AddComponent<Galavana>();
  g->vremeUcitavanja = ucitano;
  // Both lists go won first, lost second, so the two panels can be given the same figures.
  g->ScoreText = {won.skor, lost.skor};
  g->HighScoreText = {won.najbolji, lost.najbolji};
  for (size_t c = 0; c < dugmici.size(); ++c) {
    // The index is the colour number in both arrays: button c must stand for the ball that prefab
    // c makes, so they are filled in one loop.
    g->dugmiciboje[c] = dugmici[c];
    g->Kugle[c] = Kugla(static_cast<int>(c));
  }
  for (size_t i = 0; i < linije.size(); ++i) g->TatkoLinija[i] = linije[i];
  g->ParentZaTackice = tackice;
  g->skor = niz;
  g->CrnaTackica = Tackica(true);
  g->BelaTackica = Tackica(false);
  g->TatkoZaKombinaciju = kod;
  // Galavana gets two objects for each panel: here the root that carries the YouWon component, and
  // in KrajHolder the outer object that KrajPanel switched off.
  g->YouWon = won.panel->gameObject();
  g->YouLost = lost.panel->gameObject();
  g->Tabla = tabla;
  g->KrajHolder = won.holder;
  g->KrajHolder2 = lost.holder;
  g->DugmeOK = ok;
  g->DugmePauza = pauzaDugme;
  g->HolderPauza = pauza.root;
  g->Objashnjenje = hint;
  for (size_t i = 0; i < lost.kod.size(); ++i) g->KodPoraza[i] = lost.kod[i];
  // Switched off once its fields are set. The menu's component receives this object below and can
  // start the game from it.
  master->SetActive(false);

  // ---- the start menu
  GameObject* meni = e.CreateObject("HolderPrviMeni");
  TextRenderer* naslov = Tekst(meni, "MeniNaslov", "Mastermind", {kKameraX, 8.7f}, 1.5f,
                               {11.0f, 2.0f}, 20, Color::Hex(0xFFD23F), 8);
  ui::Sprite(meni, "MeniSlika", kArt + "logo.svg", {kKameraX, 5.0f}, {7.4f, 3.47f}, 10);
  TextRenderer* igraj =
      Pilula(meni, "PlayDugme", "green", "play", {kKameraX, 1.1f}, 7.0f, 10, "Play");
  TextRenderer* kako =
      Pilula(meni, "HowToDugme", "blue", "menu", {kKameraX, -2.1f}, 7.0f, 10, "How to play");
  TextRenderer* tabela = Pilula(meni, "LeaderboardDugme", "orange", "leaderboard",
                                {kKameraX, -5.3f}, 7.0f, 10, "Leaderboard");
  TextRenderer* izlaz =
      Pilula(meni, "ExitDugme", "pink", "home", {kKameraX, -8.45f}, 5.6f, 10, "Quit");

  // ---- the tutorial: a panel whose banner carries the game's name, three pages, the dots of
  // the pages, and the back and forward buttons below.
  GameObject* tut = e.CreateObject("Tutorijal");
  auto* tutorial = tut->AddComponent<Tutorial>();
  ui::Sprite(tut, "TutorialPloca", "ui/panel_info.svg", {kKameraX, 1.6f}, {11.6f, 12.37f}, 10);
  TextRenderer* tutNaslov =
      Tekst(tut, "TutorialNaslov", "Mastermind", {kKameraX, 6.55f}, 1.0f, {8.0f, 1.2f}, 30);
  std::array<GameObject*, 3> strane{};
  std::array<TextRenderer*, 3> dalje{};
  std::array<std::pair<TextRenderer*, TextRenderer*>, 3> opisi{};
  for (int i = 0; i < 3; ++i) {
    GameObject* s = e.CreateObject("Tutorial" + std::to_string(i + 1), tut);
    strane[static_cast<size_t>(i)] = s;
    Tackice(s, i);
    // The label of the shared forward button, one on each page.
    dalje[static_cast<size_t>(i)] = Tekst(s, "TutorialNextTekst" + std::to_string(i + 1), "Next",
                                          {kKameraX + 2.45f, -7.2f}, 0.8f, {3.2f, 1.0f}, 30);
  }
  // Page 1: the hidden code, the six colours, a line of four and its check.
  {
    GameObject* s = strane[0];
    opisi[0].first = Tekst(s, "Tutorial1Tekst1", "Crack the secret colour code!", {kKameraX, 4.2f},
                           0.7f, {9.8f, 1.3f}, 30, kTamno, 0, true);
    GameObject* poklopac = e.CreateObject("Tutorial1Kod", s);
    poklopac->localPosition = {kKameraX, 2.65f, 0};
    // Tray, ball and cover draw at 12, 14 and 16. The cover starts at x -1.65 while the ball
    // reaches from about -2.28 to -1.23, so one ball peeks out at the left and hints at what is
    // hidden.
    ui::Sprite(poklopac, "Tutorial1Podloga", kArt + "tray.svg", {0, 0}, {5.3f, 1.52f}, 12);
    ui::Sprite(poklopac, "Tutorial1Poklopac", kArt + "cover.svg", {0.4f, 0.3f}, {4.1f, 1.2f}, 16);
    KuglaSlika(poklopac, 4, {-1.75f, -0.08f}, 1.05f, 14, ui::kLayer);
    for (int c = 0; c < kBoja; ++c)
      KuglaSlika(s, c, {kKameraX + (static_cast<float>(c) - 2.5f) * 1.35f, 0.95f}, 1.1f, 14,
                 ui::kLayer);
    ui::Sprite(s, "Tutorial1Ruka", kArt + "hand.svg", {kKameraX + 1.55f, 0.2f}, {1.1f, 1.21f}, 18);
    const int red[4] = {3, 0, 4, 1};
    // No pegs are asked for, because the check button is drawn at that end of the line, at orders
    // 15 and 16 above the tray's 12.
    PrimerLinije(s, "Tutorial1Linija", red, 0, 0, {kKameraX + 0.25f, -0.85f}, 0.78f);
    Slika(s, "Tutorial1OK", "ui/base_round_green.svg", {kKameraX - 2.45f, -0.85f}, {0.95f, 0.95f},
          15, ui::kLayer);
    Slika(s, "Tutorial1OKIkona", kArt + "icon_check.svg", {kKameraX - 2.45f, -0.82f},
          {0.72f, 0.72f}, 16, ui::kLayer);
    opisi[0].second = Tekst(s, "Tutorial1Tekst2", "Pick four colours, then check.",
                            {kKameraX, -2.3f}, 0.62f, {9.8f, 1.2f}, 30, kTamno, 0, true);
  }
  // Page 2: what the pegs say, with a line that has one of each.
  {
    GameObject* s = strane[1];
    const int pokusaj[4] = {0, 1, 5, 5};
    PrimerLinije(s, "Tutorial2Linija", pokusaj, 1, 1, {kKameraX, 3.55f}, 0.95f);
    Tacka(s, "Tutorial2Crna", true, {kKameraX - 4.3f, 1.5f}, 0.8f, 14);
    opisi[1].first = Tekst(s, "Tutorial2Tekst1", "Black peg: right colour, right place.",
                           {kKameraX + 0.55f, 1.5f}, 0.6f, {8.4f, 1.5f}, 30, kTamno, 0, true);
    Tacka(s, "Tutorial2Bela", false, {kKameraX - 4.3f, -0.9f}, 0.8f, 14);
    opisi[1].second = Tekst(s, "Tutorial2Tekst2", "White peg: right colour, wrong place.",
                            {kKameraX + 0.55f, -0.9f}, 0.6f, {8.4f, 1.5f}, 30, kTamno, 0, true);
  }
  // Page 3: lines up the board until the code is found, and the points of the streak.
  {
    GameObject* s = strane[2];
    opisi[2].first = Tekst(s, "Tutorial3Tekst1", "Find the code before the rows run out!",
                           {kKameraX, 4.2f}, 0.66f, {9.8f, 1.3f}, 30, kTamno, 0, true);
    // The last line is the code itself, 2 5 1 3, and the other two are scored against it. Line a
    // matches in the first and last places and its middle 2 and 3 find no partner, so it gets two
    // black pegs and no white; line b does likewise with 4 and 0. Change a colour and the counts
    // below must be worked out again.
    const int a[4] = {2, 2, 3, 3}, b[4] = {2, 4, 0, 3}, c[4] = {2, 5, 1, 3};
    PrimerLinije(s, "Tutorial3Linija1", a, 2, 0, {kKameraX, 0.15f}, 0.72f);
    PrimerLinije(s, "Tutorial3Linija2", b, 2, 0, {kKameraX, 1.45f}, 0.72f);
    PrimerLinije(s, "Tutorial3Linija3", c, 4, 0, {kKameraX, 2.75f}, 0.72f);
    ui::Sprite(s, "Tutorial3Ploca", "ui/score_plate.svg", {kKameraX, -1.1f}, {3.6f, 1.0f}, 12);
    // This label is in no text slot, so it reads the same in every language and needs no fitting.
    ui::Label(s, "Tutorial3Poeni", "+ 600", {kKameraX, -1.1f}, 0.7f, 30, Color::Hex(0xFF9F1C));
    opisi[2].second = Tekst(s, "Tutorial3Tekst2", "Every win grows your streak.", {kKameraX, -2.3f},
                            0.62f, {9.8f, 1.2f}, 30, kTamno, 0, true);
  }
  GameObject* nazad =
      ui::RoundButton(tut, "TutorialBackDugme", "blue", "back", {kKameraX - 3.7f, -7.2f}, 2.0f, 20);
  // Built with the same proportions as Pilula but without its label, since the pages carry that.
  // The labels stand 1.1 to the right of this button's centre, close to the 0.43 h = 1.13 that
  // Pilula would use.
  GameObject* napred = E().CreateObject("TutorialNextDugme", tut);
  napred->localPosition = {kKameraX + 1.35f, -7.2f, 0};
  {
    const float w = 6.4f, h = w * 180.f / 440.f;
    ui::Sprite(napred, "TutorialNextOsnova", "ui/base_pill_green.svg", {0, 0}, {w, h}, 20);
    ui::Sprite(napred, "TutorialNextIkona", "ui/icon_play.svg", {-w / 2 + h * 0.62f, h * 0.04f},
               {h * 0.72f, h * 0.72f}, 21);
    Collider::Box(napred, {w * 0.96f, h * 0.86f});
    AddButtonAnimation(napred);
  }
  // Page 1 stays on within the switched-off tutorial, so it is the page that shows when the
  // tutorial is opened.
  strane[1]->SetActive(false);
  strane[2]->SetActive(false);
  tutorial->Tutorial1 = strane[0];
  tutorial->Tutorial2 = strane[1];
  tutorial->Tutorial3 = strane[2];
  tutorial->DugmeBack = nazad;
  tutorial->DugmeForw = napred;
  tutorial->HolderPrviMeni = meni;
  tut->SetActive(false);

  auto* pocetni = meni->AddComponent<PocetniMastermind>();
  pocetni->Tutorijal = tut;
  pocetni->Master = master;

  // ---- texts: the base file (XMLMastermind), the mini-games file (XMLMastermind2), the pause
  // screen's (XMLMini), and the title.
  const TextRenderer* slotovi[] = {dalje[0],        dalje[1],        dalje[2],
                                   igraj,           hintIgraj,       kako,
                                   tabela,          izlaz,           opisi[0].first,
                                   opisi[0].second, opisi[1].first,  opisi[1].second,
                                   opisi[2].first,  opisi[2].second, won.naslov,
                                   lost.naslov,     won.skorNaslov,  won.najboljiNaslov,
                                   won.dalje,       lost.dalje,      hintZatvori,
                                   nullptr,         nullptr,         tajniKod,
                                   nullptr,         nullptr,         nullptr,
                                   nizNaslov};
  // The position in the list is the slot number, so the null entries must stay: they keep tajniKod
  // at 23 and nizNaslov at 27. The cast drops a const that the array's type added; the renderers
  // themselves are not const.
  for (int i = 0; i < static_cast<int>(std::size(slotovi)); ++i)
    m->SetSlot(i, const_cast<TextRenderer*>(slotovi[i]));
  // The won panel's two headings sit in slots 16 and 17 of the first loader. The lost panel's
  // matching headings take their text through this second one.
  m2->SetSlot(2, lost.skorNaslov);
  m2->SetSlot(4, lost.najboljiNaslov);

  // Without a stored language the game falls back to English.
  const std::string jezik = Store::GetString(keys::Jezik, "Engleski");
  LoaderFonts fontovi;
  const TextFile osnova("Lokalizacija/" + jezik);
  for (TextRenderer* t : {naslov, tutNaslov}) {
    fontovi.Apply(t, jezik == "Tajlandski");
    // The title's entry is beyond the 28 slots above, so both titles are set by hand. If the file
    // has no such entry the built-in "Mastermind" stays, and Arabic text goes through ArabicFix
    // before it is shown.
    if (auto tekst = osnova.Entry(kUnosNaslov))
      t->text = jezik == "Arapski" ? ArabicFix(*tekst) : *tekst;
  }

  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it
}

}  // namespace vurble
