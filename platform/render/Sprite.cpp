/*
 * Resolves a picture name to a file and a size, and draws it with a tint, a material and the
 * object's transform. A renderer picks its picture, SvgSize reads the pixel size from the SVG's
 * opening tag, BaseSize turns that into world units, and Draw asks the canvas for a raster of the
 * resulting pixel size. Names and materials live in static maps that renderers share; the
 * StaticReset callbacks empty them, which ends the life of references handed out by PictureFile.
 */
#include "platform/render/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Canvas.h"

namespace vurble {
namespace {
// The value of attribute `name` inside the <svg ...> tag, or "".
std::string SvgAttribute(const std::string& tag, const std::string& name) {
  size_t pos = 0;
  // A hit counts only after white space and before an equals sign: looking for width in
  // stroke-width="2" width="120" passes over the first hit, which follows a hyphen, and returns
  // 120.
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    bool boundary = pos > 0 && (std::isspace(static_cast<unsigned char>(tag[pos - 1])));
    size_t eq = pos + name.size();
    while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
    if (boundary && eq < tag.size() && tag[eq] == '=') {
      size_t q = tag.find_first_of("\"'", eq);
      if (q == std::string::npos) return "";
      size_t end = tag.find(tag[q], q + 1);
      if (end == std::string::npos) return "";
      return tag.substr(q + 1, end - q - 1);
    }
    pos += name.size();
  }
  return "";
}

// A length in SVG pixels ("120", "120px"); 0 for percentages or other units.
float SvgLength(const std::string& v) {
  if (v.empty() || v.find('%') != std::string::npos) return 0;
  char* end = nullptr;
  float f = std::strtof(v.c_str(), &end);
  std::string unit(end ? end : "");
  // strtof stops at the unit: "120px" leaves "px" and gives 120, while "10mm" leaves "mm" and
  // gives 0, which sends SvgSize to the viewBox.
  if (!unit.empty() && unit != "px") return 0;
  return f > 0 ? f : 0;
}
}  // namespace

namespace {
std::map<std::string, std::shared_ptr<Material>>& Materials() {
  static std::map<std::string, std::shared_ptr<Material>> all;
  return all;
}
// Materials are changed by the games (colour, texture): each engine starts with fresh ones.
[[maybe_unused]] const bool kReset = StaticReset::Add("Material", [] { Materials().clear(); });
}  // namespace

std::shared_ptr<Material> Material::Get(const std::string& name) {
  // The lookup inserts a null entry for a new name, filled in just below. A renderer that holds a
  // material across a reset keeps the old object, separate from what Get returns afterwards.
  auto& m = Materials()[name];
  if (!m) m = std::make_shared<Material>(name);
  return m;
}

std::string PicturePath(const std::string& picture) {
  if (picture.empty()) return "";
  std::string rel = picture;
  size_t slash = rel.find_last_of('/');
  size_t dot = rel.find_last_of('.');
  // A dot in a folder name is no extension: "a.b/c" has its dot before the slash and becomes
  // "a.b/c.svg".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) rel += ".svg";
  if (!rel.empty() && rel[0] == '/') return rel;
  return Paths::Asset(rel);
}

namespace {
// Pictures by the name sprites give: their file and size, found once (frames ask every time).
struct Known {
  std::string file;
  Vec2 size;
  bool sized = false;
};
std::unordered_map<std::string, Known>& KnownPictures() {
  static std::unordered_map<std::string, Known> k;
  return k;
}
[[maybe_unused]] const bool kResetKnown =
    StaticReset::Add("Pictures", [] { KnownPictures().clear(); });

Known& Picture(const std::string& picture) {
  auto& known = KnownPictures();
  auto it = known.find(picture);
  // References into an unordered_map survive later insertions, so the returned entry stays valid
  // until the map is cleared.
  if (it == known.end()) it = known.emplace(picture, Known{PicturePath(picture), {}, false}).first;
  return it->second;
}
}  // namespace

const std::string& PictureFile(const std::string& picture) {
  return Picture(picture).file;
}

Vec2 SvgSize(const std::string& assetPath) {
  Known& known = Picture(assetPath);
  if (known.sized) return known.size;
  // A second cache, by resolved file, so "x" and "x.svg" share one read. The resets leave it
  // alone, and a new engine does not parse the files again.
  static std::unordered_map<std::string, Vec2> sizes;
  const std::string& file = known.file;
  if (auto it = sizes.find(file); it != sizes.end()) {
    known.size = it->second;
    known.sized = true;
    return it->second;
  }
  Vec2 size;
  std::string text, why;
  if (files::ReadAll(file, text, why)) {
    size_t open = text.find("<svg");
    size_t close = open == std::string::npos ? open : text.find('>', open);
    if (close != std::string::npos) {
      std::string tag = text.substr(open, close - open);
      size = {SvgLength(SvgAttribute(tag, "width")), SvgLength(SvgAttribute(tag, "height"))};
      // One missing or relative length is enough to take both from the viewBox, so the proportions
      // come from a single source.
      if (size.x <= 0 || size.y <= 0) {
        std::istringstream vb(SvgAttribute(tag, "viewBox"));
        float x = 0, y = 0, w = 0, h = 0;
        if (vb >> x >> y >> w >> h && w > 0 && h > 0) size = {w, h};
      }
    }
  }
  // A failed read is stored as {0,0} too, so the file is not read again each frame.
  sizes[file] = size;
  known.size = size;
  known.sized = true;
  return size;
}

const std::string& SpriteRenderer::picture() const {
  if (material && !material->mainTexture.empty()) return material->mainTexture;
  return sprite;
}

Vec2 SpriteRenderer::BaseSize() const {
  // Both sides must be set. Otherwise a 200x100 SVG at 100 pixels per unit gives 2 by 1 world
  // units.
  if (size.x > 0 && size.y > 0) return size;
  Vec2 s = SvgSize(picture());
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return {s.x / ppu, s.y / ppu};
}

Color SpriteRenderer::EffectiveColor() const {
  const Color m = material ? material->color : Color{};
  // The shade leaves alpha alone: a held button gets darker, not more transparent.
  return {color.r * m.r * shade, color.g * m.g * shade, color.b * m.b * shade, color.a * m.a};
}

Rect SpriteRenderer::Bounds() const {
  GameObject* go = gameObject();
  Vec2 s = BaseSize();
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y, x1 = x0 + s.x, y1 = y0 + s.y;
  // A rotated picture has no single extreme corner, so all four are transformed and the box is
  // drawn around them.
  Vec2 c[4] = {go->TransformPoint({x0, y0}), go->TransformPoint({x1, y0}),
               go->TransformPoint({x0, y1}), go->TransformPoint({x1, y1})};
  float lx = c[0].x, hx = c[0].x, ly = c[0].y, hy = c[0].y;
  for (auto& p : c) {
    lx = std::min(lx, p.x);
    hx = std::max(hx, p.x);
    ly = std::min(ly, p.y);
    hy = std::max(hy, p.y);
  }
  return {lx, ly, hx - lx, hy - ly};
}

void SpriteRenderer::Draw(Canvas& canvas) const {
  const std::string& pic = picture();
  if (pic.empty()) return;
  Color tint = EffectiveColor();
  if (tint.a <= 0.002f) return;
  GameObject* go = gameObject();
  Vec2 s = BaseSize();
  if (s.x <= 0 || s.y <= 0) return;
  Vec3 ls = go->lossyScale();
  float pw = std::fabs(s.x * ls.x) * canvas.PixelsPerUnit();
  float ph = std::fabs(s.y * ls.y) * canvas.PixelsPerUnit();
  int iw = static_cast<int>(std::lround(pw)), ih = static_cast<int>(std::lround(ph));
  if (iw < 1 || ih < 1) return;
  const float degrees = go->rotationZ();
  bool resizing = false;
  if (canvas.reuse && canvas.scale() == 1) {
    // A picture turned and resized every frame or so (the pet's head as it breathes and nods)
    // is resampled whatever raster it comes from: the one it has serves until it has kept one
    // size and stayed straight for a while, rather than an exact raster of every size it passes
    // through being made and kept. A picture drawn straight is copied from its exact size as
    // soon as it has one.
    constexpr long kSettleDraws = 120;
    ++draws_;
    // The first draw has no earlier size and does not count as a resize.
    if (lastW_ > 0 && (iw != lastW_ || ih != lastH_)) resizedAt_ = draws_;
    // The remainder makes nearly full turns straight: 359.995 degrees becomes -0.005.
    if (std::fabs(std::remainder(degrees, 360.f)) >= 0.01f) turnedAt_ = draws_;
    // With a resize at draw 10 and the last turn at draw 50, draw 100 still counts as resizing (90
    // and 50 draws ago), but draw 130 does not, as 120 is no longer below the limit.
    resizing = resizedAt_ == draws_ ||
               (resizedAt_ > 0 && turnedAt_ > 0 && draws_ - resizedAt_ < kSettleDraws &&
                draws_ - turnedAt_ < kSettleDraws);
  }
  if (canvas.scale() == 1) {
    lastW_ = iw;
    lastH_ = ih;
  }
  const Image* img = canvas.Svg(PictureFile(pic), iw, ih, resizing);
  if (!img) return;
  // DrawImage takes the centre, not the pivot: with pivot (0,0) and a 2 by 1 picture the centre
  // lies at (1, 0.5) in the object's space.
  Vec2 center = go->TransformPoint({(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y});
  // The pixel size lost its sign above, so a negative scale mirrors here, and together with a flip
  // it cancels out.
  canvas.DrawImage(img, center, static_cast<float>(iw), static_cast<float>(ih), degrees, tint,
                   flipX != (ls.x < 0), flipY != (ls.y < 0));
}

void SpriteRenderer::Prepare(Canvas& canvas) const {
  const std::string& pic = picture();
  if (pic.empty()) return;
  Vec2 s = BaseSize();
  if (s.x <= 0 || s.y <= 0) return;
  Vec3 ls = gameObject()->lossyScale();
  // The rounding must match Draw, or the raster prefetched would be of another size than the one
  // drawn.
  int iw = static_cast<int>(std::lround(std::fabs(s.x * ls.x) * canvas.PixelsPerUnit()));
  int ih = static_cast<int>(std::lround(std::fabs(s.y * ls.y) * canvas.PixelsPerUnit()));
  if (iw < 1 || ih < 1) return;
  canvas.Prefetch(PictureFile(pic), iw, ih);
}

void SpriteRenderer::CheckResources() const {
  const std::string& pic = picture();
  if (pic.empty() || EffectiveColor().a <= 0.002f) return;
  Vec2 s = BaseSize();
  if (s.x <= 0 || s.y <= 0) return;
  Canvas::CheckPicture(PictureFile(pic));
}

void SpriteRenderer::DumpInfo(std::string& out) const {
  out += " sprite: " + picture();
}

}  // namespace vurble
