// The Arabic shaping fix: joined presentation forms in visual order for a left-to-right renderer.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/ArabicFix.h"

namespace vurble {
namespace {

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

struct Case {
  const char* name;
  const char* in;
  std::u32string out;
};

TEST(ArabicFix, JoinsAndOrdersWordsSentencesDigitsAndLatin) {
  const Case cases[] = {
      {"word", "العربية", U"\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D"},
      // Words right to left, each joined; the digits and the Latin word keep their order.
      {"sentence", "مرحبا بك في Vurble 2024!",
       U"!Vurble 2024 \uFEF2\uFED3 \uFEDA\uFE91 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
      {"digits", "عدد 123", U"123 \uFEA9\uFEAA\uFECB"},
      // Lam-alef becomes one ligature; the filler it leaves is dropped.
      {"ligature", "لا", U"\uFEFB"},
      {"ligature in word", "سلام", U"\uFEE1\uFEFC\uFEB3"},
      {"two lines", "نعم\nلا", U"\uFEE2\uFECC\uFEE7\n\uFEFB"},
      {"brackets mirror", "(نعم)", U"(\uFEE2\uFECC\uFEE7)"},
      {"latin only", "Hello 123", U"Hello 123"},
      {"empty", "", U""},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(ArabicFix(c.in)), c.out) << c.name;
}

TEST(ArabicFix, InvalidUtf8IsLoggedAndLeftAsItIs) {
  std::vector<std::string> lines;
  int sink =
      Log::AddSink([&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  std::string bad = "\xD8\xB9\xD8";  // a letter and a cut-off one
  EXPECT_EQ(ArabicFix(bad), bad);
  Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("ArabicFix"), std::string::npos);
}

}  // namespace
}  // namespace vurble
