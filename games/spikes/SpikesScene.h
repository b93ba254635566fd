#pragma once
// Scene 9, Spikes: its objects and its four sounds.
//
// Layout (world units, y up): the camera ("Main Camera", size 5) looks at y 0.35; the walls
// "levo" and "desno" have their inner faces at x -/+kZidX; each wall holds kSlotova spike
// slots ("SpikeL<i>", "SpikeD<i>") spread evenly between the tips of the bottom row ("Dole", y
// kDnoY) and of the top row ("Gore", y kVrhY). A spike that is out reaches kDubinaSpica into
// the room; a spike that is in hides inside its wall. The character "Riba" (the pet) hangs at
// (0, kRibaY) until the first tap. The overlay "HUD" holds the pause button; the live score
// "Progres" sits behind the play; the explanation "Objashnjenje" waits under the character.
namespace vurble {

class Engine;

namespace spikes {
inline constexpr float kKameraY = 0.35f;
inline constexpr float kZidX = 2.45f;   // inner face of each wall
inline constexpr float kVrhY = 4.3f;    // tips of the top row
inline constexpr float kDnoY = -3.45f;  // tips of the bottom row
inline constexpr int kSlotova = 11;
inline constexpr float kKorak = (kVrhY - kDnoY) / kSlotova;  // slot pitch
inline constexpr float kDubinaSpica = 0.5f;
inline constexpr float kUvucen =
    3.12f;  // x of a spike's base while it is in (clips in spikes.anim)
inline constexpr float kRibaY = 0.6f;
inline constexpr float kRibaSirina = 0.56f, kRibaVisina = 0.64f;  // the capsule
// The y of slot i's centre.
inline constexpr float SlotY(int i) {
  return kDnoY + kKorak * (static_cast<float>(i) + 0.5f);
}
}  // namespace spikes

void RegisterSpikesSounds();
void BuildSpikesScene(Engine& e);
// Spikes' sounds and scene 9, for the games table.
void RegisterSpikesScenes(Engine& e);

}  // namespace vurble
