#pragma once
// Sorting layers by name, drawn back to front:
//   "IzaSvega" (behind everything), "Zadnji" (background), "Default", "TextMeni" (texts over
//   menus), "ispred" (in front).
// Inside a layer, lower sortingOrder draws first; equal orders keep creation order.
// A renderer's layer can change at any time (renderer->sortingLayer = "TextMeni").
// A name nobody defined is added in front of all layers, with one log line.
#include <string>
#include <vector>

namespace vurble {

class SortingLayers {
 public:
  // Position of a layer, back (0) to front. Unknown names are added in front.
  static int Order(const std::string& name);
  // Adds a layer just in front of `after` (or in front of all if `after` is empty/unknown).
  static void Add(const std::string& name, const std::string& after = "");
  static bool Has(const std::string& name);
  static std::vector<std::string> All();
  static void Reset();  // back to the built-in list (tests)
};

}  // namespace vurble
