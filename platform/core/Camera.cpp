/*
 * Converts between screen pixels, the 0 to 1 viewport and world units for an orthographic view,
 * reading the screen size and the object's position afresh in each conversion. Attached cameras
 * register in the engine's list, which the main-camera lookup searches in attach order.
 */
#include "platform/core/Camera.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace vurble {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Engine::Get().cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

Rect Camera::pixelRect() const {
  auto& e = gameObject()->engine();
  float w = static_cast<float>(e.screenWidth), h = static_cast<float>(e.screenHeight);
  return {rect.x * w, rect.y * h, rect.w * w, rect.h * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1.f;
}

Vec2 Camera::ViewportToWorld(Vec2 v) const {
  Vec3 p = gameObject()->position();
  // With size 5 and the full rect on a 720 by 1280 screen, viewport (1, 1) lies 2.8125 right of
  // the camera and 5 above it.
  return {p.x + (v.x - 0.5f) * 2 * orthographicSize * aspect(),
          p.y + (v.y - 0.5f) * 2 * orthographicSize};
}

Vec2 Camera::ScreenToWorld(Vec2 s) const {
  Rect r = pixelRect();
  // A viewport with no width or height maps to its centre instead of dividing by zero.
  return ViewportToWorld({r.w > 0 ? (s.x - r.x) / r.w : 0.5f, r.h > 0 ? (s.y - r.y) / r.h : 0.5f});
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
  Vec3 p = gameObject()->position();
  Rect r = pixelRect();
  float u = (w.x - p.x) / (2 * orthographicSize * aspect()) + 0.5f;
  float v = (w.y - p.y) / (2 * orthographicSize) + 0.5f;
  return {r.x + u * r.w, r.y + v * r.h};
}

Rect Camera::WorldRect() const {
  Vec2 lo = ViewportToWorld({0, 0}), hi = ViewportToWorld({1, 1});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Camera::OnAttach() {
  gameObject()->engine().cameras.push_back(this);
}
void Camera::OnDetach() {
  std::erase(gameObject()->engine().cameras, this);
}

}  // namespace vurble
