#pragma once
// Orthographic cameras looking along +z: size (half the view height in world units), depth
// order, a normalised viewport rectangle and a background colour.
#include "platform/core/Object.h"

namespace vurble {

class Camera final : public Component {
 public:
  VURBLE_COMPONENT(Camera)
  float orthographicSize = 5;
  float depth = 0;
  Rect rect{0, 0, 1, 1};
  Color backgroundColor = Color::Hex(0x314D79);
  bool clearColor = true;  // false: draw over what deeper cameras drew
  // Sorting layers this camera draws; empty draws all.
  std::vector<std::string> layers;

  static Camera* main();  // the first enabled camera tagged "MainCamera", else the first

  Rect pixelRect() const;  // viewport in screen pixels (y up)
  float aspect() const;    // width / height of the viewport
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  // World-space rectangle the camera sees.
  Rect WorldRect() const;

  void OnAttach() override;
  void OnDetach() override;
};

}  // namespace vurble
