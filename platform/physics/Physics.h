#pragma once
// The physics world of the running engine: gravity, which layers meet, ray casts and point
// queries. One 2-D world in the plane z = 0 serves the scenes that speak of "2D" and of "3D"
// physics alike.
//
// Who meets whom:
//  - a dynamic body meets everything (solid colliders push each other, triggers report);
//  - kinematic bodies and colliders without a body meet triggers (so objects moved by their
//    transform, by animation or code, still find the triggers they pass), but do not collide;
//  - the colliders of one body, or of one object and its children without a body, never meet;
//  - two colliders meet only when their z extents overlap (each spans `depth` times its
//    object's z scale around its z), so screen controls in front of the play plane stay out;
//  - layers can be kept apart with IgnoreLayerCollision; layer kUiLayer meets nothing.
//
// Notices go, after each fixed step, to the enabled behaviours of both objects (and of the
// object carrying the body, when a collider sits on a child of it): OnTriggerEnter /
// OnTriggerExit when a trigger is involved, OnCollisionEnter / OnCollisionExit otherwise (no
// OnTriggerStay). They see the objects where that step left them. Each entry is told once;
// exits come before entries, pairs in the order their colliders were first switched on, and the
// earlier collider's side first. A collider switched off (or its object deactivated or
// destroyed) ends its contacts at once, telling the exits there and then.
//
// Screen controls shown over a game (buttons, pause and end panels) belong on kUiLayer, or in
// front of the play plane in z: a collider there that moves over a trigger would report it.
#include <string>
#include <vector>

#include "platform/core/Collider.h"
#include "platform/core/Math.h"

namespace vurble {

class Engine;

// Object layer of screen controls (buttons, panels): never meets anything in the world.
inline constexpr int kUiLayer = 5;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

namespace Physics {

// World gravity in units per second per second; (0, -9.81) until a scene sets it. It stays
// as set across scene loads.
Vec3 gravity();
void SetGravity(Vec3 g);

// Layers that never meet (symmetric). Layers are 0..31.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

// The first collider along the ray (direction need not be normalised) within maxDistance.
// Rays that start inside a collider do not hit it.
bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, RaycastHit* hit = nullptr,
             bool hitTriggers = true);
// Every collider along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                   bool hitTriggers = true);
// The active colliders containing the point, in creation order.
std::vector<Collider*> OverlapPointAll(Vec2 point, bool hitTriggers = true);
Collider* OverlapPoint(Vec2 point, bool hitTriggers = true);
// The active colliders overlapping a circle, in creation order.
std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, bool hitTriggers = true);

}  // namespace Physics

// Adds the physics system to the engine (the runner does this once at start-up).
void InstallPhysicsSystem(Engine& e);

}  // namespace vurble
