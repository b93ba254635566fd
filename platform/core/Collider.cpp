/*
 * Tests points against box, circle and capsule shapes in the object's local space, and picks the
 * nearest collider under a screen point. Attached colliders sit in the engine's list, which the
 * pick walks; an observer found among the engine's systems is told of switches and removals. The
 * pick by name wraps the pick by pointer.
 */
#include "platform/core/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"

namespace vurble {

Collider* Collider::Box(GameObject* go, Vec2 size, Vec2 offset, bool trigger) {
  auto* c = go->AddComponent<Collider>();
  c->shape = ShapeKind::Box;
  c->size = size;
  c->offset = offset;
  c->isTrigger = trigger;
  return c;
}

Collider* Collider::Circle(GameObject* go, float radius, Vec2 offset, bool trigger) {
  auto* c = go->AddComponent<Collider>();
  c->shape = ShapeKind::Circle;
  c->radius = radius;
  // Keeps size equal to the diameter; the circle cases of the point test and the bounds read only
  // the radius.
  c->size = {radius * 2, radius * 2};
  c->offset = offset;
  c->isTrigger = trigger;
  return c;
}

bool Collider::ContainsPoint(Vec2 world) const {
  Vec2 l = gameObject()->InverseTransformPoint(world) - offset;
  switch (shape) {
    case ShapeKind::Box:
      return std::abs(l.x) <= size.x / 2 && std::abs(l.y) <= size.y / 2;
    case ShapeKind::Circle:
      return l.x * l.x + l.y * l.y <= radius * radius;
    case ShapeKind::Capsule: {
      // The capsule is a segment along local y, thickened by r. With size (1, 3), r is 0.5 and
      // half is 1, so the point (0, 1.4) has dy 0.4 and lies inside. A height below the width
      // clamps half to 0, leaving a circle.
      float r = size.x / 2, half = std::max(0.f, size.y / 2 - r);
      float dy = std::max(0.f, std::abs(l.y) - half);
      return l.x * l.x + dy * dy <= r * r;
    }
  }
  return false;
}

Rect Collider::WorldBounds() const {
  Vec2 ext = shape == ShapeKind::Circle ? Vec2{radius, radius} : size / 2;
  float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the x side and bit 1 the y side; all four corners are needed because
    // rotation can make any of them the extreme.
    Vec2 corner{offset.x + (i & 1 ? ext.x : -ext.x), offset.y + (i & 2 ? ext.y : -ext.y)};
    Vec2 w = gameObject()->TransformPoint(corner);
    minx = std::min(minx, w.x);
    maxx = std::max(maxx, w.x);
    miny = std::min(miny, w.y);
    maxy = std::max(maxy, w.y);
  }
  return {minx, miny, maxx - minx, maxy - miny};
}

void Collider::OnAttach() {
  gameObject()->engine().colliders.push_back(this);
}
void Collider::OnDetach() {
  std::erase(gameObject()->engine().colliders, this);
  if (auto* o = gameObject()->engine().GetSystem<ColliderObserver>()) o->ColliderRemoved(*this);
}
void Collider::OnActiveAndEnabledChanged(bool now) {
  if (auto* o = gameObject()->engine().GetSystem<ColliderObserver>())
    o->ColliderSwitched(*this, now);
}

Collider* RaycastCollider(const Camera* cam, Vec2 screenPoint, float length) {
  if (!cam) return nullptr;
  Vec2 world = cam->ScreenToWorld(screenPoint);
  float camZ = cam->gameObject()->position().z;
  Collider* best = nullptr;
  float bestDist = 1e30f;
  for (Collider* c : cam->gameObject()->engine().colliders) {
    if (!c->isActiveAndEnabled() || !c->ContainsPoint(world)) continue;
    GameObject* go = c->gameObject();
    float dist = go->position().z - camZ - c->depth * std::abs(go->lossyScale().z) / 2;
    dist = std::max(dist, 0.f);
    if (dist > length) continue;
    // The strict comparison keeps the collider attached first when distances are equal.
    if (dist < bestDist) {
      bestDist = dist;
      best = c;
    }
  }
  return best;
}

std::string RaycastFunct(const Camera* cam, Vec2 screenPoint, float length) {
  Collider* c = RaycastCollider(cam, screenPoint, length);
  return c ? c->gameObject()->name : std::string();
}

}  // namespace vurble
