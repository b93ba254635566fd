/*
 * Bridges an object and its Box2D body. The setters keep their value in the component and pass it
 * on: damping and gravity scale go straight to the body, while mass, constraints and the kinematic
 * switch go through PhysicsSystem::BodySettingsChanged. Getters for motion and place read the live
 * body when body_ is set and otherwise fall back to the stored fields or the object's transform.
 * Angles are degrees here and radians in Box2D, hence the conversions by kDegToRad.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace vurble {
namespace {
// Leaves z out of the test because it is dropped anyway; single numbers come in as x with y = 0.
// Callers test before they store, so a refused value leaves the old one in place.
bool Valid(const Rigidbody& rb, const char* what, Vec3 v) {
  if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
  Log::Warning(std::string("Rigidbody ") + (rb.gameObject() ? rb.gameObject()->name : "") + ": " +
               what + " is not a number; ignored");
  return false;
}
}  // namespace

Rigidbody::~Rigidbody() = default;

PhysicsSystem* Rigidbody::system() const {
  return gameObject() ? gameObject()->engine().GetSystem<PhysicsSystem>() : nullptr;
}

// Setters and forces that need a body come through here and may have one made; the getters look at
// body_ alone, so reading a value creates nothing.
b2Body* Rigidbody::Body() {
  if (body_) return body_;
  PhysicsSystem* s = system();
  return s ? s->EnsureBody(*this) : nullptr;
}

void Rigidbody::OnAttach() {
  if (PhysicsSystem* s = system()) s->BodySwitched(*this, false);  // takes a serial number
}

void Rigidbody::OnDetach() {
  if (PhysicsSystem* s = system()) s->BodyRemoved(*this);
}

void Rigidbody::OnActiveAndEnabledChanged(bool now) {
  if (PhysicsSystem* s = system()) s->BodySwitched(*this, now);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (kinematic) {
    velocity_ = {};
    angularVelocity_ = 0;
  }
  if (body_) system()->BodySettingsChanged(*this, true);
}

Vec2 Rigidbody::velocity() const {
  if (body_) {
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
  }
  return velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
  if (!Valid(*this, "velocity", v)) return;
  velocity_ = v.xy();
  if (b2Body* b = Body()) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  if (!Valid(*this, "angular velocity", {degreesPerSecond, 0})) return;
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = Body()) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody::SetGravityScale(float scale) {
  if (!Valid(*this, "gravity scale", {scale, 0})) return;
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::SetMass(float mass) {
  // Written as !(mass > 0) so that NaN, for which mass > 0 is false, is refused along with zero
  // and negatives; isfinite then stops infinity.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody " + (gameObject() ? gameObject()->name : std::string()) +
                 ": mass must be above 0; keeps " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
  if (body_) system()->BodySettingsChanged(*this, false);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody::SetConstraints(unsigned c) {
  // Bits outside the three freeze flags are cut off: 12 is stored as 4, kFreezeRotation.
  constraints_ = c & kFreezeAll;
  if (body_) system()->BodySettingsChanged(*this, false);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic_ || !Valid(*this, "force", force)) return;  // only dynamic bodies take forces
  // Without a body, Impulse and VelocityChange still change velocity_: an impulse of 4 on mass 2
  // adds 2. Force and Acceleration need a step to act over, so they are dropped then.
  b2Body* b = Body();
  b2Vec2 f(force.x, force.y);
  switch (mode) {
    case ForceMode::Force:
      if (b) b->ApplyForceToCenter(f, true);
      break;
    case ForceMode::Acceleration:
      // Box2D divides a force by the mass, so multiplying by mass_ first cancels that out.
      if (b) b->ApplyForceToCenter(mass_ * f, true);
      break;
    case ForceMode::Impulse:
      if (b)
        b->ApplyLinearImpulseToCenter(f, true);
      else
        velocity_ += force.xy() / mass_;
      break;
    case ForceMode::VelocityChange:
      if (b)
        b->SetLinearVelocity(b->GetLinearVelocity() + f);
      else
        velocity_ += force.xy();
      break;
  }
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  if (kinematic_ || freezeRotation() || !Valid(*this, "torque", {torque, 0})) return;
  b2Body* b = Body();
  if (!b) {
    if (mode == ForceMode::VelocityChange) angularVelocity_ += torque;
    return;
  }
  switch (mode) {
    case ForceMode::Force:
      b->ApplyTorque(torque, true);
      break;
    case ForceMode::Acceleration:
      // Torque is inertia times angular acceleration in radians: 90 degrees per second squared
      // becomes about 1.57 times the inertia.
      b->ApplyTorque(b->GetInertia() * torque * kDegToRad, true);
      break;
    case ForceMode::Impulse:
      b->ApplyAngularImpulse(torque, true);
      break;
    case ForceMode::VelocityChange:
      b->SetAngularVelocity(b->GetAngularVelocity() + torque * kDegToRad);
      break;
  }
}

Vec2 Rigidbody::position() const {
  if (body_) {
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
  }
  return gameObject() ? gameObject()->position().xy() : Vec2{};
}

float Rigidbody::rotation() const {
  if (body_) return body_->GetAngle() / kDegToRad;
  return gameObject() ? gameObject()->rotationZ() : 0.f;
}

void Rigidbody::MovePosition(Vec2 p) {
  if (!Valid(*this, "position", p)) return;
  // With no body the object is moved at once and keeps its z. Otherwise the target is just noted,
  // and a second call before it is used replaces the first.
  if (!body_ && !Body()) {
    if (gameObject()) gameObject()->SetPosition({p.x, p.y, gameObject()->position().z});
    return;
  }
  hasMoveTarget_ = true;
  moveTarget_ = p;
}

void Rigidbody::MoveRotation(float degrees) {
  if (!body_ && !Body()) {
    if (gameObject()) gameObject()->SetRotationZ(degrees);
    return;
  }
  hasMoveRotation_ = true;
  moveRotation_ = degrees;
}

void Rigidbody::DumpInfo(std::string& out) const {
  Vec2 v = velocity();
  char buf[96];
  std::snprintf(buf, sizeof buf, " body: %s v=(%.2f, %.2f)", kinematic_ ? "kinematic" : "dynamic",
                v.x, v.y);
  out += buf;
}

}  // namespace vurble
