/*
 * Objects form a tree through a raw parent pointer and child lists, and world values are worked
 * out on demand by walking that tree, so nothing cached needs refreshing after a move. Changes of
 * active state, enabled state or parent are reported to the engine. While the engine defers
 * changes, new parents and components are handed to it instead of being applied here.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace vurble {

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->destroyed();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // A component not yet on an object has no engine to tell, so only its flag changes.
  if (gameObject_) gameObject_->engine().ActiveChanged(gameObject_);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_->ActiveChanged(this);
}

GameObject* GameObject::GetChild(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

// Takes one name per pass: "A/B" finds child A, then B among A's children. The first live child
// with a matching name wins, with no return to a later namesake if the rest of the path fails
// under it. An empty path gives null, because the walk never leaves this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* c : cur->children_)
      if (c->name == part && !c->destroyPending_) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
  if (engine_->DefersChanges()) {
    engine_->DeferParent(this, p, worldPositionStays);
    return;
  }
  SetParentNow(p, worldPositionStays);
}

void GameObject::SetParentNow(GameObject* p, bool worldPositionStays) {
  if (p == parent_ || p == this) return;
  // Walks up from the new parent; meeting this object there means p is its descendant, and linking
  // them would make the upward loops endless.
  for (GameObject* a = p; a; a = a->parent_)
    if (a == this) return;  // would make a cycle
  // World values and the active state must be read before the parent changes, as they depend on
  // the old chain. The setters below then convert them through the new one. Scale is not
  // compensated, so the world scale may change.
  Vec3 world = position();
  float rot = rotationZ();
  bool wasActive = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(world);
    SetRotationZ(rot);
  }
  if (wasActive != activeInHierarchy()) engine_->ActiveChanged(this);
}

namespace {
Vec2 Rotate(Vec2 v, float deg) {
  float r = deg * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Scale, then rotation, then offset, repeated up the parents. With scale 2, a turn of 90 degrees
// and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 GameObject::TransformPoint(Vec2 local) const {
  Vec2 p{local.x * localScale.x, local.y * localScale.y};
  p = Rotate(p, localEuler.z) + localPosition.xy();
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down, with the steps reversed at each level. An axis with
// zero scale cannot be inverted and gives 0.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition.xy(), -localEuler.z);
  return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

Vec3 GameObject::position() const {
  Vec2 p = parent_ ? parent_->TransformPoint(localPosition.xy()) : localPosition.xy();
  float z = localPosition.z;
  // Depth simply adds up along the parents, untouched by their scale or rotation; SetPosition
  // subtracts it the same way.
  for (GameObject* a = parent_; a; a = a->parent_) z += a->localPosition.z;
  return {p.x, p.y, z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  float pz = parent_->position().z;
  Vec2 local = parent_->InverseTransformPoint(world.xy());
  localPosition = {local.x, local.y, world.z - pz};
}

float GameObject::rotationZ() const {
  float r = 0;
  for (const GameObject* a = this; a; a = a->parent_) r += a->localEuler.z;
  return r;
}

void GameObject::SetRotationZ(float worldDegrees) {
  localEuler.z = worldDegrees - (parent_ ? parent_->rotationZ() : 0.f);
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale;
  for (GameObject* a = parent_; a; a = a->parent_)
    s = {s.x * a->localScale.x, s.y * a->localScale.y, s.z * a->localScale.z};
  return s;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Set before any deferral, so the component already knows its object while it waits.
  c->gameObject_ = this;
  if (engine_->DefersChanges()) {
    engine_->DeferComponent(this, std::move(c));
    return;
  }
  AttachNow(std::move(c));
}

void GameObject::AttachNow(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  // Stored before the engine is told, so GetComponent can already find it during ComponentAdded.
  components_.push_back(std::move(c));
  engine_->ComponentAdded(raw);
}

void GameObject::RemoveComponent(Component* c) {
  engine_->Destroy(c);
}

// Frees the components it owns; children are plain pointers and are not deleted here.
GameObject::~GameObject() = default;

}  // namespace vurble
