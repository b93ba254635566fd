#pragma once
// The presentation demo: layered sprites, a button pressing itself, texts in Latin, Thai,
// Arabic (fixed), Cyrillic, Greek and Vietnamese, and an animator switching states on
// triggers. Not part of the game's scenes; registered at a build index of the caller's choice.
namespace vurble {
class Engine;
void RegisterRenderDemo(Engine& e, int index = 0);
}  // namespace vurble
