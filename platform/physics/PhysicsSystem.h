#pragma once
// The physics system: keeps a Box2D world in step with the objects' rigid bodies and
// colliders, steps it at the engine's fixed step and tells the behaviours about contacts.
// Game code uses Rigidbody and the Physics functions; this class is for the engine, tests and
// benchmarks.
#include <memory>
#include <vector>

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

class b2World;
class b2Body;

namespace vurble {

class PhysicsSystem final : public System, public ColliderObserver {
 public:
  explicit PhysicsSystem(Engine& e);
  ~PhysicsSystem() override;
  static PhysicsSystem* Of(Engine& e);

  void OnFixedStep(float dt) override;
  void ColliderSwitched(Collider& c, bool on) override;
  void ColliderRemoved(Collider& c) override;

  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersMeet(int a, int b) const;

  std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                     bool hitTriggers);
  std::vector<Collider*> OverlapPointAll(Vec2 point, bool hitTriggers);
  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, bool hitTriggers);

  // Brings the world up to date with the objects' transforms and colliders (every step and
  // every query does this first).
  void Sync();
  // Number of fixed steps taken.
  long stepCount() const;
  // Pairs of colliders now in contact (as told to the behaviours).
  int touchingPairs() const;
  b2World& world();

  // Used by Rigidbody.
  void BodySwitched(Rigidbody& rb, bool on);
  void BodyRemoved(Rigidbody& rb);
  b2Body* EnsureBody(Rigidbody& rb);
  void BodySettingsChanged(Rigidbody& rb, bool typeChanged);
  // Registers the colliders and bodies that were there before the system was installed.
  void AdoptExisting();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vurble
