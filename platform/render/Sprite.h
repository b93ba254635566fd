#pragma once
// Sprites: pictures from SVG files under assets/, rasterised at the size they are shown at and
// cached, drawn with a tint colour and alpha, optionally through a shared Material.
//
//   auto* s = go->AddComponent<SpriteRenderer>("pet/body.svg");
//   s->sortingLayer = "Default"; s->sortingOrder = 3;
//   s->color = Color::Hex(0xFFD23F);            // tint (multiplies the picture), a = alpha
//   s->material = Material::Get("Odelo");       // shared: colour and main texture
//   Material::Get("Odelo")->SetMainTexture("Odela/Textura0");  // every user now shows it
//
// Size: an SVG's own size (its width/height, else its viewBox) in SVG pixels, divided by
// pixelsPerUnit (100: a 100x100 SVG is one world unit square), unless `size` is set. The
// object's scale and rotation apply. The pivot is the point of the picture at the object's
// position, (0.5, 0.5) its centre.
//
// Picture paths are relative to assets/; a path without an extension gets ".svg"
// ("Odela/Textura0" -> assets/Odela/Textura0.svg). A missing or unreadable file is logged
// once and draws nothing.
#include <memory>
#include <string>

#include "platform/core/Renderer.h"

namespace vurble {

// A shared look: colour (multiplied into the renderer's colour) and an optional main texture
// that replaces the sprite picture of every SpriteRenderer using it. Text renderers use only
// the colour.
class Material {
 public:
  explicit Material(std::string name = "", Color color = {}, std::string mainTexture = "")
      : name(std::move(name)), color(color), mainTexture(std::move(mainTexture)) {}
  std::string name;
  Color color;
  std::string mainTexture;  // picture path as for sprites; empty: the sprite's own picture
  void SetMainTexture(const std::string& resourcePath) { mainTexture = resourcePath; }

  // Named materials shared by the whole run (created on first use, white, no texture).
  static std::shared_ptr<Material> Get(const std::string& name);
};

class SpriteRenderer : public Renderer {
 public:
  VURBLE_COMPONENT(SpriteRenderer)
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite) : sprite(std::move(sprite)) {}

  std::string sprite;  // picture path under assets/ (animation clips swap it)
  Color color;         // tint and alpha
  std::shared_ptr<Material> material;
  Vec2 size;  // world size before the object's scale; (0,0): from the SVG (see top)
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  bool flipX = false, flipY = false;
  float shade = 1;  // darkens the colours (a held button's pressed look); 1: as drawn

  // The picture actually drawn: the material's main texture if set, else `sprite`.
  const std::string& picture() const;
  // World size before scale (from `size` or the SVG's own size).
  Vec2 BaseSize() const;
  Color EffectiveColor() const;  // color x material colour

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;
  void CheckResources() const override;
  void Prepare(Canvas& canvas) const override;
  void DumpInfo(std::string& out) const override;

 private:
  mutable int lastW_ = 0, lastH_ = 0;  // pixel size last drawn, to notice resizing
  // Window draws counted, and the last ones at which the size changed and the picture was
  // turned: a turned picture whose size keeps changing is drawn from a raster it already has.
  mutable long draws_ = 0, resizedAt_ = -1, turnedAt_ = -1;
};

// Size of an SVG file in its own pixels (width/height attributes, else the viewBox), or {0,0}
// if the file cannot be read. Cached.
Vec2 SvgSize(const std::string& assetPath);
// Full path of a picture path as sprites resolve it.
std::string PicturePath(const std::string& picture);
// The same, found once per picture name and kept (what frames use).
const std::string& PictureFile(const std::string& picture);

}  // namespace vurble
