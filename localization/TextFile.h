#pragma once
// One localized text file read by position, and the small steps every text loader shares:
// fonts and materials by language, writing an entry into a text slot, the Arabic fix.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace vurble {

// A parsed text file. A missing or malformed file logs one line and reads as empty; every read
// of an entry that is not there logs the file and the entry and gives nothing, so the slot
// keeps the text it had.
class TextFile {
 public:
  TextFile() = default;
  explicit TextFile(std::string path) { Load(std::move(path)); }
  bool Load(std::string path);
  bool ok() const { return ok_; }
  const std::string& path() const { return path_; }
  int count() const;
  // The inner text of entry `index` (the root's child at that position).
  std::optional<std::string> Entry(int index) const;
  // The value of the entry's first attribute, if it has one.
  std::optional<std::string> FirstAttribute(int index) const;

 private:
  std::string path_;
  std::shared_ptr<XmlDocument> doc_;
  bool ok_ = false;
};

// The language names in the order the settings screen cycles them.
const std::vector<std::string>& JeziciPoRedu();
// Display names shown by the settings screen for the languages, same order (19 names).
const std::vector<std::string>& ImenaJezika();

// Culture-independent decimal with "." as the decimal point; nullopt if it does not parse.
std::optional<float> ParseScale(const std::string& text);

// The loaders' common fields.
struct LoaderFonts {
  std::shared_ptr<Font> Normalan = Font::Get("NotoSansBold");
  std::shared_ptr<Font> thaiFont = Font::Get("ThaiBold");
  std::shared_ptr<Material> NormalanMat = Material::Get("TekstNormalan");
  std::shared_ptr<Material> ThaiMat = Material::Get("TekstThai");
  void Apply(TextRenderer* t, bool thai) const;
};

// Writes entry `entry` of `file` into the slot; leaves it as it was when the entry is missing.
void UpisiUnos(TextRenderer* slot, const TextFile& file, int entry);

}  // namespace vurble
