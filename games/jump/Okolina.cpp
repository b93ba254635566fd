/*
 * Moves the scenery and kill zone along with the jumper's climb and handles the pause button and
 * pause screen. The camera's height drives the rest: as it rises, the kill zone is pulled up and
 * pictures left below the view send their group a message to move up. Pausing and resuming go to
 * the jumper as messages, and the static Pudla::Mrtav stops several of these behaviours once the
 * run is lost.
 */
#include "games/jump/Okolina.h"

#include "games/jump/JumpMessages.h"
#include "games/jump/Platforme.h"
#include "games/jump/Pudla.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Renderer.h"
#include "platform/render/Sprite.h"
#include "shell/GlavniEkran.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"

namespace vurble {

// Without this seed the first LateUpdate would shift the far layer by half the camera's starting
// height.
void Prati::Start() {
  prethodnaPoz = gameObject()->position().y;
}

// Keeps the camera at least 0.5 above Kuche and never lowers it: with Kuche at 3 a camera at 2
// goes to 3.5, and stays there when Kuche falls.
void Prati::LateUpdate() {
  GameObject* cam = gameObject();
  Vec3 p = cam->position();
  if (Kuche && p.y < Kuche->position().y + 0.5f) {
    p.y = Kuche->position().y + 0.5f;
    cam->SetPosition(p);
  }
  // Takes half the camera's move off the layer's local height, so a rise of 1 lowers it by 0.5.
  if (Paralax) Paralax->localPosition.y += (prethodnaPoz - p.y) * 0.5f;
  prethodnaPoz = p.y;
}

void PratiKameruEnd::LateUpdate() {
  if (!Kamera || Pudla::Mrtav) return;
  const float y = Kamera->position().y - 6;
  // Only ever raises the zone, and puts x and z back to 0 when it does.
  if (gameObject()->position().y < y) gameObject()->SetPosition({0, y, 0});
}

Oblak::Oblak() {
  On(msg::IdiGore, [this] { IdiGore(); });
}

void Oblak::IdiGore() {
  Log::Debug("Ide gore");
  gameObject()->localPosition.y += 100;
}

void OblakSprite::Update() {
  if (Pudla::Mrtav) return;
  if (!jump::IspodPogleda(gameObject()->GetComponent<SpriteRenderer>())) return;
  // The message goes to the parent, so the whole group moves and its pictures keep their spacing.
  if (GameObject* r = gameObject()->parent()) E().SendMessage(r, msg::IdiGore);
}

void PozadinskiDelovi::Update() {
  if (!jump::IspodPogleda(gameObject()->GetComponent<SpriteRenderer>())) return;
  if (GameObject* r = gameObject()->parent()) E().SendMessage(r, msg::IdiGore);
}

void HudSkripta::Update() {
  const std::string& b = tap.Read(Camera::main());
  if (b == "PauzaDugme" && !Pudla::Mrtav) E().SendMessage(obj::kobeGlavni, msg::Pauziraj);
}

// Undoes the pause in one place for both the back key and the Resume button.
void PauzaJump::Nastavi() {
  E().timeScale = 1;
  if (HUD) HUD->SetActive(true);
  E().SendMessage(obj::kobeGlavni, msg::Odpauziraj);
}

void PauzaJump::OnEnable() {
  prikazanOd_ = E().frameCount;
}

void PauzaJump::Update() {
  // The back key that paused the run this frame (read by the jumper before this screen came
  // on) does not also resume it.
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu() && E().frameCount != prikazanOd_) {
    Nastavi();
    return;
  }
  const std::string& b = tap.Read(Camera::main());
  if (b.empty()) return;
  if (b == "Resume") {
    Nastavi();
  } else if (b == "Restart") {
    E().timeScale = 1;
    StartRoutine("Ucitaj", Ucitaj(E().currentScene()));
  } else if (b == "Quit") {
    GlavniEkran::izIgrica = true;
    E().timeScale = 1;
    StartRoutine("Ucitaj", Ucitaj(scene::Room));
  }
}

Routine PauzaJump::Ucitaj(int scena) {
  co_await NextFrame();
  // Mrtav is static and outlives the scene; left true, the kill zone, clouds and pause button
  // would stay idle in the next run.
  Pudla::Mrtav = false;
  E().LoadScene(scena);
}

void Crop::Start() {
  if (auto* r = gameObject()->GetComponent<Renderer>()) r->sortingLayer = pom;
}

void izaSvega::Start() {
  if (auto* r = gameObject()->GetComponent<Renderer>()) r->sortingLayer = "Zadnji";
}

// Runs once, so the object takes the height of the view's bottom edge at that moment; x and z are
// kept.
void ZalepiDole::Start() {
  if (!GlavnaKameran) return;
  const Vec2 w =
      GlavnaKameran->ScreenToWorld({static_cast<float>(GlavnaKameran->pixelRect().w) / 2, 0});
  Vec3 p = gameObject()->position();
  gameObject()->SetPosition({p.x, w.y, p.z});
}

void ZalepiGore::Start() {
  if (!GlavnaKameran) return;
  // Screen y grows upwards here, so the full pixel height is the top edge.
  const Vec2 w = GlavnaKameran->ScreenToWorld({0, GlavnaKameran->pixelRect().h});
  Vec3 p = gameObject()->position();
  gameObject()->SetPosition({p.x, w.y, p.z});
}

}  // namespace vurble
