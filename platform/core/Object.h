#pragma once
// The object model: game objects with a transform and components, weak references that read
// as missing once their target is destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"

namespace vurble {

class Engine;
class GameObject;

// Base of everything a reference can point at. Destruction clears the anchor, so every Ref<T>
// to the object reads as null afterwards instead of dangling.
class Object {
 public:
  Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { anchor_->ptr = nullptr; }

 private:
  struct Anchor {
    Object* ptr;
  };
  std::shared_ptr<Anchor> anchor_;
  template <class T>
  friend class Ref;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p) anchor_ = static_cast<const Object*>(p)->anchor_;
  }
  T* get() const {
    auto a = anchor_.lock();
    return a && a->ptr ? static_cast<T*>(a->ptr) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

 private:
  std::weak_ptr<Object::Anchor> anchor_;
};

class Component : public Object {
 public:
  ~Component() override = default;
  GameObject* gameObject() const { return gameObject_; }
  // The class name, shown in dumps and in log lines.
  virtual std::string_view TypeName() const = 0;
  // Text appended to the object's dump line (an animator's state, a text, a playing sound).
  virtual void DumpInfo(std::string& out) const {}
  // True for game-logic behaviours, whose class names a dump lists in brackets.
  virtual bool IsBehaviour() const { return false; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Hooks for engine systems: called once after the component is added / before it goes away,
  // and whenever isActiveAndEnabled changes.
  virtual void OnAttach() {}
  virtual void OnDetach() {}
  virtual void OnActiveAndEnabledChanged(bool now) {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool lastActiveAndEnabled_ = false;
};

#define VURBLE_COMPONENT(Name)                 \
  std::string_view TypeName() const override { \
    return #Name;                              \
  }

class GameObject final : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // Transform, local to the parent. Rotation is Euler degrees; the engine turns about z only.
  Vec3 localPosition;
  Vec3 localEuler;
  Vec3 localScale{1, 1, 1};

  Engine& engine() const { return *engine_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const;
  // A child by name, or a path "A/B" through children.
  GameObject* Find(std::string_view path) const;
  // While the engine is destroying objects (their OnDisable / OnDestroy run), a change of
  // parent waits until the destruction ends; it is dropped, with a warning, if the object or its
  // new parent is destroyed by then.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int siblingIndex() const;

  // World transform.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotationZ() const;  // world rotation about z in degrees
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  void Translate(Vec3 delta) { localPosition += delta; }

  bool dontDestroyOnLoad = false;
  bool destroyed() const { return destroyPending_; }

  // While the engine is destroying objects, a component added is attached (and woken) when the
  // destruction ends; one added to an object being destroyed goes with it, never woken.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get())) return p;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto p = GetComponent<T>()) return p;
    for (auto* ch : children_)
      if (auto p = ch->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
    for (auto* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void RemoveComponent(Component* c);

  ~GameObject() override;

 private:
  friend class Engine;
  explicit GameObject(Engine& e, std::string n) : name(std::move(n)), engine_(&e) {}
  void Attach(std::unique_ptr<Component> c);
  void AttachNow(std::unique_ptr<Component> c);
  void SetParentNow(GameObject* parent, bool worldPositionStays);
  void RefreshActive();

  Engine* engine_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool destroyWalked_ = false;  // its components were given their disable and destroy calls
  bool awoken_ = false;
  uint64_t serial_ = 0;  // creation order
};

}  // namespace vurble
