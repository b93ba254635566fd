#pragma once
// Animation clips and the clip player (Animation): play a named clip at a speed (negative plays
// backwards) from a normalised time. Clips key local position, scale, rotation, alpha, colour,
// active state and sprite swaps of the object and its children, and may call an operation of
// the object's behaviours by name at a time (an animation event, sent like SendMessage).
// Clips are data: text files under assets/ (format in assets/ANIMATION.md), sampled on game
// time after Update (a paused game, time scale 0, stands still).
//
//   auto* a = go->AddComponent<Animation>();
//   a->AddClipsFrom("anim/dugme.anim");            // every clip of the file
//   a->Play("dugmeAnimacijaKlik", 2);               // speed 2 from the start
//   a->Play("dugmeAnimacijaKlik", -1, 1);           // backwards from the end
//   a->State("dugmeIdle")->speed = 0.5f;            // per-clip state, as legacy players have
//
// Play(name) of a clip that is already playing lets it go on; otherwise it starts from the
// start (speed >= 0) or the end (speed < 0). A clip that plays once holds its last pose and
// stops. An unknown clip name is logged, not fatal.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace vurble {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

// What a curve drives (on the object at `path` below the animated object; "" is itself).
enum class AnimProperty {
  PositionX,
  PositionY,
  PositionZ,  // local position
  ScaleX,
  ScaleY,
  ScaleZ,    // local scale
  Rotation,  // local rotation about z, degrees
  Alpha,     // colour alpha of its SpriteRenderer / TextRenderer
  ColorR,
  ColorG,
  ColorB,  // colour of its SpriteRenderer / TextRenderer
  Active,  // SetActive(value >= 0.5), stepped
  Sprite,  // SpriteRenderer::sprite, stepped (string keys)
};

struct AnimCurve {
  std::string path;
  AnimProperty property = AnimProperty::PositionX;
  enum class Ease { Linear, Smooth, Step } ease = Ease::Linear;
  std::vector<float> times;          // seconds, ascending
  std::vector<float> values;         // numeric keys
  std::vector<std::string> strings;  // sprite keys
  float Evaluate(float t) const;
  const std::string& EvaluateString(float t) const;
};

struct AnimEvent {
  float time = 0;
  std::string operation;
  std::string argument;  // sent as text; empty with hasArgument false: no argument
  bool hasArgument = false;
};

// One sampled value of a pose.
struct PoseValue {
  std::string path;
  AnimProperty property;
  float value = 0;
  std::string text;
  float weight = 1;
};
using Pose = std::vector<PoseValue>;

class AnimationClip {
 public:
  std::string name;
  float length = 1;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimCurve> curves;
  std::vector<AnimEvent> events;  // ascending time

  // Appends every curve's value at clip time t (already wrapped into [0, length]).
  void SampleInto(Pose& pose, float t, float weight = 1) const;
  // The pose of this clip alone at t (weight 1), written over `pose` in place.
  void SampleOnly(Pose& pose, float t) const;
  // Writes a pose onto the object and its children.
  static void Apply(GameObject* root, const Pose& pose);
  // Clip time for a running time under the wrap mode (the pose to show).
  float WrapTime(float time) const;
};

// The clips of a file under assets/, parsed once and cached. Errors are logged with file and
// line; a bad line is skipped, the rest loads.
std::vector<std::shared_ptr<const AnimationClip>> LoadClipFile(const std::string& assetPath);
// Parses clip text (the same format); `source` names it in log lines.
std::vector<std::shared_ptr<const AnimationClip>> ParseClips(const std::string& text,
                                                             const std::string& source);

// The playing state of one clip in a player.
struct AnimationState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float time = 0;  // seconds, running (not wrapped)
  float speed = 1;
  WrapMode wrapMode = WrapMode::Once;
  bool playing = false;
  float length() const { return clip ? clip->length : 0; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  void SetNormalizedTime(float n) { time = n * length(); }
};

class Animation : public Component {
 public:
  VURBLE_COMPONENT(Animation)
  Animation();
  ~Animation() override;

  std::string clip;                // default clip, played by Play() and on enable
  bool playAutomatically = false;  // play `clip` when the object becomes active

  void AddClip(std::shared_ptr<const AnimationClip> c, std::string name = "");
  bool AddClipsFrom(const std::string& assetPath);
  bool HasClip(std::string_view name) const;
  AnimationState* State(std::string_view name);  // null if there is no such clip
  int clipCount() const { return static_cast<int>(states_.size()); }

  bool Play();  // the default clip
  bool Play(std::string_view name);
  // Play at a speed from a normalised time (NaN: from the start, or the end when backwards).
  bool Play(std::string_view name, float speed, float normalizedTime = NAN);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  const std::string& playingClip() const { return current_; }

  // Applies the current state's pose now (the system does this every frame).
  void Sample();
  // Advances time by dt, fires crossed events, applies the pose. Called by the animation
  // system after Update.
  void Step(float dt);

  void OnActiveAndEnabledChanged(bool now) override;
  void DumpInfo(std::string& out) const override;

 private:
  std::map<std::string, AnimationState, std::less<>> states_;
  std::string current_;
  bool firstStep_ = false;
  Pose pose_;  // scratch of Sample
};

}  // namespace vurble
