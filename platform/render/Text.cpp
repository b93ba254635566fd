/*
 * Lays out and rasterises multi-line text with fallback fonts, then draws it as a cached image.
 * Draw and Prepare go through Made, which picks a point size and a cache key; on a miss RenderText
 * splits the text into lines and runs, measures them, blits them onto one surface and has
 * Colourise colour it. WorldSize uses the same layout at a fixed reference size, so the size in
 * the world does not depend on the pixels on screen. Open fonts are shared through one FontLib,
 * and its Trim may run only when no font pointer is in use.
 */
#include "platform/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Canvas.h"

namespace vurble {
namespace {
constexpr int kRefPt = 64;  // size used for coverage and measuring

struct FontLib {
  // Each open size holds its file open: only the sizes used lately are kept (Trim).
  static constexpr size_t kMaxOpen = 48;
  // Keyed by file, point size and outline. The library owns the fonts; callers must not close them
  // or keep them past a Trim.
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open;
  std::map<std::tuple<std::string, int, int>, long> lastUse;
  long uses = 0;
  // Files that could not be opened, whatever the size: they are logged once and not tried again in
  // this process.
  std::set<std::string> failed;
  std::map<std::string, float> lineRatio;  // line skip / point size, per primary file
  bool ready = false;

  ~FontLib() {
    // Fonts have to be closed before TTF_Quit, which takes away the library they belong to.
    for (auto& [k, f] : open)
      if (f) TTF_CloseFont(f);
    if (ready && TTF_WasInit()) TTF_Quit();
  }

  static FontLib& Get() {
    static FontLib lib;
    if (!lib.ready) {
      // Set before the attempt, so a failed initialisation is logged once and not repeated on each
      // call.
      lib.ready = true;
      if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error(std::string("fonts could not be initialised: ") + TTF_GetError());
    }
    return lib;
  }

  static std::string Resolve(const std::string& file) {
    if (!file.empty() && file[0] == '/') return file;
    return Font::Folder() + "/" + file;
  }

  TTF_Font* Open(const std::string& file, int pt, int outline = 0) {
    if (failed.count(file)) return nullptr;
    auto key = std::make_tuple(file, pt, outline);
    // The use is counted before the lookup, so a font found open also moves to the end of Trim's
    // closing order.
    lastUse[key] = ++uses;
    if (auto it = open.find(key); it != open.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(Resolve(file).c_str(), pt);
    if (!f) {
      failed.insert(file);
      Log::Error("font " + Resolve(file) + " could not be opened: " + TTF_GetError());
      return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    TTF_SetFontKerning(f, 1);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    open[key] = f;
    return f;
  }

  // Closes the sizes used least lately when more than kMaxOpen are open (a text whose size
  // keeps changing opens a new one each frame). Called where no opened font is held.
  void Trim() {
    if (open.size() <= kMaxOpen) return;
    std::vector<std::pair<long, std::tuple<std::string, int, int>>> byUse;
    // Fonts at the reference size are spared: SplitRuns needs them for coverage with each text,
    // and closing them would mean reopening them at once.
    for (auto& [key, f] : open)
      if (std::get<1>(key) != kRefPt) byUse.emplace_back(lastUse[key], key);
    std::sort(byUse.begin(), byUse.end());
    // Closing goes on down to 36, three quarters of 48, so that about a dozen new sizes can be
    // opened before the next sort.
    for (size_t i = 0; i < byUse.size() && open.size() > kMaxOpen * 3 / 4; ++i) {
      auto it = open.find(byUse[i].second);
      if (it->second) TTF_CloseFont(it->second);
      open.erase(it);
      lastUse.erase(byUse[i].second);
    }
  }

  float Ratio(const std::string& file) {
    if (auto it = lineRatio.find(file); it != lineRatio.end()) return it->second;
    float r = 1.3f;
    // A line skip of 80 at 64 points gives 1.25. A font that cannot be opened keeps the 1.3 set
    // above, and that is remembered as well.
    if (TTF_Font* f = Open(file, kRefPt)) r = TTF_FontLineSkip(f) / float(kRefPt);
    lineRatio[file] = r;
    return r;
  }
};

// The fonts every run starts with.
const std::map<std::string, std::shared_ptr<Font>>& BuiltInChains() {
  static const std::map<std::string, std::shared_ptr<Font>> chains = [] {
    std::map<std::string, std::shared_ptr<Font>> m;
    auto add = [&](const std::string& n, std::vector<std::string> files) {
      auto f = std::make_shared<Font>();
      f->name = n;
      // Fallbacks not found on disk arrive as empty names and are dropped here, so they are never
      // opened or logged as failures.
      std::erase(files, std::string());
      f->files = std::move(files);
      m[n] = f;
    };
    // CJK fallbacks only where the packages were installed when the build was configured.
    auto optional = [](std::string f) {
      std::error_code ec;
      return std::filesystem::exists(Font::Folder() + "/" + f, ec) ? f : std::string();
    };
    const std::string cjk = optional("NotoSansCJK-Regular.ttc");
    const std::string droid = optional("DroidSansFallbackFull.ttf");
    add("NotoSans",
        {"NotoSans-Regular.ttf", "DejaVuSans.ttf", "NotoSansThai-Regular.ttf", cjk, droid});
    add("NotoSansBold",
        {"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf", "NotoSansThai-Bold.ttf", cjk, droid});
    add("Thai", {"NotoSansThai-Regular.ttf", "NotoSans-Regular.ttf", "DejaVuSans.ttf", cjk, droid});
    add("ThaiBold",
        {"NotoSansThai-Bold.ttf", "NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf", cjk, droid});
    add("Garuda", {"Garuda.ttf", "NotoSans-Regular.ttf", "DejaVuSans.ttf"});
    add("DejaVuSans",
        {"DejaVuSans.ttf", "NotoSans-Regular.ttf", "NotoSansThai-Regular.ttf", cjk, droid});
    add("DejaVuSansBold",
        {"DejaVuSans-Bold.ttf", "NotoSans-Bold.ttf", "NotoSansThai-Bold.ttf", cjk, droid});
    return m;
  }();
  return chains;
}

std::map<std::string, std::shared_ptr<Font>>& Chains() {
  // The map is a copy but its Font objects are shared with the built-in one, so changing a Font in
  // place would outlast a reset.
  static std::map<std::string, std::shared_ptr<Font>> chains = BuiltInChains();
  return chains;
}

std::set<std::string>& WarnedFonts() {
  static std::set<std::string> warned;
  return warned;
}

// Fonts a game defined are dropped; the built-in ones keep their opened faces.
[[maybe_unused]] const bool kReset = StaticReset::Add("Font", [] {
  Chains() = BuiltInChains();
  WarnedFonts().clear();
});

// Decodes one code point; advances i. Bad bytes give U+FFFD.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (n < 0) return 0xFFFD;
  // Keeps the payload bits of the lead byte: five, four or three for n of 1, 2 or 3. The bytes E0
  // B8 81 give 0, then 0x38, then 0xE01.
  uint32_t cp = c & (0x3F >> n);
  for (int k = 0; k < n; ++k) {
    // The byte that breaks the sequence is not consumed, so it is decoded as the start of the next
    // character.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// HarfBuzz script of a letter; "" for characters that take the script of their neighbours.
const char* ScriptOf(uint32_t cp) {
  // The tests run in order and the last line takes the rest, so accented Latin letters and any
  // block not listed count as "Latn".
  if (cp < 0x80) return std::isalpha(static_cast<int>(cp)) ? "Latn" : "";
  if (cp >= 0x0300 && cp <= 0x036F) return "";  // combining marks
  if (cp >= 0x0E00 && cp <= 0x0E7F) return "Thai";
  if (cp >= 0x0370 && cp <= 0x03FF) return "Grek";
  if (cp >= 0x1F00 && cp <= 0x1FFF) return "Grek";
  if (cp >= 0x0400 && cp <= 0x052F) return "Cyrl";
  if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0xFB50 && cp <= 0xFEFC)) return "Zyyy";
  if ((cp >= 0x2000 && cp <= 0x2BFF) || (cp >= 0x3000 && cp <= 0x303F) || cp == 0xA0) return "";
  if (cp >= 0x3040 && cp <= 0x30FF) return "Kana";
  if (cp >= 0xAC00 && cp <= 0xD7AF) return "Hang";
  if (cp >= 0x4E00 && cp <= 0x9FFF) return "Hani";
  return "Latn";
}

bool Sticky(uint32_t cp) {
  // Spaces, marks, digits and punctuation stay with the run before them if its font has them.
  return *ScriptOf(cp) == '\0' || (cp >= 0x0E31 && cp <= 0x0E4E);
}

struct Run {
  int font = -1;  // index into the chain
  std::string script;
  std::string text;
};

std::vector<Run> SplitRuns(const std::vector<std::string>& files, const std::string& line) {
  FontLib& lib = FontLib::Get();
  std::vector<TTF_Font*> cover;
  // Coverage is asked at the reference size, so the same text splits the same way at any point
  // size. Files that do not open leave a null here, which keeps the indexes equal to those of the
  // chain.
  for (auto& f : files) cover.push_back(lib.Open(f, kRefPt));
  std::vector<Run> runs;
  size_t i = 0;
  while (i < line.size()) {
    size_t start = i;
    uint32_t cp = NextCodePoint(line, i);
    int pick = -1;
    // Staying with the previous font wins over chain order: a space after a Thai word is taken
    // from the Thai font, though an earlier font may have it, and the run is not cut.
    if (!runs.empty() && Sticky(cp) && cover[runs.back().font] &&
        TTF_GlyphIsProvided32(cover[runs.back().font], cp))
      pick = runs.back().font;
    for (size_t k = 0; pick < 0 && k < cover.size(); ++k)
      if (cover[k] && TTF_GlyphIsProvided32(cover[k], cp)) pick = static_cast<int>(k);
    if (pick < 0) {
      for (size_t k = 0; pick < 0 && k < cover.size(); ++k)
        if (cover[k]) pick = static_cast<int>(k);  // draws the missing-glyph box
      // No font of the chain opened, so the character is dropped.
      if (pick < 0) continue;
    }
    std::string script = ScriptOf(cp);
    // A run has one font and one script, because shaping takes a single script per call. An empty
    // script on either side fits with anything.
    bool join = !runs.empty() && runs.back().font == pick &&
                (script.empty() || runs.back().script.empty() || runs.back().script == script);
    if (!join) runs.push_back({pick, script, ""});
    // A run that began with neutral characters takes the script of its first letter: in "12 abc"
    // the run starts without one and becomes "Latn" at the a.
    if (runs.back().script.empty()) runs.back().script = script;
    runs.back().text.append(line, start, i - start);
  }
  return runs;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    // Gives at least one line, even for an empty text, and keeps empty ones: "a\r\nb\n" becomes
    // "a", "b" and "". RenderText counts on this when it takes the number of lines less one.
    size_t nl = text.find('\n', start);
    std::string l = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(std::move(l));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

struct TextLayout {
  int w = 0, h = 0;
};

void SetScript(TTF_Font* f, const std::string& script) {
  // The font handle is shared and keeps its last script, so this must come before each measuring
  // and each drawing of a run.
  TTF_SetFontScriptName(f, script.empty() ? "Latn" : script.c_str());
}

// The composed text is white coverage in the alpha channel. Gives it the fill colour and, with
// an outline, a smooth border of that width around the glyphs (a dilation of the coverage).
void Colourise(SDL_Surface* img, SDL_Color fill, int outline, SDL_Color edge) {
  if (SDL_MUSTLOCK(img)) SDL_LockSurface(img);
  const int W = img->w, H = img->h;
  auto px = [&](int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(img->pixels) +
                                     static_cast<size_t>(y) * static_cast<size_t>(img->pitch))[x];
  };
  // The coverage is copied out first, since the pixels are overwritten at the end and the outline
  // needs the neighbours' original values.
  std::vector<float> cover(static_cast<size_t>(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) cover[static_cast<size_t>(y) * W + x] = (px(x, y) >> 24) / 255.f;
  std::vector<float> ring;
  if (outline > 0) {
    ring.assign(cover.size(), 0.f);
    // Offsets within the radius, weighted for a soft edge.
    struct Off {
      int dx, dy;
      float w;
    };
    std::vector<Off> offs;
    float r = static_cast<float>(outline);
    int R = outline + 1;
    for (int dy = -R; dy <= R; ++dy)
      for (int dx = -R; dx <= R; ++dx) {
        // The weight falls from 1 to 0 across one pixel around the radius. With an outline of 2,
        // distance 1 gives 1, distance 2 gives 0.5 and distance 3 gives 0, so a square reaching
        // one pixel past the radius holds all offsets.
        float w = Clamp01(r + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
        if (w > 0) offs.push_back({dx, dy, w});
      }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        float a = cover[static_cast<size_t>(y) * W + x];
        if (a <= 0) continue;
        // Inside pixels are covered by the splats of the boundary ones.
        bool inner = a >= 1 && x > 0 && y > 0 && x + 1 < W && y + 1 < H &&
                     cover[static_cast<size_t>(y) * W + x - 1] >= 1 &&
                     cover[static_cast<size_t>(y) * W + x + 1] >= 1 &&
                     cover[static_cast<size_t>(y - 1) * W + x] >= 1 &&
                     cover[static_cast<size_t>(y + 1) * W + x] >= 1;
        if (inner) {
          ring[static_cast<size_t>(y) * W + x] = 1;
          continue;
        }
        for (auto& o : offs) {
          int X = x + o.dx, Y = y + o.dy;
          if (X < 0 || Y < 0 || X >= W || Y >= H) continue;
          float& d = ring[static_cast<size_t>(Y) * W + X];
          // The strongest splat wins. Adding them up would go past 1 where splats overlap and
          // harden the soft edge.
          d = std::max(d, a * o.w);
        }
      }
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float af = cover[static_cast<size_t>(y) * W + x];
      float ao = ring.empty() ? 0 : ring[static_cast<size_t>(y) * W + x];
      // The fill lies over the border: a glyph edge with coverage 0.5 on a full ring gives 0.5 + 1
      // * 0.5 = 1, so no gap shows between the two.
      float a = af + ao * (1 - af);
      Uint32 v = 0;
      if (a > 0) {
        auto mix = [&](Uint8 f, Uint8 e) {
          // Divided by the total alpha because the surface holds straight, not premultiplied,
          // colour. Fill 255 over edge 0 at coverage 0.5 with a full ring gives 128. The test on a
          // above keeps this from dividing by zero.
          return static_cast<Uint32>(std::lround((f * af + e * ao * (1 - af)) / a));
        };
        v = (static_cast<Uint32>(std::lround(a * 255)) << 24) | (mix(fill.r, edge.r) << 16) |
            (mix(fill.g, edge.g) << 8) | mix(fill.b, edge.b);
      }
      px(x, y) = v;
    }
  if (SDL_MUSTLOCK(img)) SDL_UnlockSurface(img);
}

// Renders (or only measures, with out == nullptr) a text at point size pt.
SDL_Surface* RenderText(const Font& font, const std::string& text, int pt, TextAlignment align,
                        float spacing, int outline, Color fill, Color edge, TextLayout* measure) {
  FontLib& lib = FontLib::Get();
  lib.Trim();  // before any font of this text is held
  TTF_Font* primary = nullptr;
  // The first file that opens becomes the primary font, so a chain works even if its first file is
  // missing. It sets the distance between lines.
  for (auto& f : font.files)
    if ((primary = lib.Open(f, pt))) break;
  if (!primary) return nullptr;
  // No screen shows more than this: a longer text (a damaged resource) is drawn cut, with a word.
  constexpr size_t kMaxDrawn = 4096;
  std::string cut;
  if (text.size() > kMaxDrawn) {
    // Steps back over continuation bytes so that no character is split: if byte 4096 is the second
    // byte of a letter, the cut falls at 4095 and the whole letter goes.
    size_t end = kMaxDrawn;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    cut = text.substr(0, end);
    Log::Warning("text of " + std::to_string(text.size()) + " bytes drawn as its first " +
                 std::to_string(end));
  }
  auto lines = Lines(cut.empty() ? text : cut);
  struct LineImg {
    std::vector<std::pair<Run, int>> runs;  // run, width
    int w = 0;
  };
  std::vector<LineImg> imgs;
  // SDL_ttf gives the descent as a negative number; it is kept positive here so that the two add
  // up to a height.
  int asc = TTF_FontAscent(primary), desc = -TTF_FontDescent(primary);
  for (auto& l : lines) {
    LineImg li;
    for (auto& r : SplitRuns(font.files, l)) {
      TTF_Font* f = lib.Open(font.files[static_cast<size_t>(r.font)], pt);
      if (!f) continue;
      SetScript(f, r.script);
      int w = 0, h = 0;
      TTF_SizeUTF8(f, r.text.c_str(), &w, &h);
      // Taken over the runs of all lines, so each line has the same room above its baseline and a
      // tall fallback font is not clipped at the top.
      asc = std::max(asc, TTF_FontAscent(f));
      desc = std::max(desc, -TTF_FontDescent(f));
      li.w += w;
      li.runs.push_back({std::move(r), w});
    }
    imgs.push_back(std::move(li));
  }
  // Only the primary font counts, so a line with a fallback character does not move the lines
  // below it.
  int pitch = static_cast<int>(std::lround(TTF_FontLineSkip(primary) * spacing));
  int boxH = asc + desc;
  int W = 0;
  for (auto& li : imgs) W = std::max(W, li.w);
  // Three lines with a pitch of 40 and a box of 45 are 2 * 40 + 45 = 125 high; an outline of 2
  // adds 4.
  int H = pitch * static_cast<int>(imgs.size() - 1) + boxH;
  W += 2 * outline;
  H += 2 * outline;
  // Null is the normal result when measuring; the answer is in *measure. If no font opened, the
  // return above leaves *measure as the caller set it.
  if (measure) {
    measure->w = W;
    measure->h = H;
    return nullptr;
  }
  if (W <= 0 || H <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  auto u8 = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  SDL_Color fc{u8(fill.r), u8(fill.g), u8(fill.b), 255};
  SDL_Color ec{u8(edge.r), u8(edge.g), u8(edge.b), 255};
  // The colour drawn here does not matter: Colourise reads the alpha alone and writes all four
  // channels anew.
  SDL_Color white{255, 255, 255, 255};
  for (size_t li = 0; li < imgs.size(); ++li) {
    int x = outline + (align == TextAlignment::Left     ? 0
                       : align == TextAlignment::Center ? (W - 2 * outline - imgs[li].w) / 2
                                                        : W - 2 * outline - imgs[li].w);
    int baseline = outline + static_cast<int>(li) * pitch + asc;
    for (auto& [run, w] : imgs[li].runs) {
      TTF_Font* f = lib.Open(font.files[static_cast<size_t>(run.font)], pt);
      if (!f) continue;
      SetScript(f, run.script);
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), white);
      if (s) {
        // Blending keeps what a neighbouring run has drawn where this run's transparent box
        // overlaps it.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        // Fonts differ in ascent, so each run is placed from the common baseline rather than from
        // a common top.
        int top = baseline - TTF_FontAscent(f);
        SDL_Rect dst{x, top, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &dst);
        SDL_FreeSurface(s);
      }
      // Advances by the measured width, not by the surface's, so the runs fill exactly the width
      // that the alignment was worked out from.
      x += w;
    }
  }
  Colourise(out, fc, outline, ec);
  // Nothing here keeps the surface, so it passes to whoever called.
  return out;
}

// Where the centre of the text lies from the anchor point, as a fraction of its width: a left
// anchor puts the centre half a width to the right.
float AnchorX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return -0.5f;
    default:
      return 0;
  }
}
// The same for the height, with y going up: an upper anchor puts the centre half a height below.
float AnchorY(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return -0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 0.5f;
    default:
      return 0;
  }
}
}  // namespace

std::string Font::Folder() {
  static std::string folder = [] {
    // The environment variable wins and is taken unchecked. Next comes a fonts folder beside the
    // program, accepted only if it holds the main font, then the built-in path. The choice is made
    // once, so a later change of the variable has no effect.
    if (const char* env = std::getenv("VURBLE_FONTS"); env && *env) return std::string(env);
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
      std::string b = std::string(base) + "fonts";
      SDL_free(base);
      if (std::filesystem::exists(b + "/NotoSans-Regular.ttf", ec)) return b;
    }
#ifdef VURBLE_FONT_DIR
    return std::string(VURBLE_FONT_DIR);
#else
    return std::string("fonts");
#endif
  }();
  return folder;
}

std::shared_ptr<Font> Font::Get(const std::string& name) {
  auto& c = Chains();
  if (auto it = c.find(name); it != c.end()) return it->second;
  // The insertion succeeds once per name, so a text asking each frame logs a single line until the
  // next reset.
  if (WarnedFonts().insert(name).second)
    Log::Error("font \"" + name + "\" is not defined; NotoSans used");
  // Not null: this name is among the built-in chains, and no code here removes an entry.
  return c["NotoSans"];
}

std::shared_ptr<Font> Font::Define(const std::string& name, std::vector<std::string> files) {
  auto f = std::make_shared<Font>();
  f->name = name;
  f->files = std::move(files);
  // Replaces a chain of the same name for later Get calls; renderers that already hold the old
  // Font keep it.
  Chains()[name] = f;
  return f;
}

TextRenderer::TextRenderer() : font(Font::Get("NotoSans")) {}
TextRenderer::TextRenderer(std::string t) : text(std::move(t)), font(Font::Get("NotoSans")) {}

Color TextRenderer::EffectiveColor() const {
  if (!material) return color;
  const Color& m = material->color;
  return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

Vec2 TextRenderer::WorldSize() const {
  const Font& f = font ? *font : *Font::Get("NotoSans");
  if (text.empty() || f.files.empty()) return {0, 0};
  // Measured again only when the font, the spacing or the text changed (compared in place: a
  // frame asks for the size of every text).
  if (!measuredOnce_ || f.name != measuredFont_ || lineSpacing != measuredSpacing_ ||
      text != measuredText_) {
    TextLayout m;
    // No outline is passed, so it adds nothing to the world size or the bounds.
    RenderText(f, text, kRefPt, alignment, lineSpacing, 0, {}, {}, &m);
    float line = FontLib::Get().Ratio(f.files[0]) * kRefPt;
    // Stored in units of one line's height, which is why a change of size needs no new measuring.
    // If a line is 80 pixels at the reference size and the text 160 wide, the stored width is 2,
    // and size 0.5 makes it 1 world unit.
    measured_ = line > 0 ? Vec2{m.w / line, m.h / line} : Vec2{};
    measuredFont_ = f.name;
    measuredSpacing_ = lineSpacing;
    measuredText_ = text;
    measuredOnce_ = true;
  }
  return {measured_.x * size, measured_.y * size};
}

Rect TextRenderer::Bounds() const {
  GameObject* go = gameObject();
  Vec2 s = WorldSize();
  // The text's centre in the object's space. The corners are taken around it and transformed one
  // by one, since a rotation can make any of them the outermost.
  float cx = AnchorX(anchor) * s.x, cy = AnchorY(anchor) * s.y;
  Vec2 c[4] = {go->TransformPoint({cx - s.x / 2, cy - s.y / 2}),
               go->TransformPoint({cx + s.x / 2, cy - s.y / 2}),
               go->TransformPoint({cx - s.x / 2, cy + s.y / 2}),
               go->TransformPoint({cx + s.x / 2, cy + s.y / 2})};
  float lx = c[0].x, hx = c[0].x, ly = c[0].y, hy = c[0].y;
  for (auto& p : c) {
    lx = std::min(lx, p.x);
    hx = std::max(hx, p.x);
    ly = std::min(ly, p.y);
    hy = std::max(hy, p.y);
  }
  return {lx, ly, hx - lx, hy - ly};
}

namespace {
// Point sizes a text whose size keeps changing is rasterised at (then drawn scaled down): a
// step of a fifth from 8 on, so an animated size makes a few images instead of one a frame.
int SizeStep(int pt) {
  // The steps run 8, 9.6, 11.52, 13.82 and so on: 11 points stop at 11.52 and give 12. The result
  // is never below pt, so the image is only ever scaled down.
  double s = 8;
  while (s < pt) s *= 1.2;
  return static_cast<int>(std::lround(s));
}
}  // namespace

const Image* TextRenderer::Made(Canvas& canvas, Color& mod, float& scale, bool drawing) const {
  scale = 1;
  if (text.empty()) return nullptr;
  Color tint = EffectiveColor();
  if (tint.a <= 0.002f) return nullptr;
  const Font& f = font ? *font : *Font::Get("NotoSans");
  if (f.files.empty()) return nullptr;
  GameObject* go = gameObject();
  Vec3 ls = go->lossyScale();
  float sy = std::fabs(ls.y);
  float linePx = size * sy * canvas.PixelsPerUnit();
  float ratio = FontLib::Get().Ratio(f.files[0]);
  // From line height in pixels to points: size 0.5 at 100 pixels per unit is a 50 pixel line, and
  // with a ratio of 1.25 that is 40 points.
  int pt = static_cast<int>(std::lround(linePx / ratio));
  if (pt < 2 || pt > 1000) return nullptr;
  if (canvas.reuse && canvas.scale() == 1) {
    // A window's text whose size changed since the last frame is drawn from an image at the
    // next size step, scaled; once its size holds, from one made at its own size.
    const bool changing = lastPt_ != 0 && pt != lastPt_;
    // Only a real draw records the size; if Prepare did, the following Draw would miss the change.
    // The true size is stored, not the step, so a text that stops changing is noticed in the next
    // frame.
    if (drawing) lastPt_ = pt;
    if (changing) {
      const int step = SizeStep(pt);
      scale = static_cast<float>(pt) / static_cast<float>(step);
      // The line grows with the step, so the outline worked out below has the right width after
      // the image is scaled back down.
      linePx /= scale;
      pt = step;
    }
  }
  // The width is a percentage of the line height: 4 on a 50 pixel line gives 2 pixels. A thin
  // outline is kept at 1 pixel rather than rounded away.
  int outline = outlineWidth > 0
                    ? std::max(1, static_cast<int>(std::lround(outlineWidth * linePx / 100)))
                    : 0;
  // With an outline the colours are baked in; otherwise the image is white and tinted.
  Color fill{1, 1, 1, 1}, edge = outlineColor;
  mod = tint;
  // The key is built in a buffer kept from frame to frame: drawing a text allocates nothing
  // once its image is made.
  thread_local std::string key;
  char num[64];
  // All that shapes the image has to be in this key: font name, points, alignment, spacing,
  // outline, baked colours and text. Anything new that RenderText draws by must be added, or texts
  // would share a wrong image.
  key.assign("T|");
  key += f.name;
  key.append(num, static_cast<size_t>(
                      std::snprintf(num, sizeof num, "|%d|%d|", pt, static_cast<int>(alignment))));
  key.append(num, static_cast<size_t>(std::snprintf(num, sizeof num, "%f", lineSpacing)));
  if (outline > 0) {
    fill = {tint.r, tint.g, tint.b, 1};
    // Alpha stays out of the image and the key, so an outlined text can fade without new images. A
    // change of its colour does need one.
    mod = {1, 1, 1, tint.a};
    char buf[96];
    std::snprintf(buf, sizeof buf, "|o%d|%.3f,%.3f,%.3f|%.3f,%.3f,%.3f", outline, fill.r, fill.g,
                  fill.b, edge.r, edge.g, edge.b);
    key += buf;
  }
  key += '|';
  key += text;
  TextAlignment al = alignment;
  float sp = lineSpacing;
  // One reference captured: the function holds it without allocating.
  struct Make {
    // These refer to the renderer's text and to locals of the call, so the maker may run only
    // before Made returns.
    const Font& f;
    const std::string& text;
    int pt;
    TextAlignment al;
    float sp;
    int outline;
    Color fill, edge;
  } mk{f, text, pt, al, sp, outline, fill, edge};
  const Image* img = canvas.Cached(key, [&mk] {
    return RenderText(mk.f, mk.text, mk.pt, mk.al, mk.sp, mk.outline, mk.fill, mk.edge, nullptr);
  });
  return img;
}

void TextRenderer::Prepare(Canvas& canvas) const {
  Color mod;
  float scale;
  // The image is wanted in the canvas's cache; the outputs are thrown away.
  Made(canvas, mod, scale, false);
}

void TextRenderer::Draw(Canvas& canvas) const {
  Color mod;
  float scale;
  const Image* img = Made(canvas, mod, scale, true);
  if (!img) return;
  GameObject* go = gameObject();
  Vec3 ls = go->lossyScale();
  float sy = std::fabs(ls.y), sx = std::fabs(ls.x);
  const float w = img->w * scale, h = img->h * scale;
  Vec2 s = WorldSize();
  // The image includes the outline and WorldSize does not, but the margin is equal on all sides,
  // so both have the same centre.
  Vec2 center = go->TransformPoint({AnchorX(anchor) * s.x, AnchorY(anchor) * s.y});
  // The point size follows the vertical scale alone, so an uneven scale is made up here: with
  // scale (2, 1) the image is drawn at twice its width.
  float pw = sy > 0 ? w * sx / sy : w;
  canvas.DrawImage(img, center, pw, h, go->rotationZ(), mod, ls.x < 0, ls.y < 0);
}

void TextRenderer::DumpInfo(std::string& out) const {
  std::string t = text;
  // Keeps a text of several lines on one line of the dump.
  for (auto& c : t)
    if (c == '\n') c = '|';
  out += " \"" + t + "\"";
}

}  // namespace vurble
