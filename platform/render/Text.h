#pragma once
// Text objects: UTF-8 text with line breaks, drawn with a font chain, size, colour/material,
// anchor and line alignment. The image of a text is made once and cached, so an unchanged text
// costs nothing per frame; colour and alpha changes are free.
//
//   auto* t = go->AddComponent<TextRenderer>("Zdravo\nsvete");
//   t->font = Font::Get("NotoSansBold");   // the default chain is "NotoSans"
//   t->size = 0.4f;                         // height of one line in world units (x scale)
//   t->color = Color::Hex(0x2B2D42);
//   t->anchor = TextAnchor::MiddleCenter; t->alignment = TextAlignment::Center;
//
// Fonts are chains: every character is drawn with the first font of the chain that has it, so
// "ภาษาไทย 123" in the Thai chain takes the digits from Noto Sans. Thai runs are shaped with the
// HarfBuzz script "Thai" so marks sit right. Arabic is drawn left to right as given: run it
// through ArabicFix (ArabicFix.h) first; its presentation forms come from DejaVu Sans.
//
// Built-in chains (the font files are copied into the build when it is configured):
//   "NotoSans", "NotoSansBold"  Latin, Cyrillic, Greek, Vietnamese (+ DejaVu, Thai, CJK fallbacks)
//   "Thai", "ThaiBold"          Noto Sans Thai, then Noto Sans
//   "Garuda"                    Garuda (Thai), then Noto Sans
//   "DejaVuSans", "DejaVuSansBold"
// Font::Define adds chains of font files (names under the fonts folder, or absolute paths).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Renderer.h"
#include "platform/render/Sprite.h"

namespace vurble {

struct Image;

class Font {
 public:
  std::string name;
  std::vector<std::string> files;  // the chain, first choice first

  // A built-in or defined chain; an unknown name logs once and gives "NotoSans".
  static std::shared_ptr<Font> Get(const std::string& name);
  static std::shared_ptr<Font> Define(const std::string& name, std::vector<std::string> files);
  // Folder the game's font files are read from.
  static std::string Folder();
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

class TextRenderer : public Renderer {
 public:
  VURBLE_COMPONENT(TextRenderer)
  TextRenderer();
  explicit TextRenderer(std::string text);

  std::string text;
  std::shared_ptr<Font> font;          // null: "NotoSans"
  std::shared_ptr<Material> material;  // its colour multiplies `color`
  Color color = Color::Hex(0x2B2140);  // the outline ink of assets/STYLE.md
  float size = 0.5f;                   // line height in world units, before the object's scale
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 1;  // multiple of the line height
  // Optional outline around the glyphs, in percent of the line height (6-9 reads well); 0 = none.
  float outlineWidth = 0;
  Color outlineColor = Color::Hex(0x2B2140);

  Color EffectiveColor() const;
  // World size of the text's box (measured with the fonts, cached), before rotation.
  Vec2 WorldSize() const;

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;
  void Prepare(Canvas& canvas) const override;
  void DumpInfo(std::string& out) const override;

 private:
  // The text's image for this canvas (made once and cached), the tint to draw it with and the
  // scale to draw it at (1 but while its size keeps changing: see Draw).
  const Image* Made(Canvas& canvas, Color& mod, float& scale, bool drawing) const;
  mutable int lastPt_ = 0;  // point size last drawn at (a window's canvas)
  // Font, spacing and text last measured.
  mutable std::string measuredFont_, measuredText_;
  mutable float measuredSpacing_ = 0;
  mutable bool measuredOnce_ = false;
  mutable Vec2 measured_;  // its size in lines (multiply by `size`)
};

}  // namespace vurble
