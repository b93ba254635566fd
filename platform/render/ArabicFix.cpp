/*
 * Turns logical-order text into what a plain left-to-right renderer can draw. A byte scan lets
 * text without right-to-left letters through untouched, and a structure check turns away malformed
 * bytes before FriBidi sees them. The rest is split at newlines; each piece is decoded, given
 * levels, joined, shaped, reordered and encoded again, and the line ends are put back between the
 * pieces.
 */
#include "platform/render/ArabicFix.h"

#include <fribidi.h>

#include <vector>

#include "platform/core/Log.h"

namespace vurble {
namespace {
// Testing every byte needs no decoding, since continuation bytes stay within 0x80-0xBF and can't
// pass for one of these lead bytes.
bool NeedsFix(const std::string& s) {
  // Arabic (U+0600-06FF, 0750-077F, 08A0-08FF) and Hebrew (U+0590-05FF) lead with 0xD6-0xDB /
  // 0xE0 0xA2-0xA3 in UTF-8; presentation forms are already shaped.
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0xD6 && c <= 0xDD) return true;
    if (c == 0xE0 && i + 1 < s.size()) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if (d == 0xA2 || d == 0xA3) return true;
    }
  }
  return false;
}

bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80             ? 0
               : (c & 0xE0) == 0xC0 ? 1
               : (c & 0xF0) == 0xE0 ? 2
               : (c & 0xF8) == 0xF0 ? 3
                                    : 9;
    // 9 marks a byte that can't start a character. The length test catches a cut one: 0xD8 as the
    // last of 5 bytes gives 4 + 1 >= 5.
    if (n == 9 || i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

std::string FixLine(const std::string& line) {
  if (line.empty()) return line;
  std::vector<FriBidiChar> text(line.size() + 1);
  FriBidiStrIndex len = fribidi_charset_to_unicode(
      FRIBIDI_CHAR_SET_UTF8, line.c_str(), static_cast<FriBidiStrIndex>(line.size()), text.data());
  if (len <= 0) return line;
  text.resize(static_cast<size_t>(len));
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiArabicProp> joining(text.size());
  fribidi_get_bidi_types(text.data(), len, types.data());
  fribidi_get_bracket_types(text.data(), len, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_WRTL;  // from the first strong letter, else right to left
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base,
                                           levels.data()))
    return line;
  fribidi_get_joining_types(text.data(), len, joining.data());
  fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
  FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  fribidi_shape(flags, levels.data(), len, joining.data(), text.data());
  // Reordering comes last: joining looks at neighbours in logical order, which this call changes
  // in place.
  if (!fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), text.data(), nullptr))
    return line;
  std::vector<FriBidiChar> out;
  out.reserve(text.size());
  for (FriBidiChar c : text)
    if (c != 0xFEFF) out.push_back(c);
  // Up to 4 bytes per code point plus the closing zero: 3 code points get 13 bytes, and the resize
  // below cuts to the length written.
  std::string utf8(out.size() * 4 + 1, '\0');
  FriBidiStrIndex n = fribidi_unicode_to_charset(
      FRIBIDI_CHAR_SET_UTF8, out.data(), static_cast<FriBidiStrIndex>(out.size()), utf8.data());
  utf8.resize(static_cast<size_t>(n));
  return utf8;
}
}  // namespace

std::string ArabicFix(const std::string& text) {
  if (!NeedsFix(text)) return text;
  if (!ValidUtf8(text)) {
    Log::Error("ArabicFix: text is not valid UTF-8, left as it is");
    return text;
  }
  std::string out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Held back so that a CRLF ending isn't reordered with the text.
    bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.pop_back();
    out += FixLine(line);
    if (cr) out += '\r';
    // Tested after the piece is added, so text ending in a newline yields an empty last piece and
    // keeps that newline.
    if (nl == std::string::npos) break;
    out += '\n';
    start = nl + 1;
  }
  return out;
}

}  // namespace vurble
