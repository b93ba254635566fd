#pragma once
// What the arcade games' scenes have in common: pictures and sounds of a scene, the pet's head,
// the shared pause and end screens with their texts, pausing, and reading extra texts of the
// current language.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "shell/ShellScreens.h"

namespace vurble {

class AudioSource;
class Engine;
class SpriteRenderer;
class TextRenderer;

namespace arcade {

// Pictures, sound sources, clips and the camera: ui::Picture, ui::Sound, ui::PlayClip and
// ui::MainCamera (shell/ShellScreens.h).

// Plays a sound source that may be gone.
void Pusti(const Ref<AudioSource>& zvuk);

// The object is there and switched on (its own flag).
bool Prikazan(const Ref<GameObject>& o);

// Pauses a game: time scale 0, the overlay hidden, the pause menu shown.
void Pauziraj(const Ref<GameObject>& hud, const Ref<GameObject>& meni);

// The pet's head (assets/pet) centred on its object: ears, head, eyes, and one mouth picture
// per entry of `usta` (the first shown, the others hidden), named "Usta" + the picture's stem
// ("UstaOpen" for "mouth_open"). Size 1 is the head 2.64 units wide. With an empty name the
// parts go straight under `parent` (`pos` and `scale` unused).
struct Glava {
  GameObject* root = nullptr;
  std::vector<GameObject*> usta;
};
Glava GlavaLjubimca(GameObject* parent, const std::string& name, Vec3 pos, float scale, int order,
                    const std::vector<std::string>& usta = {"mouth_laugh"},
                    const std::string& oci = "eye_happy");

// The whole pet standing with its feet at its object's origin (the rig of assets/pet): tail,
// feet, body, arms and the head as `GlavaLjubimca`. Size 1 is the pet 4.6 units tall; its
// sorting orders run from `order` to `order` + 6.
Glava Ljubimac(GameObject* parent, const std::string& name, Vec3 pos, float scale, int order,
               const std::vector<std::string>& usta = {"mouth_laugh"},
               const std::string& oci = "eye_happy");

// Moves every picture of the object and its children to a sorting layer.
void NaSloj(GameObject* root, const std::string& layer);

// Keeps a text inside its box in every language (world units at the text's scale 1), on two
// lines if it must unless told otherwise (vurble::Uklopi).
void Uklopi(TextRenderer* t, Vec2 box, bool dveLinije = true);

// The shared pause and end screens of a mini-game, built under the game's camera: the pause
// screen first (see Flappy's Kontrola::LateUpdate), its texts from `XMLMini` unless the scene
// has a loader of its own, and the play counters "AchCounter".
struct Ekrani {
  PauseScreen pauza;
  EndScreen kraj;
};
Ekrani PauzaIKraj(Engine& e, int leaderboard, GameObject* camera, GameObject* hud,
                  bool xmlMini = true);

// A text of the current language (`links::CurrentLanguage()`): entry `unos` of the file family
// `porodica` + language + `nastavak` (e.g. "MiniGames/", "Interfejs"), with the Thai font and
// the Arabic fix; kept as it is when the file or the entry is missing (the file logs it). The
// text is fitted into `box` (world units at the text's scale 1), on two lines if it must.
void Lokalizuj(TextRenderer* t, const std::string& porodica, const std::string& nastavak, int unos,
               Vec2 box, bool dveLinije = true);

}  // namespace arcade
}  // namespace vurble
