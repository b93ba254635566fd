/*
 * Builds the hidden end and pause screens and the close button from the constant tables in the
 * layout header. Each screen hangs under one root that carries the caller's centre and scale, so
 * the tables stay in local units and the caller shows the whole screen by activating that root.
 * The end screen loads its translated labels while it is built, so the language must be settled
 * before then.
 */
#include "shell/ShellScreens.h"

#include <cmath>
#include <utility>

#include "localization/SceneKit.h"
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
#include "shell/ShellScreensLayout.h"

namespace vurble {

namespace S = shell::screens;

namespace {
// Under a parent the centre counts in the parent's local units; with none it is a world position.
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
  // The two numbers are not in this list, so they keep the font and the text they were built with
  // until SetScore.
  const std::pair<TextRenderer*, int> mapa[] = {
      {s.naslov, kUnosKraj}, {s.skorNaslov, kUnosSkor}, {s.najboljiNaslov, kUnosNajbolji}};
  for (auto [t, unos] : mapa) {
    fontovi.Apply(t, thai);
    if (auto tekst = tekstovi.Entry(unos)) t->text = arapski ? ArabicFix(*tekst) : *tekst;
  }
}
}  // namespace

void EndScreen::SetScore(int score, int best) const {
  // The checks let a default-made EndScreen, whose pointers are all null, take a score without
  // effect.
  if (skor) skor->text = std::to_string(score);
  if (najbolji) najbolji->text = std::to_string(best);
}

EndScreen BuildEndScreen(Engine& e, const ScreenOptions& o) {
  EndScreen s;
  s.root = Root(e, "KrajIgrice", o);
  s.kraj = s.root->AddComponent<KrajIgrice>();
  s.kraj->KojaIgrica = o.kojaIgrica;
  PokrijCeoPogled(kit::PictureObject(s.root, S::kKrajZatamnjenje));
  kit::Picture(s.root, S::kKrajPanel);
  s.naslov = kit::Text(s.root, S::kKrajNaslov);
  kit::Picture(s.root, S::kKrajSkorPloca);
  s.skorNaslov = kit::Text(s.root, S::kKrajSkorNaslov);
  s.skor = kit::Text(s.root, S::kKrajSkor);
  kit::Picture(s.root, S::kKrajNajboljiPloca);
  s.najboljiNaslov = kit::Text(s.root, S::kKrajNajboljiNaslov);
  s.najbolji = kit::Text(s.root, S::kKrajNajbolji);
  // lossyScale includes the parents' scale, so the boxes grow with the whole chain: at 2 overall,
  // the title's 3.3 by 0.75 becomes 6.6 by 1.5. The absolute value keeps them positive under a
  // mirrored parent.
  const float k = std::fabs(s.root->lossyScale().x);
  // The boxes are in the screen's local units.
  Uklopi(s.naslov, S::kKrajNaslovKutija.x * k, S::kKrajNaslovKutija.y * k);
  Uklopi(s.skorNaslov, S::kKrajNatpisKutija.x * k, S::kKrajNatpisKutija.y * k);
  Uklopi(s.najboljiNaslov, S::kKrajNatpisKutija.x * k, S::kKrajNatpisKutija.y * k);
  UcitajTekstoveKraja(s);
  for (const kit::ButtonDef& d : S::kKrajDugmad) kit::Button(s.root, d);
  s.root->SetActive(false);
  return s;
}

PauseScreen BuildPauseScreen(Engine& e, const ScreenOptions& o) {
  PauseScreen s;
  s.root = Root(e, "PauzaMeni", o);
  s.pauza = s.root->AddComponent<PauseScript>();
  s.pauza->HUD = o.hud;
  PokrijCeoPogled(kit::PictureObject(s.root, S::kPauzaZatamnjenje));
  kit::Picture(s.root, S::kPauzaPanel);
  s.naslov = kit::Text(s.root, S::kPauzaNaslov);
  kit::Button(s.root, S::kResume);
  s.nastavi = kit::Text(s.root, S::kNastavi);
  kit::Button(s.root, S::kRestart);
  s.ponovo = kit::Text(s.root, S::kPonovo);
  kit::Button(s.root, S::kQuit);
  s.izlaz = kit::Text(s.root, S::kIzlaz);
  s.root->SetActive(false);
  return s;
}

GameObject* BuildCloseButton(Engine&, Vec2 pos, GameObject* parent, float diameter) {
  // Works on a copy, since the shared table entry is const and sets neither position nor size.
  kit::ButtonDef d = S::kZatvori;
  d.pos = {pos.x, pos.y, 0};
  d.size = diameter;
  GameObject* b = kit::Button(parent, d);
  b->AddComponent<xDugme>();
  return b;
}

}  // namespace vurble
