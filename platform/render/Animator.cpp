/*
 * Runs a state machine per object that picks a clip or a blend of clips and writes its pose to the
 * object and its children. StepAllAnimators walks a shared registry that each Animator joins on
 * construction. Step then advances the time, sends the events it crossed, takes at most one
 * transition and applies the pose. Setters write parameters into one map of floats, which the
 * transition conditions and blends read in the next Step. SetController must succeed first,
 * directly or through Load, because without a controller Step does nothing and the setters only
 * log.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/AnimFile.h"

namespace vurble {

// A blend state lasts as long as its longest clip. With no clips at all it counts as 1 second, so
// normalised time still advances and exit times can be reached.
float AnimStateDef::length() const {
  if (clip) return clip->length;
  float len = 0;
  for (auto& b : blend)
    if (b.clip) len = std::max(len, b.clip->length);
  return len > 0 ? len : 1;
}

const AnimStateDef* AnimatorController::FindState(std::string_view n) const {
  for (auto& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

const AnimParam* AnimatorController::FindParam(std::string_view n) const {
  for (auto& p : params)
    if (p.name == n) return &p;
  return nullptr;
}

std::shared_ptr<const AnimatorController> LoadController(const std::string& assetPath,
                                                         const std::string& name) {
  const auto& parsed = animfile::Load(assetPath);
  for (auto& c : parsed.controllers)
    if (name.empty() || c->name == name) return c;
  Log::Error("animation file " + assetPath + " has no controller" +
             (name.empty() ? std::string() : " named " + name));
  return nullptr;
}

// Unlike LoadController, this owns its parse result; the returned shared pointer keeps the
// controller alive after that result goes out of scope.
std::shared_ptr<const AnimatorController> ParseController(const std::string& text,
                                                          const std::string& source,
                                                          const std::string& name) {
  auto parsed = animfile::Parse(text, source);
  for (auto& c : parsed.controllers)
    if (name.empty() || c->name == name) return c;
  Log::Error("animation text " + source + " has no controller" +
             (name.empty() ? std::string() : " named " + name));
  return nullptr;
}

namespace {
std::vector<Animator*>& Animators() {
  static std::vector<Animator*> a;
  return a;
}

// A looping state ignores the clip's wrap mode. fmod keeps the sign of t, so backwards play needs
// the correction: t = -0.25 in a 1 second clip gives -0.25 + 1 = 0.75.
float WrapFor(const AnimStateDef& s, const AnimationClip& c, float t) {
  if (c.length <= 0) return 0;
  if (s.loop) {
    float m = std::fmod(t, c.length);
    return m < 0 ? m + c.length : m;
  }
  return c.WrapTime(t);
}
}  // namespace

Animator::Animator() {
  Animators().push_back(this);
}
// The slot is nulled, not erased, because an event sent during StepAllAnimators may destroy an
// animator, and erasing would shift the entries that loop is indexing.
Animator::~Animator() {
  auto& a = Animators();
  std::replace(a.begin(), a.end(), this, static_cast<Animator*>(nullptr));
}

bool Animator::Load(const std::string& assetPath, const std::string& controllerName) {
  auto c = LoadController(assetPath, controllerName);
  if (!c) return false;
  SetController(std::move(c));
  return true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  Rebind();
}

// Values set earlier are dropped. Clearing entered_ makes the next Step enter the default state,
// which also sends that clip's events at time 0.
void Animator::Rebind() {
  values_.clear();
  state_.clear();
  time_ = 0;
  entered_ = false;
  if (!controller_) return;
  for (auto& p : controller_->params) values_[p.name] = p.defaultValue;
  state_ = controller_->defaultState;
}

// Guards the setters only. Getters return 0 for an unknown name without logging.
bool Animator::CheckParam(std::string_view name, const char* op) const {
  if (controller_ && controller_->FindParam(name)) return true;
  Log::Warning("Animator on " + (gameObject() ? gameObject()->name : std::string("?")) + ": " + op +
               " of unknown parameter \"" + std::string(name) + "\"");
  return false;
}

void Animator::SetTrigger(std::string_view name) {
  if (!CheckParam(name, "SetTrigger")) return;
  values_[std::string(name)] = 1;
  lastTrigger_ = name;
}
void Animator::ResetTrigger(std::string_view name) {
  if (CheckParam(name, "ResetTrigger")) values_[std::string(name)] = 0;
}
void Animator::SetBool(std::string_view name, bool v) {
  if (CheckParam(name, "SetBool")) values_[std::string(name)] = v ? 1.f : 0.f;
}
void Animator::SetFloat(std::string_view name, float v) {
  if (CheckParam(name, "SetFloat")) values_[std::string(name)] = v;
}
void Animator::SetInteger(std::string_view name, int v) {
  if (CheckParam(name, "SetInteger")) values_[std::string(name)] = static_cast<float>(v);
}
bool Animator::GetBool(std::string_view name) const {
  return GetFloat(name) >= 0.5f;
}
float Animator::GetFloat(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}
// Rounds to the nearest whole number, so a parameter set to 1.6 as a float reads as 2.
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(std::lround(GetFloat(name)));
}
bool Animator::IsTriggerSet(std::string_view name) const {
  return GetFloat(name) >= 0.5f;
}

// Jumps at once, without looking at transitions or conditions, and restarts the state even if it
// is already current.
void Animator::Play(std::string_view state, float normalizedTime) {
  if (!controller_ || !controller_->FindState(state)) {
    Log::Warning("Animator on " + (gameObject() ? gameObject()->name : std::string("?")) +
                 ": no state \"" + std::string(state) + "\"");
    return;
  }
  Enter(std::string(state), normalizedTime);
}

float Animator::normalizedTime() const {
  const AnimStateDef* s = controller_ ? controller_->FindState(state_) : nullptr;
  if (!s) return 0;
  float len = s->length();
  return len > 0 ? time_ / len : 0;
}

// Step passes state_ itself here, which makes the assignment below a harmless self-assignment.
// Only plain clip states send events on entry; a blend state does not.
void Animator::Enter(const std::string& state, float normalizedTime) {
  const AnimStateDef* s = controller_->FindState(state);
  state_ = state;
  time_ = s ? normalizedTime * s->length() : 0;
  entered_ = true;
  if (s && s->clip) Fire(time_, time_);  // events at the very start
}

// An empty condition list holds, so a transition can depend on exit time alone. Triggers are only
// read here; Step clears them once the whole transition holds, so a partly met transition does not
// use one up.
bool Animator::Conditions(const AnimTransition& t) const {
  for (auto& c : t.conditions) {
    float v = GetFloat(c.param);
    switch (c.kind) {
      case AnimCondition::Kind::Trigger:
      case AnimCondition::Kind::If:
        if (v < 0.5f) return false;
        break;
      case AnimCondition::Kind::IfNot:
        if (v >= 0.5f) return false;
        break;
      case AnimCondition::Kind::Greater:
        if (!(v > c.threshold)) return false;
        break;
      case AnimCondition::Kind::Less:
        if (!(v < c.threshold)) return false;
        break;
      case AnimCondition::Kind::Equals:
        if (std::fabs(v - c.threshold) > 1e-4f) return false;
        break;
      case AnimCondition::Kind::NotEquals:
        if (std::fabs(v - c.threshold) <= 1e-4f) return false;
        break;
    }
  }
  return true;
}

// Sends events in the half-open range (from, to], so consecutive steps never send one twice. Enter
// passes from == to, which matches events exactly at that time, since the open start would miss
// them. When time runs backwards nothing is sent.
void Animator::Fire(float from, float to) {
  const AnimStateDef* s = controller_->FindState(state_);
  if (!s) return;
  const AnimationClip* clip = s->clip.get();
  if (!clip && !s->blend.empty()) {
    // A blend fires the events of its heaviest clip.
    float v = GetFloat(s->blendParam);
    // The nearest threshold belongs to the heaviest clip: at 0.25 between thresholds 0 and 1, the
    // first weighs 0.75. A tie keeps the earlier entry.
    const AnimBlendEntry* best = &s->blend.front();
    for (auto& b : s->blend)
      if (std::fabs(b.threshold - v) < std::fabs(best->threshold - v)) best = &b;
    clip = best->clip.get();
  }
  if (!clip || clip->events.empty()) return;
  float len = clip->length;
  GameObject* go = gameObject();
  for (auto& e : clip->events) {
    bool hit;
    if (s->loop && len > 0) {
      // Every occurrence e.time + k*len in (from, to].
      long k0 = static_cast<long>(std::floor((from - e.time) / len));
      // For a 2 second loop with an event at 0.5, a step from 2.4 to 2.6 starts at k = 0 (0.5,
      // already past), sends at k = 1 (2.5) and stops at k = 2 (4.5). The cap bounds the work when
      // a step is huge compared with the clip.
      for (long k = k0; k <= k0 + 1000; ++k) {
        float at = e.time + k * len;
        if (at > to) break;
        // Activity is checked again for each event, because the receiver of an earlier one may
        // have deactivated the object.
        if ((at > from || (from == to && at == from)) && go->activeInHierarchy())
          go->engine().SendMessage(go, e.operation,
                                   e.hasArgument ? MessageArg(e.argument) : MessageArg());
      }
      continue;
    }
    hit = (from == to) ? e.time == from : (e.time > from && e.time <= to);
    if (hit && go->activeInHierarchy())
      go->engine().SendMessage(go, e.operation,
                               e.hasArgument ? MessageArg(e.argument) : MessageArg());
  }
}

void Animator::Step(float dt) {
  if (!controller_) return;
  if (!entered_) {
    if (!controller_->FindState(state_)) return;
    Enter(state_, 0);
  }
  const AnimStateDef* s = controller_->FindState(state_);
  if (!s) return;
  float t0 = time_;
  time_ += dt * speed * s->speed;
  // Sent before transitions are checked, so events crossed in a state's last frame still go out.
  Fire(t0, time_);
  // Transitions: from any state first, then from this one; the first that holds switches.
  float n = normalizedTime();
  // Pass 0 looks only at any-state transitions, pass 1 only at those leaving the current state;
  // within a pass, list order decides.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& t : controller_->transitions) {
      bool any = t.from.empty();
      if ((pass == 0) != any) continue;
      if (!any && t.from != state_) continue;
      // Without this, an any-state transition on a boolean that stays true would re-enter its
      // state every frame and hold it at time 0.
      if (any && t.to == state_ && !t.canTransitionToSelf) continue;
      // Time is not wrapped, so n grows past 1 in a loop: an exit time of 1.5 is reached halfway
      // through the second round.
      if (t.exitTime >= 0 && n < t.exitTime) continue;
      if (!Conditions(t)) continue;
      // Cleared before Enter, so that a trigger set again by an event sent on entry survives.
      for (auto& c : t.conditions)
        if (c.kind == AnimCondition::Kind::Trigger) values_[c.param] = 0;
      Enter(t.to, 0);
      s = controller_->FindState(state_);
      // The break leaves only the inner loop; this ends the outer one too, so a step takes a
      // single transition.
      pass = 2;
      break;
    }
  }
  // Pose of the current state.
  Pose& pose = pose_;  // kept from frame to frame
  // A state with neither clip nor blend leaves pose_ untouched, and the previous pose is applied
  // again.
  if (s->clip) {
    s->clip->SampleOnly(pose, WrapFor(*s, *s->clip, time_));
  } else if (!s->blend.empty()) {
    float v = GetFloat(s->blendParam);
    const auto& b = s->blend;
    float norm = normalizedTime();
    pose.clear();
    // Clips are sampled at the same fraction of their own length, which keeps them in phase: at
    // 0.5, a 1 second clip is read at 0.5 and a 2 second clip at 1.
    auto sample = [&](const AnimBlendEntry& e, float w) {
      if (e.clip && w > 0) e.clip->SampleInto(pose, WrapFor(*s, *e.clip, norm * e.clip->length), w);
    };
    // Values outside the thresholds use the end entry alone. This and the search below rely on
    // entries in ascending threshold order.
    if (v <= b.front().threshold) {
      sample(b.front(), 1);
    } else if (v >= b.back().threshold) {
      sample(b.back(), 1);
    } else {
      for (size_t i = 0; i + 1 < b.size(); ++i) {
        if (v >= b[i].threshold && v <= b[i + 1].threshold) {
          float span = b[i + 1].threshold - b[i].threshold;
          // With thresholds 0 and 1 and v = 0.25, the entries weigh 0.75 and 0.25. A zero span
          // gives the second entry full weight instead of dividing by zero.
          float w = span > 0 ? (v - b[i].threshold) / span : 1;
          sample(b[i], 1 - w);
          sample(b[i + 1], w);
          break;
        }
      }
    }
    // Merge values of the same target: weighted means, stepped values from the heavier clip.
    Pose& merged = merged_;
    // Runs parallel to merged by index and holds the weight of the clip whose stepped value
    // currently wins; on equal weights the earlier clip stays.
    std::vector<float>& best = best_;
    merged.clear();
    best.clear();
    for (auto& p : pose) {
      bool stepped = p.property == AnimProperty::Sprite || p.property == AnimProperty::Active;
      auto it = std::find_if(merged.begin(), merged.end(), [&](const PoseValue& m) {
        return m.property == p.property && m.path == p.path;
      });
      if (it == merged.end()) {
        merged.push_back(p);
        if (!stepped) merged.back().value = p.value * p.weight;
        best.push_back(p.weight);
        continue;
      }
      size_t i = static_cast<size_t>(it - merged.begin());
      if (stepped) {
        if (p.weight > best[i]) {
          it->text = p.text;
          it->value = p.value;
          best[i] = p.weight;
        }
      } else {
        it->value += p.value * p.weight;
        it->weight += p.weight;
      }
    }
    for (auto& m : merged) {
      bool stepped = m.property == AnimProperty::Sprite || m.property == AnimProperty::Active;
      // Values 10 at 0.75 and 20 at 0.25 sum to 12.5 over weight 1. A target keyed by only one
      // clip keeps its full value: 10 at 0.25 gives 2.5 / 0.25 = 10.
      if (!stepped && m.weight > 0) m.value /= m.weight;
    }
    // Swapping exchanges the buffers without copying, so both keep their capacity for the next
    // frame.
    pose.swap(merged);
  }
  AnimationClip::Apply(gameObject(), pose);
}

void Animator::OnActiveAndEnabledChanged(bool now) {
  // Shown again after being hidden: the machine starts over, as a freshly shown object does.
  if (!now) wasDisabled_ = true;
  // A first activation with no disabling before it does not rebind, so parameters set beforehand
  // are kept.
  if (now && wasDisabled_) {
    wasDisabled_ = false;
    Rebind();
  }
}

void Animator::DumpInfo(std::string& out) const {
  out += " animator: " + state_ + " trigger: " + lastTrigger_;
}

void StepAllAnimators(float dt) {
  auto& a = Animators();
  // Indexing with a fresh size check stays valid if an event adds an animator and the vector
  // reallocates; the newcomer is reached in this same pass.
  for (size_t i = 0; i < a.size(); ++i) {
    Animator* an = a[i];
    if (an && an->gameObject() && an->isActiveAndEnabled()) an->Step(dt);
  }
  // Emptied slots are removed only now, when no index into the list is in use.
  std::erase(a, nullptr);
}

}  // namespace vurble
