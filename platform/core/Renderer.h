#pragma once
// Base of everything drawn. The presentation layer implements the drawing; the core keeps the
// list, the sorting layer and order, and the visibility notices.
#include <string>

#include "platform/core/Object.h"

namespace vurble {

class Canvas;  // drawing surface of the presentation layer

class Renderer : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool isVisible = false;  // seen by at least one camera last frame

  // World-space bounds, for culling and visibility notices.
  virtual Rect Bounds() const = 0;
  virtual void Draw(Canvas& canvas) const = 0;
  // In a frame that is not composed, instead of Draw: the checks drawing would make (a
  // missing picture is logged all the same).
  virtual void CheckResources() const {}
  // When a scene is built (the canvas set to a camera): asks the canvas for the pictures this
  // renderer would draw, so they are made before the first frame needs them.
  virtual void Prepare(Canvas& canvas) const {}

  void OnAttach() override;
  void OnDetach() override;
};

}  // namespace vurble
