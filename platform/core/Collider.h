#pragma once
// Colliders: box, circle and capsule shapes in the object's plane, used by the hit test by name
// and by the physics layer (which adds bodies and contacts). Sizes are in the object's scale.
#include <string>

#include "platform/core/Object.h"

namespace vurble {

class Camera;
class Collider;

enum class ShapeKind { Box, Circle, Capsule };

// An engine system that follows colliders (the physics layer) implements this as well; the
// collider finds it among the engine's systems.
class ColliderObserver {
 public:
  virtual ~ColliderObserver() = default;
  virtual void ColliderSwitched(Collider& c, bool on) = 0;
  virtual void ColliderRemoved(Collider& c) = 0;
};

class Collider final : public Component {
 public:
  VURBLE_COMPONENT(Collider)
  ShapeKind shape = ShapeKind::Box;
  Vec2 size{1, 1};      // box: width, height; capsule: width (diameter), full height
  float radius = 0.5f;  // circle
  Vec2 offset;
  float depth = 1;  // extent along z, for the camera ray
  bool isTrigger = false;
  // Set by the physics layer: bumps whenever a shape property changes at run time.
  int revision = 0;

  static Collider* Box(GameObject* go, Vec2 size, Vec2 offset = {}, bool trigger = false);
  static Collider* Circle(GameObject* go, float radius, Vec2 offset = {}, bool trigger = false);

  // Point test in world coordinates (rotation and scale of the object included).
  bool ContainsPoint(Vec2 world) const;
  // World-space bounding rectangle.
  Rect WorldBounds() const;

  void OnAttach() override;
  void OnDetach() override;
  void OnActiveAndEnabledChanged(bool now) override;
  void Changed() { ++revision; }
};

// The hit test by name: a ray from the camera through a screen point; the name of the first
// active collider hit within the length, or empty text.
std::string RaycastFunct(const Camera* cam, Vec2 screenPoint, float length = 30);
Collider* RaycastCollider(const Camera* cam, Vec2 screenPoint, float length = 30);

}  // namespace vurble
