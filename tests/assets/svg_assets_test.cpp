// Every picture under assets/ rasterises to something: a file that cannot be read, parses to
// nothing or draws no pixel fails, as do the constructs the rasteriser gets wrong (<text>,
// linear gradients with unitless coordinates in bounding-box units, an attribute given twice in
// one element, which strict XML readers such as the browser's refuse).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/Paths.h"
#include "platform/render/Sprite.h"

namespace vurble {
namespace {

// Returns the first problem found, or an empty string when there is none. The text checks come
// before rasterising, so a construct SDL would draw without complaint is still reported.
std::string Problem(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  if (text.find("<text") != std::string::npos)
    return "has a <text> element (texts are text objects)";
  // A letter must follow the bracket, so closing tags, comments and the XML declaration do not
  // match.
  static const std::regex element(R"(<[A-Za-z][^>]*>)");
  // The name has to start after white space and takes in hyphens, so stroke-width is one name and
  // does not count as a second width.
  static const std::regex attribute(R"(\s([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("[^"]*"|'[^']*'))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), element);
       it != std::sregex_iterator(); ++it) {
    // The iterators below point into this string, so it needs a name of its own; a temporary would
    // be gone before the loop ran.
    const std::string tag = it->str();
    std::set<std::string> names;
    for (auto a = std::sregex_iterator(tag.begin(), tag.end(), attribute);
         a != std::sregex_iterator(); ++a)
      if (!names.insert((*a)[1].str()).second)
        return "gives the attribute " + (*a)[1].str() + " twice in one element";
  }
  static const std::regex gradient(R"(<linearGradient\b[^>]*>)");
  // The closing quote must follow the number: x1="0" matches, x1="0%" does not.
  static const std::regex unitless(R"(\b[xy][12]\s*=\s*"\s*-?[0-9.]+\s*")");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), gradient);
       it != std::sregex_iterator(); ++it) {
    std::string tag = it->str();
    // One unitless coordinate is enough to fail, unless the gradient is in user space.
    if (tag.find("userSpaceOnUse") == std::string::npos && std::regex_search(tag, unitless))
      return "linear gradient with unitless coordinates (use % or userSpaceOnUse)";
  }
  // A 10 by 10 picture is rasterised below at 12 by 12, as 12.8 is cut to a whole number; tiny
  // sizes are raised to 1.
  Vec2 size = SvgSize(file.string());
  if (size.x <= 0 || size.y <= 0) return "has no width/height or viewBox";
  // At the size it is shown at on a 720x1280 screen (100 SVG px a unit, 128 px a unit).
  int w = std::max(1, static_cast<int>(size.x * 1.28f)),
      h = std::max(1, static_cast<int>(size.y * 1.28f));
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return std::string("does not rasterise: ") + SDL_GetError();
  // In this format a pixel is one 32-bit value with alpha in its top byte, which the scan below
  // relies on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return "cannot be converted";
  bool drawn = false;
  for (int y = 0; y < argb->h && !drawn; ++y) {
    // The pitch is in bytes and may be more than four times the width, so the row offset is added
    // before the cast to pixels.
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    // An alpha of 1 already counts as drawn, whatever the colour, and the first such pixel ends
    // both loops.
    for (int x = 0; x < argb->w && !drawn; ++x) drawn = (row[x] >> 24) > 0;
  }
  SDL_FreeSurface(argb);
  return drawn ? "" : "draws nothing (empty picture)";
}

TEST(SvgAssets, EveryPictureRasterises) {
  std::filesystem::path root = Paths::Asset("");
  // Stops the test here, because the directory iterator would throw on a missing folder.
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  int count = 0;
  std::string failures;
  for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    ++count;
    std::string p = Problem(entry.path());
    // Failures are gathered rather than asserted one at a time, so one run names every bad
    // picture.
    if (!p.empty())
      failures += "\n  " + std::filesystem::relative(entry.path(), root).string() + ": " + p;
  }
  // Without this, a folder with no pictures would pass.
  EXPECT_GT(count, 0);
  EXPECT_TRUE(failures.empty()) << failures;
}

// Tests Problem itself with small files that each break in a different way, then with one sound
// picture.
TEST(SvgAssets, ABrokenPictureIsCaught) {
  auto dir = std::filesystem::temp_directory_path() / "vurble-svg-check";
  std::filesystem::create_directories(dir);
  const std::pair<const char*, const char*> bad[] = {
      {"empty.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"></svg>"},
      {"garbage.svg", "this is not a picture"},
      {"text.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
       "height=\"10\"><text>Hi</text></svg>"},
      {"gradient.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><linearGradient "
       "id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"/><rect width=\"10\" height=\"10\" "
       "fill=\"url(#g)\"/></svg>"},
      {"twice.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
       "height=\"10\" stroke-width=\"2\" fill=\"#f00\" stroke-width=\"3\"/></svg>"},
  };
  for (auto& [name, text] : bad) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Problem reads it. Files left by an earlier run are overwritten.
    std::ofstream(dir / name) << text;
    // Any message passes; which check caught the file is not compared.
    EXPECT_NE(Problem(dir / name), "") << name;
  }
  std::ofstream(dir / "ok.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
         "height=\"10\"><rect width=\"10\" height=\"10\" fill=\"#f00\"/></svg>";
  // Guards against a Problem that rejects everything, which the cases above would not notice.
  EXPECT_EQ(Problem(dir / "ok.svg"), "");
}

}  // namespace
}  // namespace vurble
