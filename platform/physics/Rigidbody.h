#pragma once
// Rigid bodies: an object with a Rigidbody is moved by the physics world (dynamic) or by its
// velocity and its transform only (kinematic). Colliders of the object and of its children
// without a body of their own belong to it. Colliders without any body are static: they stay
// where their transform puts them and may be moved by it (animation, code).
//
// The world is the plane z = 0 seen from the camera: vectors with a z part are accepted, and
// the z part is dropped.
#include <cstdint>
#include <string>

#include "platform/core/Object.h"

class b2Body;

namespace vurble {

class PhysicsSystem;

enum class ForceMode {
  Force,           // a force over the next step (mass-dependent)
  Impulse,         // a kick now (mass-dependent): velocity += impulse / mass
  VelocityChange,  // a kick now, ignoring the mass
  Acceleration,    // a force over the next step, ignoring the mass
};

// Constraints, combined with |.
enum RigidbodyConstraints : unsigned {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

class Rigidbody final : public Component {
 public:
  VURBLE_COMPONENT(Rigidbody)
  Rigidbody() = default;
  ~Rigidbody() override;

  // Dynamic bodies fall, collide and take forces; kinematic ones move only by their velocity,
  // MovePosition or their transform, and push dynamic bodies aside. Switching to kinematic stops
  // the body; it can be switched back at any time and keeps its place.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec3 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular damping (the speed lost per second, roughly).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  unsigned constraints() const { return constraints_; }
  void SetConstraints(unsigned c);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
  void SetFreezeRotation(bool freeze);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddImpulse(Vec3 impulse) { AddForce(impulse, ForceMode::Impulse); }
  // Degrees per second per second for Acceleration / VelocityChange, torque units otherwise.
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  // The body's place in the world (the object's position, without its z).
  Vec2 position() const;
  float rotation() const;  // degrees
  // Kinematic bodies travel to the point over the next step, meeting what lies on the way;
  // dynamic bodies are put there.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  void OnAttach() override;
  void OnDetach() override;
  void OnActiveAndEnabledChanged(bool now) override;
  void DumpInfo(std::string& out) const override;

  // A world pose (position, rotation in degrees, scale), as the physics system keeps it.
  struct Pose {
    float x = 0, y = 0, z = 0, rot = 0, sx = 1, sy = 1, sz = 1;
  };

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system() const;
  b2Body* Body();  // the body in the world, made on first use; null when none can be

  b2Body* body_ = nullptr;  // owned by the physics system's world
  bool kinematic_ = false;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  unsigned constraints_ = kConstraintsNone;
  // Kept while the body is not in the world (switched off, or no physics system runs).
  Vec2 velocity_;
  float angularVelocity_ = 0;
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_;
  bool hasMoveRotation_ = false;
  float moveRotation_ = 0;
  // Bookkeeping of the physics system.
  bool on_ = false;
  bool needsMass_ = false;
  bool movedInStep_ = false;
  bool teleported_ = false;
  bool restoreVelocity_ = false;
  Vec2 savedVelocity_;
  float savedAngular_ = 0;
  uint32_t serial_ = 0;
  Pose pose_;                                  // the object's pose at the last sync
  float syncX_ = 0, syncY_ = 0, syncRot_ = 0;  // where the body and the object last agreed
  float preX_ = 0, preY_ = 0, preAngle_ = 0;   // the body before the running step
};

}  // namespace vurble
