#include "platform/render/SortingLayers.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace vurble {
namespace {
const std::vector<std::string>& BuiltIn() {
  static const std::vector<std::string> names = {"IzaSvega", "Zadnji", "Default", "TextMeni",
                                                 "ispred"};
  return names;
}
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = BuiltIn();
  return layers;
}
// Layers added while a game ran are dropped: each engine orders them as first met.
[[maybe_unused]] const bool kReset =
    StaticReset::Add("SortingLayers", [] { SortingLayers::Reset(); });
}  // namespace

int SortingLayers::Order(const std::string& name) {
  auto& l = Layers();
  // The few layers are compared by name; the common ones come first in a frame anyway.
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return static_cast<int>(i);
  Log::Info("sorting layer \"" + name + "\" added in front of all layers");
  l.push_back(name);
  return static_cast<int>(l.size() - 1);
}

void SortingLayers::Add(const std::string& name, const std::string& after) {
  auto& l = Layers();
  if (Has(name)) return;
  auto it = std::find(l.begin(), l.end(), after);
  if (it == l.end())
    l.push_back(name);
  else
    l.insert(it + 1, name);
}

bool SortingLayers::Has(const std::string& name) {
  auto& l = Layers();
  return std::find(l.begin(), l.end(), name) != l.end();
}

std::vector<std::string> SortingLayers::All() {
  return Layers();
}
void SortingLayers::Reset() {
  Layers() = BuiltIn();
}

}  // namespace vurble
