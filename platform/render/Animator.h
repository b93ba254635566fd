#pragma once
// Animators: a state machine per object. States play clips (or a 1-D blend of clips driven by a
// real parameter); transitions fire on triggers, booleans and real thresholds, from a state or
// from any state, optionally only after an exit time. Parameters are set by name; an unknown
// name is logged, not fatal. Controllers are data (assets/*.anim, format in
// assets/ANIMATION.md), sampled on game time after Update.
//
//   auto* a = go->AddComponent<Animator>();
//   a->Load("pet/macka.anim");          // the file's controller (and its clips)
//   a->SetTrigger("Pricanje");
//   a->SetFloat("PricanjeFloat", 0.4f); // drives the blend of the talking state
//   a->SetBool("Hoda", true);
//
// Each frame: transitions of the current state are checked (any-state transitions first); the
// first whose conditions all hold (and whose exit time has passed) switches state, consuming
// the triggers it used. A trigger stays set until a transition uses it (or ResetTrigger).
// Disabling the object and enabling it again restarts the machine in its default state with
// the default parameter values. The dump line shows "animator: <state> trigger: <last trigger>".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Animation.h"

namespace vurble {

enum class AnimParamType { Trigger, Bool, Float, Int };

struct AnimParam {
  std::string name;
  AnimParamType type = AnimParamType::Trigger;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimCondition {
  enum class Kind { Trigger, If, IfNot, Greater, Less, Equals, NotEquals } kind = Kind::Trigger;
  std::string param;
  float threshold = 0;
};

struct AnimTransition {
  std::string from;  // "" = any state
  std::string to;
  std::vector<AnimCondition> conditions;
  float exitTime = -1;               // normalised; < 0: none
  bool canTransitionToSelf = false;  // any-state transitions into the current state
};

struct AnimBlendEntry {
  float threshold = 0;
  std::shared_ptr<const AnimationClip> clip;
};

struct AnimStateDef {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // a plain state
  std::string blendParam;                     // a blend state: param and entries by threshold
  std::vector<AnimBlendEntry> blend;
  float speed = 1;
  bool loop = false;  // overrides the clip's own wrap mode when set
  float length() const;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimParam> params;
  std::vector<AnimStateDef> states;
  std::vector<AnimTransition> transitions;
  std::string defaultState;  // the first state unless set

  const AnimStateDef* FindState(std::string_view n) const;
  const AnimParam* FindParam(std::string_view n) const;
};

// The controller named `name` (or the file's first) from a file under assets/, cached.
std::shared_ptr<const AnimatorController> LoadController(const std::string& assetPath,
                                                         const std::string& name = "");
// From text in the same format (`source` names it in log lines).
std::shared_ptr<const AnimatorController> ParseController(const std::string& text,
                                                          const std::string& source,
                                                          const std::string& name = "");

class Animator : public Component {
 public:
  VURBLE_COMPONENT(Animator)
  Animator();
  ~Animator() override;

  float speed = 1;

  bool Load(const std::string& assetPath, const std::string& controllerName = "");
  void SetController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool v);
  void SetFloat(std::string_view name, float v);
  void SetInteger(std::string_view name, int v);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  // Jump to a state (normalised time 0..1).
  void Play(std::string_view state, float normalizedTime = 0);
  const std::string& currentState() const { return state_; }
  bool IsInState(std::string_view s) const { return state_ == s; }
  float normalizedTime() const;
  const std::string& lastTrigger() const { return lastTrigger_; }

  // Called by the animation system after Update.
  void Step(float dt);
  void Rebind();  // default state and parameter values

  void OnActiveAndEnabledChanged(bool now) override;
  void DumpInfo(std::string& out) const override;

 private:
  bool CheckParam(std::string_view name, const char* op) const;
  bool Conditions(const AnimTransition& t) const;
  void Enter(const std::string& state, float normalizedTime);
  void Fire(float from, float to);

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, float, std::less<>> values_;
  std::string state_;
  std::string lastTrigger_;
  float time_ = 0;  // seconds in the current state
  bool entered_ = false;
  bool wasDisabled_ = false;
  // Scratch of Step, kept between frames so a steady animator does not allocate.
  Pose pose_, merged_;
  std::vector<float> best_;
};

}  // namespace vurble
