/*
 * Runs colliders and rigid bodies in a Box2D world and turns their overlaps into enter and exit
 * calls on behaviours. A step copies object transforms into the world, applies requested moves,
 * advances it and writes the results back. It then gathers overlaps from Box2D's solid contacts,
 * from triggers near dynamic bodies and from its own tree of static and kinematic colliders, and
 * tells the differences from what was told before. Queries synchronise transforms first, so they
 * see moves made since the last step. The free functions at the end forward to the running
 * engine's system.
 */
#include "platform/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"

namespace vurble {
namespace {

constexpr float kMinExtent = 0.001f;  // shapes never shrink below this (half) size
constexpr float kCapsuleCore = 0.002f;
constexpr long kRebuildGrace = 3;  // steps a re-made fixture has to be found again
constexpr float kFriction = 0.4f;

using Pose = Rigidbody::Pose;

// World pose of an object: position, rotation about z (degrees) and scale.
Pose WorldPose(const GameObject* g) {
  Pose r{g->localPosition.x, g->localPosition.y, g->localPosition.z, g->localEuler.z,
         g->localScale.x,    g->localScale.y,    g->localScale.z};
  for (const GameObject* p = g->parent(); p; p = p->parent()) {
    // Scale, then turn, then shift, one parent at a time. A child at (1, 0) under a parent of
    // scale 2, turned 90 degrees and placed at (5, 0), becomes (2, 0), then (0, 2), then (5, 2).
    float px = r.x * p->localScale.x, py = r.y * p->localScale.y;
    float a = p->localEuler.z * kDegToRad;
    float c = a == 0 ? 1.f : std::cos(a), s = a == 0 ? 0.f : std::sin(a);
    r.x = px * c - py * s + p->localPosition.x;
    r.y = px * s + py * c + p->localPosition.y;
    r.z += p->localPosition.z;
    r.rot += p->localEuler.z;
    r.sx *= p->localScale.x;
    r.sy *= p->localScale.y;
    r.sz *= p->localScale.z;
  }
  return r;
}

// A NaN or infinity would spread through Box2D's tree and solver, so poses are tested before they
// are handed over.
bool Finite(const Pose& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.rot) &&
         std::isfinite(p.sx) && std::isfinite(p.sy) && std::isfinite(p.sz);
}

// Equal but for the rounding of a round trip through a parent's transform.
bool Near(float a, float b) {
  // The tolerance grows with the value: about 0.000001 near 0 and 0.000101 at 100. A NaN on either
  // side is never near.
  return std::abs(a - b) <= 1e-6f + 1e-6f * std::abs(a);
}

// The same key for either order, with the smaller id in the upper half: 7 and 3 give 3 above and 7
// below. Sorting keys therefore orders pairs by their earlier collider first.
uint64_t PairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

b2Vec2 B(Vec2 v) {
  return {v.x, v.y};
}
Vec2 V(b2Vec2 v) {
  return {v.x, v.y};
}
Vec2 Rot(Vec2 v, float rad) {
  float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// True when the two are the same object or one is an ancestor of the other.
bool Related(const GameObject* a, const GameObject* b) {
  for (const GameObject* g = a; g; g = g->parent())
    if (g == b) return true;
  for (const GameObject* g = b; g; g = g->parent())
    if (g == a) return true;
  return false;
}

// One collider in the world.
struct Proxy {
  Collider* col = nullptr;
  // Given out in rising order at the first switch-on and kept while the collider goes off and on,
  // so the order of notices stays stable.
  uint32_t id = 0;
  bool on = false;
  bool needsResolve = true;
  bool needsBuild = true;
  bool moved = false;  // to be tested against the static and kinematic triggers
  Rigidbody* rb = nullptr;
  b2Body* body = nullptr;
  b2Fixture* fix = nullptr;
  // The body is a static one made for this collider alone and is destroyed with the fixture.
  bool ownBody = false;
  // The parent at the last look; a different one means the owning body must be searched for again.
  GameObject* parentSeen = nullptr;
  // What the fixture was made from.
  ShapeKind shape = ShapeKind::Box;
  Vec2 size, offset;
  float radius = 0;
  bool trigger = false;
  int layer = 0;
  Pose pose;  // static: the object's world pose; on a body: relative to the body's object
  float depth = 1;
  float zMin = 0, zMax = 0;
  // Capsule geometry in the body's frame (ray casts treat it exactly).
  Vec2 capCenter;
  float capAngle = 0, capHalf = 0, capRadius = 0;
  int treeId = -1;
  // Step at which the fixture was last made or dropped. Evaluate holds exits back for a short
  // while after it.
  long lastChange = -100;
  bool warned = false;
  // Colliders found overlapping by OwnTests. Both sides list each other, so either can end the
  // overlap.
  std::vector<uint32_t> ownPartners;
};

// Whether two shapes overlap: closed forms for circles, the separating-axis test for a circle
// and a polygon, the distance algorithm otherwise.
bool Overlap(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb) {
  b2Shape::Type ta = a->GetType(), tb = b->GetType();
  if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) {
    auto* ca = static_cast<const b2CircleShape*>(a);
    auto* cb = static_cast<const b2CircleShape*>(b);
    b2Vec2 d = b2Mul(xb, cb->m_p) - b2Mul(xa, ca->m_p);
    float r = ca->m_radius + cb->m_radius;
    // Strictly less: circles that only touch at the rim do not overlap.
    return b2Dot(d, d) < r * r;
  }
  if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) {
    b2Manifold m;
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa,
                              static_cast<const b2CircleShape*>(b), xb);
    return m.pointCount > 0;
  }
  if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon) return Overlap(b, xb, a, xa);
  return b2TestOverlap(a, 0, b, 0, xa, xb);
}

Proxy* P(b2Fixture* f) {
  return reinterpret_cast<Proxy*>(f->GetUserData().pointer);
}

// The pair touches while b2count is above zero or sensor or own is set. Evaluate compares that
// with delivered, tells the difference, and erases the record once nothing touches and the end has
// been told.
struct Pair {
  int b2count = 0;         // Box2D contacts touching (solid colliders)
  bool sensor = false;     // a trigger overlap with a dynamic body, as the step left them
  bool own = false;        // overlap found by our own test (no dynamic body involved)
  bool delivered = false;  // the behaviours were told it began
  bool trigger = false;
  Vec2 normal;  // from the lower-id collider towards the higher
  Vec2 relVel;  // lower-id body's velocity minus the other's, as they met
};

}  // namespace

struct PhysicsSystem::Impl : public b2ContactListener, public b2ContactFilter {
  Engine& engine;
  b2World world{b2Vec2(0, -9.81f)};
  b2DynamicTree tree;  // static and kinematic colliders, for the triggers Box2D leaves out
  // Box2D's user data and the other lists hold raw proxy pointers. The unique_ptr keeps a proxy at
  // one address while the map grows.
  std::unordered_map<Collider*, std::unique_ptr<Proxy>> byCollider;
  std::unordered_map<uint32_t, Proxy*> byId;
  std::vector<Proxy*> onProxies;     // by id
  std::vector<Rigidbody*> onBodies;  // by serial
  std::unordered_map<uint64_t, Pair> pairs;
  // Keys whose state may differ from what was told, and keys whose exit Evaluate has put off until
  // its next run.
  std::vector<uint64_t> changed, deferred;
  // Bit b of masks[a] is set when layers a and b meet; both directions are kept equal.
  std::array<uint32_t, 32> masks;
  uint32_t nextId = 1, nextSerial = 1;
  long steps = 0;
  // Set when a body is made or switched, since colliders below it may then belong to another body.
  // Sync clears it.
  bool resolveAll = false;
  int touching = 0;
  std::vector<Proxy*> testList;
  std::vector<uint32_t> scratch;

  explicit Impl(Engine& e) : engine(e) {
    masks.fill(~0u);
    // The screen-control layer loses its bit in every row, and then its own row is emptied, so the
    // table stays symmetric.
    for (auto& m : masks) m &= ~(1u << kUiLayer);
    masks[kUiLayer] = 0;
    // Box2D does not update the contacts of sleeping bodies, so none may sleep.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }
  ~Impl() override {
    // Members are destroyed in reverse order, so the maps go before the world. By then it must
    // have no way to call back here.
    world.SetContactListener(nullptr);
    world.SetContactFilter(nullptr);
  }

  Proxy* ById(uint32_t id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }

  // Layers are cut to 0..31, so 37 reads as 5. The z test is strict: ranges that share just an
  // edge do not meet.
  bool Meet(const Proxy& a, const Proxy& b) const {
    if (!((masks[static_cast<unsigned>(a.layer) & 31] >> (static_cast<unsigned>(b.layer) & 31)) &
          1))
      return false;
    return a.zMin < b.zMax && b.zMin < a.zMax;
  }

  // ---- Box2D callbacks (inside the step, or while we change the world)
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Meet(*P(a), *P(b)); }
  void BeginContact(b2Contact* c) override { Count(c, +1); }
  void EndContact(b2Contact* c) override { Count(c, -1); }
  void Count(b2Contact* c, int d) {
    // Box2D tells of trigger overlaps one step late (as the step began); those are found after
    // the step instead (SensorPass).
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) return;
    Proxy* a = P(c->GetFixtureA());
    Proxy* b = P(c->GetFixtureB());
    uint64_t k = PairKey(a->id, b->id);
    Pair& pr = pairs[k];
    pr.b2count += d;
    if (d > 0 && !a->trigger && !b->trigger) {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      b2Vec2 pt = c->GetManifold()->pointCount > 0 ? wm.points[0] : a->body->GetPosition();
      Vec2 va = V(c->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(pt));
      Vec2 vb = V(c->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(pt));
      // Box2D's normal runs from fixture A to B, and A may have the higher id. For ids 7 and 3
      // with normal (1, 0), the stored normal is (-1, 0) and the velocities are subtracted the
      // other way round.
      bool aLow = a->id < b->id;
      Vec2 n = V(wm.normal);
      pr.normal = aLow ? n : n * -1;
      pr.relVel = aLow ? va - vb : vb - va;
    }
    changed.push_back(k);
  }

  // ---- bodies
  void ApplyMass(Rigidbody& rb) {
    rb.needsMass_ = false;
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D derives mass, centre and inertia from the fixtures' areas, and these are then scaled
    // to the wanted mass. Solid fixtures weighing 4 together with a wanted mass of 2 give k = 0.5,
    // and the inertia is halved too. The centre stays where the shapes put it.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float m = std::max(rb.mass_, 1e-4f);
    if (md.mass > 0) {
      float k = m / md.mass;
      md.I *= k;
      md.mass = m;
    } else {
      // Triggers have density 0, so a body with nothing else has no mass to scale. It gets its
      // mass directly, centred on its origin, with a plain inertia so that it can still turn.
      md.mass = m;
      md.center.SetZero();
      md.I = m * 0.5f;
    }
    b->SetMassData(&md);
  }

  // Makes the Box2D body on first need from the component's stored settings and velocities. Gives
  // null while the component is off, and the existing body on later calls.
  b2Body* EnsureBody(Rigidbody& rb) {
    if (!rb.on_) return nullptr;
    if (rb.body_) return rb.body_;
    Pose pose = WorldPose(rb.gameObject());
    b2BodyDef bd;
    bd.type = rb.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    bd.position.Set(pose.x, pose.y);
    bd.angle = pose.rot * kDegToRad;
    bd.linearVelocity = B(rb.velocity_);
    bd.angularVelocity = rb.angularVelocity_ * kDegToRad;
    bd.gravityScale = rb.gravityScale_;
    bd.linearDamping = rb.drag_;
    bd.angularDamping = rb.angularDrag_;
    bd.fixedRotation = rb.freezeRotation();
    bd.allowSleep = false;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world.CreateBody(&bd);
    rb.pose_ = pose;
    // Records the starting place as already synchronised, so the next Sync does not take it for a
    // teleport.
    rb.syncX_ = pose.x;
    rb.syncY_ = pose.y;
    rb.syncRot_ = pose.rot;
    ApplyMass(rb);
    resolveAll = true;
    return rb.body_;
  }

  // The tree holds only colliders without a body or on a kinematic one; Box2D itself finds pairs
  // with a dynamic body. When a collider leaves the tree its own-test overlaps are cleared, since
  // nothing here would end them later.
  void SetTreeMembership(Proxy* p) {
    bool wantTree = p->fix && (!p->rb || p->rb->kinematic_);
    if (wantTree && p->treeId < 0) {
      p->treeId = tree.CreateProxy(p->fix->GetAABB(0), p);
    } else if (!wantTree && p->treeId >= 0) {
      tree.DestroyProxy(p->treeId);
      p->treeId = -1;
      ClearOwnPairs(p);
    }
    p->moved = true;
  }

  void ClearOwnPairs(Proxy* p) {
    for (uint32_t other : p->ownPartners) {
      uint64_t k = PairKey(p->id, other);
      if (auto it = pairs.find(k); it != pairs.end()) it->second.own = false;
      // Removes the link from the other side as well, or that collider would go on listing a
      // partner that no longer lists it.
      if (Proxy* q = ById(other)) std::erase(q->ownPartners, p->id);
      changed.push_back(k);
    }
    p->ownPartners.clear();
  }

  // ---- fixtures
  void DropFixture(Proxy* p) {
    if (p->treeId >= 0) {
      tree.DestroyProxy(p->treeId);
      p->treeId = -1;
    }
    ClearOwnPairs(p);
    // Destroying a body or fixture makes Box2D report its touching contacts as ended at once.
    // Count then reads both proxies, so this one must still be alive.
    if (p->fix) {
      if (p->ownBody) {
        world.DestroyBody(p->body);
      } else {
        p->body->DestroyFixture(p->fix);
        if (p->rb) p->rb->needsMass_ = true;
      }
    }
    p->fix = nullptr;
    p->body = nullptr;
    p->ownBody = false;
    p->lastChange = steps;
    p->needsBuild = true;
  }

  // Makes the fixture anew and notes what it was made from. Size, scale and offset are baked into
  // a Box2D shape, so a change in any of them comes through here.
  void Build(Proxy* p, const Pose& world_pose) {
    if (p->fix) DropFixture(p);
    Collider& c = *p->col;
    p->shape = c.shape;
    p->size = c.size;
    p->radius = c.radius;
    p->offset = c.offset;
    p->trigger = c.isTrigger;
    p->layer = c.gameObject()->layer;
    p->depth = c.depth;
    float sx = world_pose.sx, sy = world_pose.sy;
    Vec2 center{c.offset.x * sx, c.offset.y * sy};
    float angle = 0;
    if (p->rb) {
      const Pose& bp = p->rb->pose_;
      float rel = (world_pose.rot - bp.rot) * kDegToRad;
      // The object's place in the body's frame. With the body at (2, 0) turned 90 degrees and the
      // object at (2, 3), the difference (0, 3) turned back gives (3, 0).
      Vec2 d = Rot({world_pose.x - bp.x, world_pose.y - bp.y}, -bp.rot * kDegToRad);
      p->pose = {d.x, d.y, world_pose.z, world_pose.rot - bp.rot, sx, sy, world_pose.sz};
      center = d + Rot(center, rel);
      angle = rel;
      p->body = p->rb->body_;
      p->ownBody = false;
    } else {
      p->pose = world_pose;
      b2BodyDef bd;
      bd.type = b2_staticBody;
      bd.position.Set(world_pose.x, world_pose.y);
      bd.angle = world_pose.rot * kDegToRad;
      p->body = world.CreateBody(&bd);
      p->ownBody = true;
    }
    float ax = std::abs(sx), ay = std::abs(sy);
    b2PolygonShape poly;
    b2CircleShape circle;
    b2Shape* shape = &poly;
    switch (c.shape) {
      case ShapeKind::Box:
        // SetAsBox takes half sizes: width 2 at scale 3 gives 3. A mirrored scale still gives a
        // positive size, while its sign has already moved the centre.
        poly.SetAsBox(std::max(kMinExtent, std::abs(c.size.x) * ax / 2),
                      std::max(kMinExtent, std::abs(c.size.y) * ay / 2), B(center), angle);
        if (c.isTrigger) poly.m_radius = 0;  // no skin: a trigger is exactly its size
        break;
      case ShapeKind::Circle:
        // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (1,
        // 3) gives 1.5.
        circle.m_radius = std::max(kMinExtent, std::abs(c.radius) * std::max(ax, ay));
        circle.m_p = B(center);
        shape = &circle;
        break;
      case ShapeKind::Capsule: {
        // Size is the full width and full height. For (1, 3) at scale 1 the radius is 0.5, and the
        // straight part reaches 1 above and below the centre.
        float r = std::max(kMinExtent, std::abs(c.size.x) * ax / 2);
        float half = std::max(0.f, std::abs(c.size.y) * ay / 2 - r);
        p->capCenter = center;
        p->capAngle = angle;
        p->capHalf = half;
        p->capRadius = r;
        if (half < kCapsuleCore) {
          circle.m_radius = r;
          circle.m_p = B(center);
          shape = &circle;
        } else {
          // A thin core rounded by the polygon radius: exact for overlaps and circles.
          float core = std::min(kCapsuleCore, r / 2);
          // With radius 0.5 and half length 1, the core box is 0.002 by 1.002 in half sizes and
          // its skin 0.498. Together they reach 0.5 sideways and 1.5 upwards, as the capsule does.
          poly.SetAsBox(core, half + core, B(center), angle);
          poly.m_radius = r - core;
        }
        break;
      }
    }
    b2FixtureDef fd;
    fd.shape = shape;
    fd.density = c.isTrigger ? 0.f : 1.f;
    fd.friction = kFriction;
    fd.restitution = 0;
    fd.isSensor = c.isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(p);
    UpdateZ(p, world_pose);
    // Box2D clones the shape, so the local ones above may go out of scope.
    p->fix = p->body->CreateFixture(&fd);
    p->needsBuild = false;
    p->lastChange = steps;
    if (p->rb) p->rb->needsMass_ = true;
    SetTreeMembership(p);
  }

  void UpdateZ(Proxy* p, const Pose& wp) {
    // The floor gives flat colliders some thickness. Without it, two of them at the same z would
    // fail the strict test in Meet.
    float half = std::max(5e-4f, std::abs(p->depth * wp.sz) / 2);
    p->zMin = wp.z - half;
    p->zMax = wp.z + half;
  }

  // The nearest switched-on body, starting at the object itself. Bodies that are off are passed
  // over, so a collider can belong to one higher up.
  static Rigidbody* FindOwner(GameObject* g) {
    for (; g; g = g->parent())
      if (auto* rb = g->GetComponent<Rigidbody>(); rb && rb->on_) return rb;
    return nullptr;
  }

  void SyncProxy(Proxy* p) {
    GameObject* go = p->col->gameObject();
    // Finding the owner climbs the parents and asks each for a component, so it is done only after
    // a sign that it may have changed.
    if (p->needsResolve || resolveAll || go->parent() != p->parentSeen) {
      p->parentSeen = go->parent();
      p->needsResolve = false;
      Rigidbody* rb = FindOwner(go);
      if (rb && !rb->body_) EnsureBody(*rb);
      if (rb != p->rb) {
        if (p->fix) DropFixture(p);
        p->rb = rb;
        p->needsBuild = true;
      }
    }
    const Collider& c = *p->col;
    // Sync has just read the pose of the body's own object, so it is used again here.
    Pose wp = (p->rb && p->rb->gameObject() == go) ? p->rb->pose_ : WorldPose(go);
    if (!Finite(wp)) {
      if (!p->warned)
        Log::Warning("physics: " + go->name + " has no valid place; its collider stays");
      // Keeps a collider with a lasting bad pose from filling the log at every step.
      p->warned = true;
      return;
    }
    // Position is missing here on purpose: a collider without a body is moved further down without
    // a new fixture.
    bool rebuild = p->needsBuild || c.shape != p->shape || !(c.size == p->size) ||
                   c.radius != p->radius || !(c.offset == p->offset) || c.isTrigger != p->trigger ||
                   !Near(wp.sx, p->pose.sx) || !Near(wp.sy, p->pose.sy);
    // On a child of the body the place is baked into the fixture, so a move relative to the body
    // needs a rebuild. Moving along with the body leaves these values equal.
    if (!rebuild && p->rb && p->rb->gameObject() != go) {
      const Pose& bp = p->rb->pose_;
      Vec2 d = Rot({wp.x - bp.x, wp.y - bp.y}, -bp.rot * kDegToRad);
      rebuild =
          !Near(d.x, p->pose.x) || !Near(d.y, p->pose.y) || !Near(wp.rot - bp.rot, p->pose.rot);
    }
    if (rebuild) {
      Build(p, wp);
      return;
    }
    if (!p->rb &&
        (!Near(wp.x, p->pose.x) || !Near(wp.y, p->pose.y) || !Near(wp.rot, p->pose.rot))) {
      p->body->SetTransform(b2Vec2(wp.x, wp.y), wp.rot * kDegToRad);
      p->pose.x = wp.x;
      p->pose.y = wp.y;
      p->pose.rot = wp.rot;
      p->moved = true;
    }
    int layer = go->layer;
    if (layer != p->layer || c.depth != p->depth || !Near(wp.z, p->pose.z) ||
        !Near(wp.sz, p->pose.sz)) {
      p->layer = layer;
      p->depth = c.depth;
      p->pose.z = wp.z;
      p->pose.sz = wp.sz;
      UpdateZ(p, wp);
      // Makes Box2D ask ShouldCollide again for pairs it already keeps. The moved flag does the
      // same for the pairs of OwnTests.
      p->fix->Refilter();
      p->moved = true;
    }
  }

  // Bodies come first, because SyncProxy reads their fresh poses. Masses come last, because
  // rebuilding fixtures marks bodies whose mass has to be worked out again.
  void Sync() {
    for (Rigidbody* rb : onBodies) {
      b2Body* b = EnsureBody(*rb);
      Pose pose = WorldPose(rb->gameObject());
      if (!Finite(pose)) {
        Log::Warning("physics: " + rb->gameObject()->name + " has no valid place; its body stays");
        GameObject* go = rb->gameObject();
        go->localPosition = {0, 0, rb->pose_.z};
        go->localEuler.z = 0;
        go->SetPosition({rb->syncX_, rb->syncY_, rb->pose_.z});
        go->SetRotationZ(rb->syncRot_);
        continue;
      }
      rb->pose_ = pose;
      // The sync values are the last pose exchanged with Box2D, so a difference means that
      // something else moved the object. The body jumps there and keeps its velocity, and
      // teleported_ has OwnTests look at its colliders.
      if (!Near(pose.x, rb->syncX_) || !Near(pose.y, rb->syncY_) || !Near(pose.rot, rb->syncRot_)) {
        b->SetTransform(b2Vec2(pose.x, pose.y), pose.rot * kDegToRad);
        rb->syncX_ = pose.x;
        rb->syncY_ = pose.y;
        rb->syncRot_ = pose.rot;
        rb->teleported_ = true;
      }
    }
    for (Proxy* p : onProxies) SyncProxy(p);
    resolveAll = false;
    for (Rigidbody* rb : onBodies)
      if (rb->needsMass_) ApplyMass(*rb);
  }

  // ---- proxies switching
  void InsertSorted(Proxy* p) {
    auto it = std::lower_bound(onProxies.begin(), onProxies.end(), p,
                               [](Proxy* a, Proxy* b) { return a->id < b->id; });
    onProxies.insert(it, p);
  }

  void SwitchOn(Proxy* p) {
    if (p->on) return;
    p->on = true;
    // Only marks the work. The owner is found and the fixture built at the next Sync.
    p->needsResolve = true;
    p->needsBuild = true;
    InsertSorted(p);
  }

  // Takes the collider out of the world, then tells the exits before returning. The keys are
  // gathered first, because behaviours called from here may change the pair map while it would be
  // walked.
  void SwitchOff(Proxy* p) {
    if (!p->on) return;
    p->on = false;
    std::erase(onProxies, p);
    DropFixture(p);
    p->rb = nullptr;
    // Every contact of the collider ends now, told at once.
    scratch.clear();
    for (auto& [k, pr] : pairs)
      if (pr.delivered && ((k >> 32) == p->id || (k & 0xffffffffu) == p->id)) {
        scratch.push_back(static_cast<uint32_t>(k >> 32));
        scratch.push_back(static_cast<uint32_t>(k & 0xffffffffu));
      }
    std::vector<uint64_t> ended;
    for (size_t i = 0; i < scratch.size(); i += 2)
      ended.push_back(PairKey(scratch[i], scratch[i + 1]));
    // The map has no useful order; sorting restores the order of ids.
    std::sort(ended.begin(), ended.end());
    for (uint64_t k : ended) {
      auto it = pairs.find(k);
      // Looked up again for each key, since an earlier notice in this loop may have ended the
      // pair.
      if (it == pairs.end() || !it->second.delivered) continue;
      it->second.delivered = false;
      --touching;
      changed.push_back(k);
      Pair copy = it->second;
      Notify(k, false, copy);
    }
  }

  // ---- triggers with a dynamic body: Box2D keeps the candidate pairs, the overlap is tested
  // where the step left the bodies.
  std::vector<uint64_t> sensorNow, sensorPrev;
  void SensorPass() {
    sensorNow.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
      b2Fixture* fa = c->GetFixtureA();
      b2Fixture* fb = c->GetFixtureB();
      if (!fa->IsSensor() && !fb->IsSensor()) continue;
      Proxy* a = P(fa);
      Proxy* b = P(fb);
      // The stored boxes are a cheap first test. Box2D keeps candidates whose enlarged boxes
      // overlap, and many of those do not touch.
      if (!Meet(*a, *b) || !b2TestOverlap(fa->GetAABB(0), fb->GetAABB(0))) continue;
      if (!Overlap(fa->GetShape(), fa->GetBody()->GetTransform(), fb->GetShape(),
                   fb->GetBody()->GetTransform()))
        continue;
      sensorNow.push_back(PairKey(a->id, b->id));
    }
    std::sort(sensorNow.begin(), sensorNow.end());
    sensorNow.erase(std::unique(sensorNow.begin(), sensorNow.end()), sensorNow.end());
    size_t i = 0, j = 0;
    // Walks two sorted lists together. With {3, 5} before and {5, 9} now, 3 ends, 5 is passed over
    // and 9 begins, so only changed pairs reach Evaluate.
    while (i < sensorNow.size() || j < sensorPrev.size()) {
      if (j == sensorPrev.size() || (i < sensorNow.size() && sensorNow[i] < sensorPrev[j])) {
        pairs[sensorNow[i]].sensor = true;
        changed.push_back(sensorNow[i++]);
      } else if (i == sensorNow.size() || sensorPrev[j] < sensorNow[i]) {
        // Uses find, as indexing would bring back a record that has been erased.
        if (auto it = pairs.find(sensorPrev[j]); it != pairs.end()) it->second.sensor = false;
        changed.push_back(sensorPrev[j++]);
      } else {
        ++i;
        ++j;
      }
    }
    sensorNow.swap(sensorPrev);
  }

  // ---- own overlap tests: static and kinematic colliders against triggers
  struct TreeQuery {
    Impl* self;
    Proxy* p;
    std::vector<uint32_t>* out;
    // Returning true goes on with the query. The cheap refusals come before the shape test; two
    // solid colliders are refused because kinematic and bodiless ones do not collide with each
    // other.
    bool QueryCallback(int32 id) {
      Proxy* q = static_cast<Proxy*>(self->tree.GetUserData(id));
      if (q == p || !q->on || !q->fix) return true;
      if (!p->trigger && !q->trigger) return true;
      if (p->rb && p->rb == q->rb) return true;
      if (!p->rb && !q->rb && Related(p->col->gameObject(), q->col->gameObject())) return true;
      if (!self->Meet(*p, *q)) return true;
      if (Overlap(p->fix->GetShape(), p->body->GetTransform(), q->fix->GetShape(),
                  q->body->GetTransform()))
        out->push_back(q->id);
      return true;
    }
  };

  std::vector<uint32_t> ownFound;
  // An overlap can begin or end only if one side moved or changed, so only those colliders are
  // tested. The tree is brought up to date for all of them first, so that each query sees the
  // others' final places.
  void OwnTests() {
    testList.clear();
    for (Proxy* p : onProxies) {
      if (p->treeId < 0) {
        p->moved = false;
        continue;
      }
      if (p->moved || (p->rb && (p->rb->movedInStep_ || p->rb->teleported_))) {
        tree.MoveProxy(p->treeId, p->fix->GetAABB(0), b2Vec2(0, 0));
        testList.push_back(p);
      }
      p->moved = false;
    }
    std::vector<uint32_t>& found = ownFound;  // kept between steps: no allocation a step
    for (Proxy* p : testList) {
      if (p->treeId < 0) continue;
      found.clear();
      TreeQuery q{this, p, &found};
      tree.Query(&q, p->fix->GetAABB(0));
      std::sort(found.begin(), found.end());
      // Partners missing from the sorted result have ended. The other side's list is corrected at
      // the same time, because that collider may not be tested in this step.
      for (uint32_t old : p->ownPartners)
        if (!std::binary_search(found.begin(), found.end(), old)) {
          uint64_t k = PairKey(p->id, old);
          if (auto it = pairs.find(k); it != pairs.end()) it->second.own = false;
          if (Proxy* q2 = ById(old)) std::erase(q2->ownPartners, p->id);
          changed.push_back(k);
        }
      for (uint32_t id : found)
        if (std::find(p->ownPartners.begin(), p->ownPartners.end(), id) == p->ownPartners.end()) {
          uint64_t k = PairKey(p->id, id);
          pairs[k].own = true;
          if (Proxy* q2 = ById(id)) q2->ownPartners.push_back(p->id);
          changed.push_back(k);
        }
      p->ownPartners = found;
    }
  }

  // ---- notices
  void Tell(Proxy* self_, Proxy* other, bool enter, bool trigger, Vec2 normal, Vec2 relVel) {
    GameObject* g = self_->col->gameObject();
    GameObject* rbObj = self_->rb ? self_->rb->gameObject() : nullptr;
    // Gathered first: a notice may add components or switch things on and off.
    Behaviour* local[16];
    std::vector<Behaviour*> more;
    size_t n = 0;
    // The body's object is added only when it differs from the collider's, so no behaviour is told
    // twice.
    for (GameObject* o : {g, rbObj != g ? rbObj : nullptr}) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      for (auto& c : o->components())
        if (c->IsBehaviour() && c->isActiveAndEnabled()) {
          auto* b = static_cast<Behaviour*>(c.get());
          if (n < std::size(local))
            local[n++] = b;
          else
            more.push_back(b);
        }
    }
    if (n == 0) return;
    Collider& oc = *other->col;
    // Normal and velocity reach collision calls only; trigger calls get just the other collider.
    Collision col{oc.gameObject(), &oc, normal, relVel};
    auto tell = [&](Behaviour* b) {
      if (trigger)
        enter ? b->OnTriggerEnter(oc) : b->OnTriggerExit(oc);
      else
        enter ? b->OnCollisionEnter(col) : b->OnCollisionExit(col);
    };
    for (size_t i = 0; i < n; ++i) tell(local[i]);
    for (Behaviour* b : more) tell(b);
  }

  // The upper half of the key holds the lower id, so the collider switched on first is told first.
  // If either is gone, neither side is told.
  void Notify(uint64_t k, bool enter, const Pair& pr) {
    Proxy* a = ById(static_cast<uint32_t>(k >> 32));
    Proxy* b = ById(static_cast<uint32_t>(k & 0xffffffffu));
    if (!a || !b) return;
    // The normal each side is given points from the other collider towards it.
    Tell(a, b, enter, pr.trigger, pr.normal * -1, pr.relVel);
    Tell(b, a, enter, pr.trigger, pr.normal, pr.relVel * -1);
  }

  // The entry and exit lists of Evaluate, kept between steps so that a step allocates nothing;
  // an Evaluate reached from a notice of another uses lists of its own.
  std::vector<uint64_t> evalExits, evalEnters;
  bool evaluating = false;

  void Evaluate() {
    changed.insert(changed.end(), deferred.begin(), deferred.end());
    deferred.clear();
    // Sorting puts notices in order of ids, and a pair changed several times in one step is looked
    // at once.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::vector<uint64_t> ownExits, ownEnters;
    const bool outer = !evaluating;
    std::vector<uint64_t>& exits = outer ? evalExits : ownExits;
    std::vector<uint64_t>& enters = outer ? evalEnters : ownEnters;
    exits.clear();
    enters.clear();
    evaluating = true;
    for (uint64_t k : changed) {
      auto it = pairs.find(k);
      if (it == pairs.end()) continue;
      Pair& pr = it->second;
      Proxy* a = ById(static_cast<uint32_t>(k >> 32));
      Proxy* b = ById(static_cast<uint32_t>(k & 0xffffffffu));
      bool alive = a && b && a->on && b->on;
      bool now = alive && (pr.b2count > 0 || pr.sensor || pr.own);
      if (now != pr.delivered) {
        // A fixture re-made at step 10 loses its contacts for a moment. Its exits are put off
        // while the count is 10, 11 or 12 and told at 13. If the contact is found again before
        // that, nothing is told at all.
        if (!now && alive && steps - std::max(a->lastChange, b->lastChange) < kRebuildGrace) {
          deferred.push_back(k);  // a re-made fixture: wait for Box2D to find it again
          continue;
        }
        (now ? enters : exits).push_back(k);
      } else if (!now && pr.b2count <= 0 && !pr.sensor && !pr.own) {
        pairs.erase(it);
      }
    }
    changed.clear();
    for (uint64_t k : exits) {
      auto it = pairs.find(k);
      if (it == pairs.end() || !it->second.delivered) continue;
      it->second.delivered = false;
      --touching;
      // Queued once more so that the next Evaluate can erase the finished record.
      changed.push_back(k);
      Pair copy = it->second;
      Notify(k, false, copy);
    }
    for (uint64_t k : enters) {
      auto it = pairs.find(k);
      if (it == pairs.end() || it->second.delivered) continue;
      Proxy* a = ById(static_cast<uint32_t>(k >> 32));
      Proxy* b = ById(static_cast<uint32_t>(k & 0xffffffffu));
      const Pair& q = it->second;
      // A behaviour told earlier in this run may have switched a collider off or ended the
      // overlap, so the entry is checked again.
      if (!a || !b || !a->on || !b->on || (q.b2count <= 0 && !q.sensor && !q.own)) continue;
      // Set before the notice: if the behaviour switches the collider off from inside it,
      // SwitchOff finds the pair as told and sends the matching exit.
      it->second.delivered = true;
      // Fixed at entry, so the exit comes through the same kind of call even if the collider's
      // trigger flag has changed.
      it->second.trigger = a->trigger || b->trigger;
      ++touching;
      // A copy, because a notice may add or erase pairs while it is being told.
      Pair copy = it->second;
      Notify(k, true, copy);
    }
    if (outer) evaluating = false;
  }

  // ---- the step
  void Step(float dt) {
    Sync();
    for (Rigidbody* rb : onBodies) {
      b2Body* b = rb->body_;
      if (rb->hasMoveTarget_) {
        rb->hasMoveTarget_ = false;
        if (rb->kinematic_) {
          rb->savedVelocity_ = V(b->GetLinearVelocity());
          rb->restoreVelocity_ = true;
          // The speed that covers the distance in exactly one step: from 1 to 3 in 0.02 s is 100
          // units per second. A kinematic body moved this way pushes what it meets. Other bodies
          // are simply placed at the target.
          b->SetLinearVelocity(B((rb->moveTarget_ - V(b->GetPosition())) / dt));
        } else {
          b->SetTransform(B(rb->moveTarget_), b->GetAngle());
        }
      }
      if (rb->hasMoveRotation_) {
        rb->hasMoveRotation_ = false;
        if (rb->kinematic_) {
          // If a position move was set up just above, the current velocity is already the
          // temporary one and must not replace the saved one.
          if (!rb->restoreVelocity_) rb->savedVelocity_ = V(b->GetLinearVelocity());
          rb->savedAngular_ = b->GetAngularVelocity();
          rb->restoreVelocity_ = true;
          b->SetAngularVelocity((rb->moveRotation_ * kDegToRad - b->GetAngle()) / dt);
        } else {
          b->SetTransform(b->GetPosition(), rb->moveRotation_ * kDegToRad);
        }
      }
      b2Vec2 pos = b->GetPosition();
      // The place before the step: frozen axes return to it, and a body still there afterwards is
      // not written back.
      rb->preX_ = pos.x;
      rb->preY_ = pos.y;
      rb->preAngle_ = b->GetAngle();
      // Frozen axes enter the step without speed. Contacts may still push them, so position and
      // speed are put right again afterwards.
      if (rb->constraints_ & (kFreezePositionX | kFreezePositionY)) {
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->constraints_ & kFreezePositionX) v.x = 0;
        if (rb->constraints_ & kFreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
      }
    }
    world.Step(dt, 8, 3);
    ++steps;
    for (Rigidbody* rb : onBodies) {
      b2Body* b = rb->body_;
      b2Vec2 pos = b->GetPosition();
      float angle = b->GetAngle();
      if (rb->constraints_ & (kFreezePositionX | kFreezePositionY)) {
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->constraints_ & kFreezePositionX) {
          pos.x = rb->preX_;
          v.x = 0;
        }
        if (rb->constraints_ & kFreezePositionY) {
          pos.y = rb->preY_;
          v.y = 0;
        }
        b->SetTransform(pos, angle);
        b->SetLinearVelocity(v);
      }
      if (rb->restoreVelocity_) {
        rb->restoreVelocity_ = false;
        b->SetLinearVelocity(B(rb->savedVelocity_));
        b->SetAngularVelocity(rb->savedAngular_);
        rb->savedAngular_ = 0;
      }
      // Compared exactly: a body that did not move leaves its object untouched, so no rounding
      // builds up in its transform.
      bool movedPos = pos.x != rb->preX_ || pos.y != rb->preY_;
      bool turned = angle != rb->preAngle_;
      rb->movedInStep_ = movedPos || turned;
      if (!rb->movedInStep_) continue;
      GameObject* go = rb->gameObject();
      if (!go->parent()) {
        go->localPosition.x = pos.x;
        go->localPosition.y = pos.y;
        if (turned) go->localEuler.z = angle / kDegToRad;
      } else {
        go->SetPosition({pos.x, pos.y, rb->pose_.z});
        if (turned) go->SetRotationZ(angle / kDegToRad);
      }
      // Notes what was just written, so that the next Sync sees no outside move. The angle is
      // updated only after a turn, which spares it the trip from degrees to radians and back.
      rb->syncX_ = pos.x;
      rb->syncY_ = pos.y;
      if (turned) rb->syncRot_ = angle / kDegToRad;
    }
    // Runs after the write-back, so behaviours see the objects where the step left them. The moved
    // flags are cleared only once OwnTests has used them, and Evaluate comes last because it needs
    // all three sources.
    SensorPass();
    OwnTests();
    for (Rigidbody* rb : onBodies) rb->movedInStep_ = rb->teleported_ = false;
    Evaluate();
  }
};

// ---------------------------------------------------------------- the system

PhysicsSystem::PhysicsSystem(Engine& e) : impl_(std::make_unique<Impl>(e)) {}

PhysicsSystem::~PhysicsSystem() {
  // Objects normally go first; whatever is left loses its body with the world.
  for (Rigidbody* rb : impl_->onBodies) rb->body_ = nullptr;
  for (auto& [c, p] : impl_->byCollider) p->fix = nullptr;
}

PhysicsSystem* PhysicsSystem::Of(Engine& e) {
  return e.GetSystem<PhysicsSystem>();
}

// Takes in bodies and colliders that were switched on before the system existed. One that is
// already in is left as it is, because the switch functions ignore a repeated state.
void PhysicsSystem::AdoptExisting() {
  for (auto& o : impl_->engine.objects()) {
    for (auto& c : o->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) BodySwitched(*rb, true);
    }
  }
  for (Collider* c : impl_->engine.colliders)
    if (c->isActiveAndEnabled()) ColliderSwitched(*c, true);
}

void PhysicsSystem::OnFixedStep(float dt) {
  impl_->Step(dt);
}

void PhysicsSystem::ColliderSwitched(Collider& c, bool on) {
  auto found = impl_->byCollider.find(&c);
  // Switching off a collider that was never on makes no proxy.
  if (found == impl_->byCollider.end() && !on) return;
  auto& slot = impl_->byCollider[&c];
  if (!slot) {
    slot = std::make_unique<Proxy>();
    slot->col = &c;
    slot->id = impl_->nextId++;
    impl_->byId[slot->id] = slot.get();
  }
  if (on)
    impl_->SwitchOn(slot.get());
  else
    impl_->SwitchOff(slot.get());
}

void PhysicsSystem::ColliderRemoved(Collider& c) {
  auto it = impl_->byCollider.find(&c);
  if (it == impl_->byCollider.end()) return;
  Proxy* p = it->second.get();
  // Must come before the proxy is erased, because Notify finds both sides by id.
  impl_->SwitchOff(p);
  // The remaining records are queued. With the id gone, Evaluate sees the pair as no longer alive
  // and can drop it.
  for (auto& [k, pr] : impl_->pairs)
    if ((k >> 32) == p->id || (k & 0xffffffffu) == p->id) impl_->changed.push_back(k);
  impl_->byId.erase(p->id);
  impl_->byCollider.erase(it);
}

void PhysicsSystem::BodySwitched(Rigidbody& rb, bool on) {
  Impl& m = *impl_;
  // Given once and kept, so bodies are stepped in the same order after going off and on.
  if (rb.serial_ == 0) rb.serial_ = m.nextSerial++;
  if (on == rb.on_) return;
  rb.on_ = on;
  m.resolveAll = true;
  if (on) {
    auto it = std::lower_bound(m.onBodies.begin(), m.onBodies.end(), &rb,
                               [](Rigidbody* a, Rigidbody* b) { return a->serial_ < b->serial_; });
    m.onBodies.insert(it, &rb);
    m.EnsureBody(rb);
    return;
  }
  std::erase(m.onBodies, &rb);
  for (Proxy* p : m.onProxies)
    if (p->rb == &rb) {
      // Fixtures go before the body, since destroying the body would free them and leave the
      // proxies with dangling pointers. At the next Sync these colliders look for another owner or
      // become static.
      m.DropFixture(p);
      p->rb = nullptr;
      p->needsResolve = true;
    }
  if (rb.body_) {
    // Kept so that EnsureBody can give the velocities back when the body is switched on again.
    rb.velocity_ = V(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() / kDegToRad;
    m.world.DestroyBody(rb.body_);
    rb.body_ = nullptr;
  }
}

void PhysicsSystem::BodyRemoved(Rigidbody& rb) {
  BodySwitched(rb, false);
}

b2Body* PhysicsSystem::EnsureBody(Rigidbody& rb) {
  return impl_->EnsureBody(rb);
}

void PhysicsSystem::BodySettingsChanged(Rigidbody& rb, bool typeChanged) {
  b2Body* b = rb.body_;
  if (!b) return;
  if (typeChanged) {
    b2BodyType t = rb.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    if (b->GetType() != t) {
      if (rb.kinematic_) {
        // Nothing slows a kinematic body, so speed left from its dynamic time would carry it on
        // for ever.
        b->SetLinearVelocity(b2Vec2(0, 0));
        b->SetAngularVelocity(0);
      }
      b->SetType(t);
      for (Proxy* p : impl_->onProxies)
        if (p->rb == &rb && p->fix) {
          // Changing the type makes Box2D drop the body's contacts. This starts the grace time, so
          // that pairs which are found again tell no exit and entry.
          p->lastChange = impl_->steps;
          impl_->SetTreeMembership(p);
        }
    }
  }
  b->SetGravityScale(rb.gravityScale_);
  b->SetLinearDamping(rb.drag_);
  b->SetAngularDamping(rb.angularDrag_);
  if (b->IsFixedRotation() != rb.freezeRotation()) b->SetFixedRotation(rb.freezeRotation());
  // Changing the type or the fixed rotation makes Box2D work the mass out from the fixtures again,
  // so the wanted mass is set last.
  impl_->ApplyMass(rb);
}

Vec2 PhysicsSystem::gravity() const {
  return V(impl_->world.GetGravity());
}

void PhysicsSystem::SetGravity(Vec2 g) {
  impl_->world.SetGravity(B(g));
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  unsigned ua = static_cast<unsigned>(a) & 31, ub = static_cast<unsigned>(b) & 31;
  if (ignore) {
    // Layers 2 and 3, for example, lose bit 3 in row 2 and bit 2 in row 3, so Meet gives the same
    // answer either way round.
    impl_->masks[ua] &= ~(1u << ub);
    impl_->masks[ub] &= ~(1u << ua);
  } else {
    impl_->masks[ua] |= 1u << ub;
    impl_->masks[ub] |= 1u << ua;
  }
  for (Proxy* p : impl_->onProxies)
    if (p->fix) {
      p->fix->Refilter();
      p->moved = true;
    }
}

bool PhysicsSystem::LayersMeet(int a, int b) const {
  return (impl_->masks[static_cast<unsigned>(a) & 31] >> (static_cast<unsigned>(b) & 31)) & 1;
}

void PhysicsSystem::Sync() {
  impl_->Sync();
}

long PhysicsSystem::stepCount() const {
  return impl_->steps;
}

int PhysicsSystem::touchingPairs() const {
  return impl_->touching;
}

b2World& PhysicsSystem::world() {
  return impl_->world;
}

// ---------------------------------------------------------------- queries

namespace {

// A ray against a capsule given in its body's frame; t along the unit direction.
bool RayCapsule(const Proxy& p, const b2Transform& xf, Vec2 origin, Vec2 dir, float maxDist,
                float& t, Vec2& normal) {
  Vec2 lo = V(b2MulT(xf, B(origin)));
  Vec2 ld = V(b2MulT(xf.q, B(dir)));
  // Turns the ray into a frame centred on the capsule with its straight part along y, where the
  // sides are the lines x = -r and x = r.
  Vec2 q = Rot(lo - p.capCenter, -p.capAngle);
  Vec2 d = Rot(ld, -p.capAngle);
  float r = p.capRadius, h = p.capHalf;
  float dy0 = std::max(0.f, std::abs(q.y) - h);
  // dy0 is how far the start lies beyond the straight part, so this is the squared distance to the
  // capsule's middle segment.
  if (q.x * q.x + dy0 * dy0 <= r * r) return false;  // starts inside
  float best = maxDist;
  bool hit = false;
  Vec2 n;
  for (float sx : {-1.f, 1.f}) {
    if (d.x * sx >= 0) continue;  // only faces the ray enters
    // With r = 0.5, a ray from (-3, 0) along (1, 0) meets the left side at (-0.5 + 3) / 1 = 2.5. A
    // hit counts only within the straight part.
    float tt = (sx * r - q.x) / d.x;
    float y = q.y + tt * d.y;
    if (tt >= 0 && tt <= best && std::abs(y) <= h) {
      best = tt;
      n = {sx, 0};
      hit = true;
    }
  }
  for (float cy : {-h, h}) {
    Vec2 m{q.x, q.y - cy};
    float b = m.x * d.x + m.y * d.y, c = m.x * m.x + m.y * m.y - r * r;
    // Skips an end circle the ray starts in or is not heading towards. What is left solves t*t +
    // 2*b*t + c = 0, whose smaller root is the point of entry.
    if (c <= 0 || b >= 0) continue;
    float disc = b * b - c;
    if (disc < 0) continue;
    float tt = -b - std::sqrt(disc);
    if (tt >= 0 && tt <= best) {
      best = tt;
      n = (m + d * tt) / r;
      hit = true;
    }
  }
  if (!hit) return false;
  t = best;
  normal = V(b2Mul(xf.q, B(Rot(n, p.capAngle))));
  return true;
}

struct AabbCollect : public b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

}  // namespace

std::vector<RaycastHit> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                                  bool hitTriggers) {
  std::vector<RaycastHit> out;
  float len = direction.Length();
  // Written as a negation so that a NaN distance is refused too.
  if (len <= 0 || !(maxDistance > 0)) return out;
  Sync();
  Vec2 d = direction / len;
  Vec2 end = origin + d * maxDistance;
  // The box around the whole ray only picks candidates; each is then tested exactly.
  b2AABB box;
  box.lowerBound.Set(std::min(origin.x, end.x), std::min(origin.y, end.y));
  box.upperBound.Set(std::max(origin.x, end.x), std::max(origin.y, end.y));
  AabbCollect cb;
  impl_->world.QueryAABB(&cb, box);
  std::vector<std::pair<uint32_t, RaycastHit>> hits;
  for (b2Fixture* f : cb.found) {
    Proxy* p = P(f);
    if (!p->on || (p->trigger && !hitTriggers)) continue;
    RaycastHit h;
    h.collider = p->col;
    // Box2D's polygon ray cast ignores the skin, so it would hit just the thin core. A capsule
    // short enough to have been built as a circle takes the ordinary way.
    if (p->shape == ShapeKind::Capsule && f->GetShape()->GetType() == b2Shape::e_polygon) {
      float t;
      Vec2 n;
      if (!RayCapsule(*p, f->GetBody()->GetTransform(), origin, d, maxDistance, t, n)) continue;
      h.distance = t;
      h.normal = n;
    } else {
      b2RayCastInput in;
      in.p1 = B(origin);
      in.p2 = B(end);
      in.maxFraction = 1;
      b2RayCastOutput ro;
      if (!f->RayCast(&ro, in, 0)) continue;
      h.distance = ro.fraction * maxDistance;
      h.normal = V(ro.normal);
    }
    h.point = origin + d * h.distance;
    hits.push_back({p->id, h});
  }
  // Equal distances are settled by id, because the order in which the query reports fixtures is
  // not fixed.
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                  : a.first < b.first;
  });
  for (auto& [id, h] : hits) out.push_back(h);
  return out;
}

std::vector<Collider*> PhysicsSystem::OverlapPointAll(Vec2 point, bool hitTriggers) {
  Sync();
  b2AABB box;
  // A tiny box around the point finds the candidates; ContainsPoint decides.
  box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
  AabbCollect cb;
  impl_->world.QueryAABB(&cb, box);
  std::vector<std::pair<uint32_t, Collider*>> found;
  for (b2Fixture* f : cb.found) {
    Proxy* p = P(f);
    if (!p->on || (p->trigger && !hitTriggers)) continue;
    if (p->col->ContainsPoint(point)) found.push_back({p->id, p->col});
  }
  // Ids are unique, so the pointers in the pairs never decide the order.
  std::sort(found.begin(), found.end());
  std::vector<Collider*> out;
  for (auto& [id, c] : found) out.push_back(c);
  return out;
}

std::vector<Collider*> PhysicsSystem::OverlapCircleAll(Vec2 center, float radius,
                                                       bool hitTriggers) {
  Sync();
  b2CircleShape circle;
  circle.m_radius = std::max(kMinExtent, radius);
  b2Transform at(B(center), b2Rot(0));
  b2AABB box;
  circle.ComputeAABB(&box, at, 0);
  AabbCollect cb;
  impl_->world.QueryAABB(&cb, box);
  std::vector<std::pair<uint32_t, Collider*>> found;
  for (b2Fixture* f : cb.found) {
    Proxy* p = P(f);
    if (!p->on || (p->trigger && !hitTriggers)) continue;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
      found.push_back({p->id, p->col});
  }
  std::sort(found.begin(), found.end());
  std::vector<Collider*> out;
  for (auto& [id, c] : found) out.push_back(c);
  return out;
}

// ---------------------------------------------------------------- Physics functions

namespace {
PhysicsSystem* Current() {
  Engine* e = Engine::TryGet();
  return e ? e->GetSystem<PhysicsSystem>() : nullptr;
}
}  // namespace

void InstallPhysicsSystem(Engine& e) {
  // A second call changes nothing, so the engine keeps one physics system.
  if (e.GetSystem<PhysicsSystem>()) return;
  e.AddSystem(std::make_unique<PhysicsSystem>(e));
  e.GetSystem<PhysicsSystem>()->AdoptExisting();
}

namespace Physics {

Vec3 gravity() {
  PhysicsSystem* s = Current();
  // With no system running this gives the same gravity a new world starts with.
  return s ? Vec3(s->gravity()) : Vec3(0, -9.81f, 0);
}

void SetGravity(Vec3 g) {
  if (PhysicsSystem* s = Current()) s->SetGravity(g.xy());
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsSystem* s = Current()) s->IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
  PhysicsSystem* s = Current();
  return s ? !s->LayersMeet(a, b) : false;
}

bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, RaycastHit* hit, bool hitTriggers) {
  PhysicsSystem* s = Current();
  if (!s) return false;
  auto hits = s->RaycastAll(origin, direction, maxDistance, hitTriggers);
  if (hits.empty()) return false;
  // The list is sorted nearest first. On a miss the caller's hit is left unchanged.
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                   bool hitTriggers) {
  PhysicsSystem* s = Current();
  return s ? s->RaycastAll(origin, direction, maxDistance, hitTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> OverlapPointAll(Vec2 point, bool hitTriggers) {
  PhysicsSystem* s = Current();
  return s ? s->OverlapPointAll(point, hitTriggers) : std::vector<Collider*>{};
}

Collider* OverlapPoint(Vec2 point, bool hitTriggers) {
  auto all = OverlapPointAll(point, hitTriggers);
  // Where several colliders contain the point, the one with the lowest id wins.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, bool hitTriggers) {
  PhysicsSystem* s = Current();
  return s ? s->OverlapCircleAll(center, radius, hitTriggers) : std::vector<Collider*>{};
}

}  // namespace Physics
}  // namespace vurble
