/*
 * Builds the pet's object tree from the rig's text table and connects its clip players. Rows are
 * read from top to bottom, and each hangs its picture under a parent that must already exist, so a
 * parent's row has to come before its children's. The overload that takes just the engine reads
 * the rig file, passes its text to the other overload, then loads the animator and the four
 * stretch clips. An unreadable rig, a bad row or a missing stretch clip is logged and the build
 * carries on.
 */
#include "room/PetRig.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "localization/SceneKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"

namespace vurble {

// Gives null for a name the rig lacks or whose row was skipped, so callers must check.
GameObject* PetRig::Deo(const std::string& name) const {
  auto it = delovi.find(name);
  return it == delovi.end() ? nullptr : it->second;
}

PetRig BuildPet(Engine&, const std::string& rigText, const std::string& source) {
  PetRig r;
  r.mesto = kit::Empty(nullptr, "MackaMesto", kMestoMacke);
  r.mesto->localScale = {kVelicinaMacke, kVelicinaMacke, 1};
  r.skala = kit::Empty(r.mesto, "MackaSkala");
  r.skaliranje = r.skala->AddComponent<Animation>();
  // The shadow on the ground stays put while the pet hops.
  kit::Picture(
      r.skala,
      {.name = "Senka", .picture = "pet/shadow", .pos = {0, 0.04f, 0}, .size = {2.6f, 0.5f}});
  r.macka = kit::Empty(r.skala, "Macka");
  r.anim = r.macka->AddComponent<Animator>();

  // Keys are paths below the pet, with "." for the pet itself: a part "B" under "A" is stored as
  // "A/B", and a row for its child must give "A/B" as the parent.
  std::map<std::string, GameObject*> byPath{{".", r.macka}};
  std::istringstream in(rigText);
  std::string line;
  int n = 0;
  bool effects = false;
  while (std::getline(in, line)) {
    ++n;
    // This comment line is also a switch: the rows after it start hidden. It must be tested before
    // the next line skips everything that starts with '#'.
    if (line.find("# Effects") == 0) effects = true;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string name, parent, picture;
    float x, y, w, h, px, py;
    int order;
    if (!(ls >> name >> parent >> picture >> x >> y >> w >> h >> px >> py >> order)) {
      Log::Error("pet rig " + source + " line " + std::to_string(n) + ": expected 10 columns");
      continue;
    }
    auto pit = byPath.find(parent);
    // A skipped row is never registered, so its children end up here too.
    if (pit == byPath.end()) {
      Log::Error("pet rig " + source + " line " + std::to_string(n) + ": unknown parent " + parent);
      continue;
    }
    GameObject* go = kit::PictureObject(pit->second, {.name = name,
                                                      .picture = picture,
                                                      .pos = {x, y, 0},
                                                      .size = {w, h},
                                                      .pivot = {px, py},
                                                      .order = order});
    if (effects) go->SetActive(false);
    byPath[parent == "." ? name : parent + "/" + name] = go;
    // Keyed by bare name: if two parents have a part of the same name, both are drawn but Deo
    // finds the later one.
    r.delovi[name] = go;
  }
  if (r.delovi.empty()) Log::Error("pet rig " + source + " has no parts: the pet is not drawn");
  return r;
}

PetRig BuildPet(Engine& e) {
  const std::string file = Paths::Asset("pet/rig.txt");
  std::string text, why;
  if (!files::ReadAll(file, text, why))
    Log::Error("pet rig " + file + " could not be read: " + why);
  std::stringstream ss(text);
  PetRig r = BuildPet(e, ss.str(), "pet/rig.txt");
  r.anim->Load("pet/macka.anim", "Macka");
  for (const char* c : {"ScaleUp", "ScaleDown", "ScaleLeft", "ScaleRight"}) {
    std::shared_ptr<const AnimationClip> clip;
    // No early exit, so the last clip with a matching name wins.
    for (auto& k : LoadClipFile("pet/macka.anim"))
      if (k->name == c) clip = k;
    if (clip)
      r.skaliranje->AddClip(clip);
    else
      Log::Error(std::string("pet clips: no stretch clip ") + c);
  }
  return r;
}

}  // namespace vurble
