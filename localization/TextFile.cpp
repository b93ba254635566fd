/*
 * Reads numbered texts from an XML file, where an entry is a child of the root element, and holds
 * the language lists and helpers that put the texts on screen. Load decides whether the file is
 * usable, and the readers answer with nothing or zero until it has succeeded. A missing entry
 * therefore reaches UpisiUnos as an empty optional and the slot keeps its text.
 */
#include "localization/TextFile.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace vurble {

bool TextFile::Load(std::string path) {
  path_ = std::move(path);
  // A new document for each load, so a failed one cannot leave entries of the previous file
  // readable. A file without a root node also counts as failed.
  doc_ = std::make_shared<XmlDocument>();
  ok_ = doc_->LoadResource(path_) && doc_->FirstChild().valid();
  if (!ok_) Log::Error("Localization, text file " + path_ + " is missing or unreadable");
  return ok_;
}

int TextFile::count() const {
  return ok_ ? doc_->FirstChild().ChildCount() : 0;
}

std::optional<std::string> TextFile::Entry(int index) const {
  // Silent, because Load has already logged the failure; only a bad index in a good file is logged
  // below.
  if (!ok_) return std::nullopt;
  XmlNode n = doc_->FirstChild().Child(index);
  if (!n.valid() || !n.IsElement()) {
    Log::Error("Localization, " + path_ + " has no entry " + std::to_string(index));
    return std::nullopt;
  }
  return n.InnerText();
}

std::optional<std::string> TextFile::FirstAttribute(int index) const {
  if (!ok_) return std::nullopt;
  XmlNode n = doc_->FirstChild().Child(index);
  // Unlike Entry, a missing child or attribute is not logged here; the caller just gets nullopt.
  if (!n.valid() || !n.IsElement()) return std::nullopt;
  if (!n.HasAnyAttribute()) return std::nullopt;
  return n.FirstAttributeValue();
}

// These names are stored as the chosen language and form part of the file paths, so changing one
// breaks both. The order must match ImenaJezika: index 7 is "Holandski" here and "Nederlands"
// there.
const std::vector<std::string>& JeziciPoRedu() {
  static const std::vector<std::string> names = {
      "Engleski",   "Francuski", "Spanski",  "Ruski",      "Nemacki", "Portugalski", "Arapski",
      "Holandski",  "Srpski",    "Hrvatski", "Malezijski", "Turski",  "Italijanski", "Indonezanski",
      "Vietnamski", "Grcki",     "Danski",   "Tajlandski", "Poljski"};
  return names;
}

const std::vector<std::string>& ImenaJezika() {
  // The first letters of the Russian and Greek names are the Latin capitals P and E, as the
  // game has always shown them. Polish has no name of its own in the old list; it shows
  // "Polski".
  static const std::vector<std::string> names = {
      "English",    "Français", "Español",  "Pусский", "Deutsch", "Português", "العربية",
      "Nederlands", "Srpski",   "Hrvatski", "Melayu",  "Türk",    "Italiano",  "Indonesia",
      "Việt",       "Eλληνικά", "Danske",   "ภาษาไทย", "Polski"};
  return names;
}

std::optional<float> ParseScale(const std::string& text) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && (*b == ' ' || *b == '\t' || *b == '\n' || *b == '\r')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\n' || e[-1] == '\r')) --e;
  // A leading plus is skipped after the trimming, so " +0.8 " reaches ParseFloat as "0.8". Blank
  // text reaches it as an empty range.
  if (b < e && *b == '+') ++b;
  return NumberText::ParseFloat(b, e);
}

void LoaderFonts::Apply(TextRenderer* t, bool thai) const {
  if (!t) return;
  // Font and material are switched together, in both directions, so a slot never keeps the Thai
  // one of the pair after a change of language.
  t->font = thai ? thaiFont : Normalan;
  t->material = thai ? ThaiMat : NormalanMat;
}

void UpisiUnos(TextRenderer* slot, const TextFile& file, int entry) {
  if (!slot) return;
  if (auto s = file.Entry(entry)) slot->text = *s;
}

}  // namespace vurble
