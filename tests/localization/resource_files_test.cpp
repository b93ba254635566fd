// Every localized text file of every language: it parses, its first node is the root element,
// nothing but entry elements stands under the root, it has at least the entries the loaders
// read, and the scaled interface file's scale attributes are numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "localization/LocalizationManager.h"
#include "localization/TextFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"

namespace vurble {
namespace {

struct Family {
  std::string prefix, suffix;
  int entries;
  bool scaled;
};

const Family kFamilies[] = {
    {"Lokalizacija/", "Interfejs", 104, false}, {"Lokalizacija/", "", 123, false},
    {"Mini2Lokalizacija/", "Mini2", 12, false}, {"MiniGames/", "Interfejs", 38, false},
    {"Lokalizacija2/", "Prevod", 5, false},     {"Lokalizacija/Interfejs/", "", 112, true},
};

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void CheckFile(const std::string& path, int minEntries, bool scaled) {
  SCOPED_TRACE(path);
  const std::string raw = ReadFile(Paths::Resource(path + ".xml"));
  ASSERT_FALSE(raw.empty());
  // The root comes first: no declaration, comment or processing instruction before it.
  ASSERT_EQ(raw[0], '<');
  ASSERT_NE(raw[1], '?');
  ASSERT_NE(raw[1], '!');
  XmlDocument doc;
  ASSERT_TRUE(doc.Load(raw, path));
  XmlNode root = doc.FirstChild();
  ASSERT_TRUE(root.IsElement());
  ASSERT_GE(root.ChildCount(), minEntries);
  for (int i = 0; i < root.ChildCount(); ++i) {
    XmlNode n = root.Child(i);
    ASSERT_TRUE(n.IsElement()) << "entry " << i << " is " << n.Name();
    EXPECT_FALSE(n.InnerText().empty()) << "entry " << i;
    if (scaled) {
      ASSERT_TRUE(n.HasAnyAttribute()) << "entry " << i;
      EXPECT_TRUE(ParseScale(n.FirstAttributeValue()).has_value()) << "entry " << i;
    }
  }
}

TEST(ResourceFiles, EveryFamilyOfEveryLanguage) {
  ASSERT_EQ(JeziciPoRedu().size(), 19u);
  for (const auto& f : kFamilies)
    for (const auto& lang : JeziciPoRedu())
      CheckFile(f.prefix + lang + f.suffix, f.entries, f.scaled);
}

TEST(ResourceFiles, ConsentTextsForEveryLanguageCode) {
  for (int i = 1; i < kLaguageEnumsCount; ++i)
    CheckFile("GdprLocalizations/" + LanguageCode(static_cast<LaguageEnums>(i)), 10, false);
}

TEST(ResourceFiles, ScaleParsingIgnoresTheLocale) {
  EXPECT_FLOAT_EQ(*ParseScale("0.85"), 0.85f);
  EXPECT_FLOAT_EQ(*ParseScale(" 1 "), 1.f);
  EXPECT_FALSE(ParseScale("0,85").has_value());
  EXPECT_FALSE(ParseScale("").has_value());
  EXPECT_FALSE(ParseScale("big").has_value());
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// The how-to and first-visit rows about shaking and swiping say what the pet really does:
// shaking makes it drink milk, a swipe stretches it (in the settings order of the languages).
TEST(ResourceFiles, HowToRowsSayWhatThePetDoes) {
  const char* mleko[] = {"milk", "lait",  "leche",   "молок", "Milch", "leite", "الحليب",
                         "melk", "mleko", "mlijeko", "susu",  "süt",   "latte", "susu",
                         "sữa",  "γάλα",  "mælk",    "นม",    "mleko"};
  const char* rastegni[] = {"stretch",  "étirer",  "estirar",  "растян",   "strecken",
                            "esticar",  "تمده",    "rekken",   "istegneš", "istegneš",
                            "meregang", "uzat",    "allungar", "meregang", "kéo giãn",
                            "τεντώσ",   "strække", "ยืด",       "rozciągn"};
  ASSERT_EQ(JeziciPoRedu().size(), 19u);
  for (size_t i = 0; i < JeziciPoRedu().size(); ++i) {
    TextFile f("Lokalizacija/" + JeziciPoRedu()[i] + "Interfejs");
    SCOPED_TRACE(JeziciPoRedu()[i]);
    EXPECT_NE(f.Entry(28).value_or("").find(mleko[i]), std::string::npos) << *f.Entry(28);
    EXPECT_NE(f.Entry(26).value_or("").find(rastegni[i]), std::string::npos) << *f.Entry(26);
  }
}
}  // namespace
}  // namespace vurble
