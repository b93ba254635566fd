/*
 * Turns animation text into clips and controllers, and plays clips on game objects. The parser
 * collects one block at a time, looks up a controller's clip names when its block ends, and keeps
 * loaded files in a cache. For playback, StepAllPlayers calls Step on the active players: it moves
 * the running time, samples the curves into a pose, writes the pose to the object and its
 * children, and then sends the events that were crossed. A looping state's running time is not
 * folded back; WrapTime folds it for sampling, while FireEvents needs the unfolded value to count
 * laps.
 */
#include "platform/render/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticReset.h"
#include "platform/render/AnimFile.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace vurble {

// ------------------------------------------------------------------------------- curves

namespace {
// Needs ascending times, which CurveLine enforces. Of several keys at the same time the last one
// counts: times 0, 1, 1, 2 with t = 1 give index 2.
size_t KeyIndex(const std::vector<float>& times, float t) {
  // Last key at or before t.
  auto it = std::upper_bound(times.begin(), times.end(), t);
  // A time before the first key, or an empty list, gives 0, so callers must check for emptiness
  // before indexing with it.
  return it == times.begin() ? 0 : static_cast<size_t>(it - times.begin() - 1);
}
}  // namespace

// Outside the keys the first or last value holds. Two inner keys at one time make a jump: with 0=0
// 1=5 1=9 2=9 the value climbs towards 5 and is 9 from t = 1 on.
float AnimCurve::Evaluate(float t) const {
  if (times.empty() || values.empty()) return 0;
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  size_t i = KeyIndex(times, t);
  if (ease == Ease::Step || i + 1 >= times.size()) return values[i];
  float span = times[i + 1] - times[i];
  float u = span > 0 ? (t - times[i]) / span : 1;
  // Eases in and out while keeping both ends in place: u = 0.25 becomes 0.0625 * 2.5 = 0.156, and
  // 0.5 stays 0.5.
  if (ease == Ease::Smooth) u = u * u * (3 - 2 * u);
  return Lerp(values[i], values[i + 1], u);
}

const std::string& AnimCurve::EvaluateString(float t) const {
  // The result is a reference, so the empty answer has to outlive the call.
  static const std::string empty;
  if (strings.empty()) return empty;
  // Before the first key this is the first string; the min keeps the index valid if there are
  // fewer strings than times.
  return strings[std::min(KeyIndex(times, t), strings.size() - 1)];
}

// Appends to the pose instead of replacing it, so several clips can be collected in one pose,
// their entries told apart by weight. No mixing happens here.
void AnimationClip::SampleInto(Pose& pose, float t, float weight) const {
  for (auto& c : curves) {
    PoseValue v{c.path, c.property, 0, "", weight};
    if (c.property == AnimProperty::Sprite)
      v.text = c.EvaluateString(t);
    else
      v.value = c.Evaluate(t);
    pose.push_back(std::move(v));
  }
}

void AnimationClip::SampleOnly(Pose& pose, float t) const {
  // The values already in the pose are written over: their strings keep their buffers, so a
  // clip sampled frame after frame allocates nothing.
  pose.resize(curves.size());
  for (size_t i = 0; i < curves.size(); ++i) {
    const AnimCurve& c = curves[i];
    PoseValue& v = pose[i];
    v.path = c.path;
    v.property = c.property;
    v.weight = 1;
    // The slot may still hold another clip's curve, so the field this curve does not use is reset
    // as well.
    v.value = 0;
    if (c.property == AnimProperty::Sprite)
      v.text = c.EvaluateString(t);
    else {
      v.text.clear();
      v.value = c.Evaluate(t);
    }
  }
}

// Maps a running time to a time inside the clip. A clip without length gives 0, which also keeps
// fmod from dividing by zero.
float AnimationClip::WrapTime(float time) const {
  if (length <= 0) return 0;
  switch (wrapMode) {
    case WrapMode::Loop: {
      // fmod keeps the sign of the time, hence the correction for backward play: length 2 and time
      // -0.5 give -0.5, then 1.5. A time of exactly one length gives 0, the start of the next lap.
      float m = std::fmod(time, length);
      return m < 0 ? m + length : m;
    }
    case WrapMode::PingPong: {
      // One full cycle is there and back, twice the length. With length 2, time 3 is on the way
      // back and gives 4 - 3 = 1; time 5 folds to 1 on the way out. Negative times mirror positive
      // ones.
      float p = std::fmod(std::fabs(time), 2 * length);
      return p > length ? 2 * length - p : p;
    }
    default:
      return std::clamp(time, 0.f, length);
  }
}

namespace {
// Paths already reported missing (once per run).
std::set<std::string>& MissingPaths() {
  // A local static is built on first use, so it does not depend on the order in which globals are
  // initialised.
  static std::set<std::string> missing;
  return missing;
}
// The constant exists for the registration its initialiser performs; nothing reads its value. Once
// the callback has run, a missing path can be reported again.
[[maybe_unused]] const bool kReset =
    StaticReset::Add("AnimationClip", [] { MissingPaths().clear(); });
}  // namespace

// Writes the values in pose order, so of two entries for the same property the later one wins.
// Weights are ignored: a pose of several clips has to be mixed before it comes here.
void AnimationClip::Apply(GameObject* root, const Pose& pose) {
  if (!root) return;
  std::set<std::string>& missing = MissingPaths();
  GameObject* last = nullptr;
  const std::string* lastPath = nullptr;
  for (auto& v : pose) {
    GameObject* go = root;
    if (!v.path.empty()) {
      // Neighbouring entries often share a path (a colour key line makes three curves), so the
      // last lookup is reused, a failed one included. lastPath points into the pose, which stays
      // unchanged during the loop.
      if (lastPath && *lastPath == v.path) {
        go = last;
      } else {
        go = root->Find(v.path);
        last = go;
        lastPath = &v.path;
      }
      if (!go) {
        // insert reports whether the entry is new, which limits the warning to one per root name
        // and path instead of one per frame. Roots with the same name share an entry.
        if (missing.insert(root->name + "/" + v.path).second)
          Log::Warning("animation on " + root->name + ": no child " + v.path);
        continue;
      }
    }
    switch (v.property) {
      case AnimProperty::PositionX:
        go->localPosition.x = v.value;
        break;
      case AnimProperty::PositionY:
        go->localPosition.y = v.value;
        break;
      case AnimProperty::PositionZ:
        go->localPosition.z = v.value;
        break;
      case AnimProperty::ScaleX:
        go->localScale.x = v.value;
        break;
      case AnimProperty::ScaleY:
        go->localScale.y = v.value;
        break;
      case AnimProperty::ScaleZ:
        go->localScale.z = v.value;
        break;
      case AnimProperty::Rotation:
        go->localEuler.z = v.value;
        break;
      case AnimProperty::Alpha:
      case AnimProperty::ColorR:
      case AnimProperty::ColorG:
      case AnimProperty::ColorB: {
        // A colour arrives as separate entries, so one channel is written at a time and the others
        // keep what they had: a clip that animates alpha alone leaves the tint as it is.
        auto set = [&](Color& c) {
          if (v.property == AnimProperty::Alpha) c.a = v.value;
          if (v.property == AnimProperty::ColorR) c.r = v.value;
          if (v.property == AnimProperty::ColorG) c.g = v.value;
          if (v.property == AnimProperty::ColorB) c.b = v.value;
        };
        // An object that has both renderers gets the colour on both; one that has neither is
        // skipped silently.
        if (auto* s = go->GetComponent<SpriteRenderer>()) set(s->color);
        if (auto* t = go->GetComponent<TextRenderer>()) set(t->color);
        break;
      }
      case AnimProperty::Active: {
        bool on = v.value >= 0.5f;
        // SetActive is called on a change and not on each sample, since the same value comes again
        // frame after frame.
        if (go->activeSelf() != on) go->SetActive(on);
        break;
      }
      case AnimProperty::Sprite:
        if (auto* s = go->GetComponent<SpriteRenderer>()) s->sprite = v.text;
        break;
    }
  }
}

// ------------------------------------------------------------------------------- parsing

namespace animfile {
namespace {
// The whole word must be a finite number: "1.5s" fails because parsing stops at the s, and "inf"
// and "nan" fail too. On failure out may already have been overwritten, so callers must not rely
// on its old value.
bool Number(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// One name may stand for several properties: "scale" drives x and y but not z. The order red,
// green, blue under "color" matters, because CurveLine fills the curves by index from HexColor. An
// unknown name leaves props untouched.
bool PropertyName(const std::string& s, std::vector<AnimProperty>& props) {
  static const std::map<std::string, std::vector<AnimProperty>> names = {
      {"position.x", {AnimProperty::PositionX}},
      {"position.y", {AnimProperty::PositionY}},
      {"position.z", {AnimProperty::PositionZ}},
      {"scale.x", {AnimProperty::ScaleX}},
      {"scale.y", {AnimProperty::ScaleY}},
      {"scale.z", {AnimProperty::ScaleZ}},
      {"scale", {AnimProperty::ScaleX, AnimProperty::ScaleY}},
      {"rotation", {AnimProperty::Rotation}},
      {"alpha", {AnimProperty::Alpha}},
      {"color", {AnimProperty::ColorR, AnimProperty::ColorG, AnimProperty::ColorB}},
      {"active", {AnimProperty::Active}},
      {"sprite", {AnimProperty::Sprite}},
  };
  auto it = names.find(s);
  if (it == names.end()) return false;
  props = it->second;
  return true;
}

// Takes exactly '#' and six digits; a word such as #12G456 fails because strtoul stops before its
// end. rgb is written on success alone.
bool HexColor(const std::string& s, float rgb[3]) {
  if (s.size() != 7 || s[0] != '#') return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
  if (!end || *end) return false;
  Color c = Color::Hex(static_cast<unsigned>(v));
  rgb[0] = c.r;
  rgb[1] = c.g;
  rgb[2] = c.b;
  return true;
}

std::vector<std::string> Tokens(const std::string& line) {
  // A '#' at the start of a word begins a comment ("0=#FF8800" is a colour key).
  std::vector<std::string> t;
  std::istringstream in(line);
  std::string w;
  while (in >> w) {
    // A word starting with '#' ends the line, so neither a path nor a word of an event argument
    // can begin with it.
    if (w[0] == '#') break;
    t.push_back(w);
  }
  return t;
}

// Where a message belongs. Parse counts the lines from 1; finishController makes its own instances
// to point back at earlier lines.
struct ParseState {
  std::string source;
  int line = 0;
  void Error(const std::string& msg) const {
    Log::Error("animation file " + source + " line " + std::to_string(line) + ": " + msg);
  }
};

// "<path> <property> [ease] t=v ..." inside a clip.
void CurveLine(const std::vector<std::string>& tok, AnimationClip& clip, const ParseState& ps) {
  size_t i = 0;
  std::string path;
  std::vector<AnimProperty> props;
  // The property is tried first, so the path may be left out for the clip's own object: "alpha
  // 0=1" has no path, "Body alpha 0=1" has one. A path that is itself a property name can
  // therefore not stand in first place.
  if (!PropertyName(tok[0], props)) {
    path = tok[0] == "." ? "" : tok[0];
    i = 1;
    if (tok.size() < 2 || !PropertyName(tok[1], props)) {
      // Picks the word to blame. In "alhpa 0=1" keys follow at once, so the first word is the
      // misspelt property; in "Body alhpa 0=1" it is the second.
      bool keysFollow = tok.size() < 2 || tok[1].find('=') != std::string::npos;
      ps.Error("unknown property '" + (keysFollow ? tok[0] : tok[1]) + "'");
      return;
    }
  }
  ++i;
  AnimCurve::Ease ease = AnimCurve::Ease::Linear;
  if (i < tok.size() && (tok[i] == "linear" || tok[i] == "smooth" || tok[i] == "step")) {
    ease = tok[i] == "smooth" ? AnimCurve::Ease::Smooth
           : tok[i] == "step" ? AnimCurve::Ease::Step
                              : AnimCurve::Ease::Linear;
    ++i;
  }
  // There is nothing between on and off or between two sprite names, so these step whatever ease
  // the line asks for.
  if (props[0] == AnimProperty::Active || props[0] == AnimProperty::Sprite)
    ease = AnimCurve::Ease::Step;
  // One curve for each property, with the same key times in all of them. They join the clip at the
  // very end, so a bad key drops the whole line and never leaves half a curve behind.
  std::vector<AnimCurve> curves(props.size());
  for (size_t k = 0; k < props.size(); ++k) {
    curves[k].path = path;
    curves[k].property = props[k];
    curves[k].ease = ease;
  }
  for (; i < tok.size(); ++i) {
    size_t eq = tok[i].find('=');
    float t;
    if (eq == std::string::npos || !Number(tok[i].substr(0, eq), t) || t < 0) {
      ps.Error("key '" + tok[i] + "' is not time=value");
      return;
    }
    std::string val = tok[i].substr(eq + 1);
    // KeyIndex searches by halving and needs sorted times. Equal times are allowed and make a
    // jump. The first curve can speak for the others, as they get their keys together.
    if (!curves[0].times.empty() && t < curves[0].times.back()) {
      ps.Error("key times must not go down ('" + tok[i] + "')");
      return;
    }
    if (props[0] == AnimProperty::Sprite) {
      curves[0].times.push_back(t);
      curves[0].strings.push_back(val);
    } else if (props[0] == AnimProperty::ColorR) {
      float rgb[3];
      if (!HexColor(val, rgb)) {
        ps.Error("colour '" + val + "' is not #RRGGBB");
        return;
      }
      for (int k = 0; k < 3; ++k) {
        curves[k].times.push_back(t);
        curves[k].values.push_back(rgb[k]);
      }
    } else {
      float v;
      if (!Number(val, v)) {
        ps.Error("value '" + val + "' is not a number");
        return;
      }
      // For "scale" this puts the same number into the x and the y curve.
      for (auto& c : curves) {
        c.times.push_back(t);
        c.values.push_back(v);
      }
    }
  }
  if (curves[0].times.empty()) {
    ps.Error("curve has no keys");
    return;
  }
  for (auto& c : curves) clip.curves.push_back(std::move(c));
}

// An unknown word also returns Once, so ok has to be checked: the clip header then goes on to try
// the word as a length.
WrapMode WrapName(const std::string& s, bool& ok) {
  ok = true;
  if (s == "once") return WrapMode::Once;
  if (s == "loop") return WrapMode::Loop;
  if (s == "pingpong") return WrapMode::PingPong;
  if (s == "clamp") return WrapMode::ClampForever;
  ok = false;
  return WrapMode::Once;
}

// The file's own clips come before those of used files, and used files are searched in the order
// of their lines; the first match wins. Without a match out is left alone.
const AnimationClip* FindClip(const Parsed& p, const std::vector<const Parsed*>& used,
                              const std::string& name, std::shared_ptr<const AnimationClip>& out) {
  for (auto& c : p.clips)
    if (c->name == name) return (out = c).get();
  for (auto* u : used)
    for (auto& c : u->clips)
      if (c->name == name) return (out = c).get();
  return nullptr;
}

// Reads one condition starting at tok[i] and moves i past it, so the caller can simply loop until
// the words run out. On false, i stays put and the caller drops the whole transition.
bool Condition(const std::vector<std::string>& tok, size_t& i, AnimTransition& tr,
               const ParseState& ps) {
  const std::string& w = tok[i];
  auto need = [&](size_t n) {
    // The last word needed must have a valid index: "when speed >" at i = 4 in a line of 7 words
    // needs index 7 and is refused.
    if (i + n >= tok.size()) {
      ps.Error("'" + w + "' needs " + std::to_string(n) + " more word(s)");
      return false;
    }
    return true;
  };
  if (w == "trigger" || w == "if" || w == "ifnot") {
    if (!need(1)) return false;
    AnimCondition c;
    c.kind = w == "trigger" ? AnimCondition::Kind::Trigger
             : w == "if"    ? AnimCondition::Kind::If
                            : AnimCondition::Kind::IfNot;
    c.param = tok[i + 1];
    tr.conditions.push_back(c);
    i += 2;
    return true;
  }
  if (w == "when") {
    if (!need(3)) return false;
    AnimCondition c;
    c.param = tok[i + 1];
    const std::string& op = tok[i + 2];
    if (op == ">")
      c.kind = AnimCondition::Kind::Greater;
    else if (op == "<")
      c.kind = AnimCondition::Kind::Less;
    else if (op == "==")
      c.kind = AnimCondition::Kind::Equals;
    else if (op == "!=")
      c.kind = AnimCondition::Kind::NotEquals;
    else {
      ps.Error("comparison '" + op + "' is not one of > < == !=");
      return false;
    }
    if (!Number(tok[i + 3], c.threshold)) {
      ps.Error("threshold '" + tok[i + 3] + "' is not a number");
      return false;
    }
    tr.conditions.push_back(c);
    i += 4;
    return true;
  }
  if (w == "exit") {
    if (!need(1)) return false;
    // Negative values are refused because Parse takes a negative exitTime to mean that none was
    // given.
    if (!Number(tok[i + 1], tr.exitTime) || tr.exitTime < 0) {
      ps.Error("exit time '" + tok[i + 1] + "' is not a number >= 0");
      return false;
    }
    i += 2;
    return true;
  }
  if (w == "self") {
    // This is an option and not a condition: a transition with "self" alone is still rejected in
    // Parse for having nothing that starts it.
    tr.canTransitionToSelf = true;
    ++i;
    return true;
  }
  ps.Error("unknown condition '" + w + "'");
  return false;
}
}  // namespace

// clip and ctrl tell which block is open; at most one is set, since a new block is recognised only
// while both are null. A bad line is logged and parsing goes on, so the result holds whatever
// could be read.
Parsed Parse(const std::string& text, const std::string& source) {
  Parsed out;
  ParseState ps{source, 0};
  std::istringstream in(text);
  std::string raw;
  std::shared_ptr<AnimationClip> clip;
  bool clipHasLength = false;
  std::shared_ptr<AnimatorController> ctrl;
  std::vector<const Parsed*> used;
  // A state whose clip names are still text. The line is kept so that an unknown name is reported
  // at the state and not at the end of the block.
  struct PendingState {
    AnimStateDef def;
    std::string clipName;
    std::vector<std::pair<float, std::string>> blend;
    int line;
  };
  std::vector<PendingState> pending;
  // Runs parallel to ctrl->transitions: the two are pushed together and must stay so, or messages
  // would name the wrong line.
  std::vector<int> transitionLines;
  auto finishClip = [&] {
    if (!clip) return;
    // Without a length in the header the clip ends at its last key or event: keys up to 0.5 and an
    // event at 0.8 give 0.8. If nothing lies after 0, the length is 1, so that it is never zero
    // here.
    if (!clipHasLength) {
      float len = 0;
      for (auto& c : clip->curves)
        if (!c.times.empty()) len = std::max(len, c.times.back());
      for (auto& e : clip->events) len = std::max(len, e.time);
      clip->length = len > 0 ? len : 1;
    }
    // Events may be written in any order. The stable sort keeps the file's order for those at the
    // same time.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    out.clips.push_back(clip);
    clip.reset();
  };
  // Runs at the controller's end and sees the clips read so far, so clip blocks and "use" lines
  // must stand above the controller that names them.
  auto finishController = [&] {
    if (!ctrl) return;
    for (auto& p : pending) {
      ParseState at{source, p.line};
      if (!p.clipName.empty()) {
        // The state is kept with no clip when the name is unknown, so transitions that name it
        // remain valid. A blend state, by contrast, loses just the entry in question.
        if (!FindClip(out, used, p.clipName, p.def.clip))
          at.Error("state " + p.def.name + ": no clip named " + p.clipName);
      }
      for (auto& [th, name] : p.blend) {
        AnimBlendEntry e;
        e.threshold = th;
        if (!FindClip(out, used, name, e.clip)) {
          at.Error("state " + p.def.name + ": no clip named " + name);
          continue;
        }
        p.def.blend.push_back(e);
      }
      std::stable_sort(p.def.blend.begin(), p.def.blend.end(),
                       [](auto& a, auto& b) { return a.threshold < b.threshold; });
      ctrl->states.push_back(std::move(p.def));
    }
    pending.clear();
    if (ctrl->defaultState.empty() && !ctrl->states.empty())
      ctrl->defaultState = ctrl->states.front().name;
    // Checked once all states are stored, so a transition may name a state written below it. An
    // empty from means any state and needs no lookup.
    for (size_t i = 0; i < ctrl->transitions.size(); ++i) {
      const AnimTransition& t = ctrl->transitions[i];
      ParseState at{source, i < transitionLines.size() ? transitionLines[i] : 0};
      if ((!t.from.empty() && !ctrl->FindState(t.from)) || !ctrl->FindState(t.to))
        at.Error("controller " + ctrl->name + ": transition " + (t.from.empty() ? "any" : t.from) +
                 " > " + t.to + " names a state that does not exist");
    }
    // A separate pass after the messages: removing entries earlier would shift the indices against
    // transitionLines.
    std::erase_if(ctrl->transitions, [&](const AnimTransition& t) {
      return (!t.from.empty() && !ctrl->FindState(t.from)) || !ctrl->FindState(t.to);
    });
    out.controllers.push_back(ctrl);
    ctrl.reset();
    transitionLines.clear();
  };

  while (std::getline(in, raw)) {
    ++ps.line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    auto tok = Tokens(raw);
    if (tok.empty()) continue;
    const std::string& k = tok[0];
    // Tested before the block's own lines, so "end" closes a block even where a curve could have a
    // path of that name. The finisher of a block that is not open returns at once.
    if (k == "end") {
      if (!clip && !ctrl) ps.Error("'end' without a block");
      finishClip();
      finishController();
      continue;
    }
    if (clip) {
      if (k == "event") {
        AnimEvent e;
        if (tok.size() < 3 || !Number(tok[1], e.time) || e.time < 0) {
          ps.Error("event needs a time and an operation name");
          continue;
        }
        e.operation = tok[2];
        if (tok.size() > 3) {
          e.hasArgument = true;
          e.argument = tok[3];
          // The words are joined with single spaces, so longer gaps in the file shrink to one.
          for (size_t i = 4; i < tok.size(); ++i) e.argument += " " + tok[i];
        }
        clip->events.push_back(e);
      } else {
        CurveLine(tok, *clip, ps);
      }
      continue;
    }
    if (ctrl) {
      if (k == "param") {
        AnimParam p;
        if (tok.size() < 3) {
          ps.Error("param needs a kind and a name");
          continue;
        }
        p.name = tok[2];
        if (tok[1] == "trigger")
          p.type = AnimParamType::Trigger;
        else if (tok[1] == "bool")
          p.type = AnimParamType::Bool;
        else if (tok[1] == "float")
          p.type = AnimParamType::Float;
        else if (tok[1] == "int")
          p.type = AnimParamType::Int;
        else {
          ps.Error("param kind '" + tok[1] + "' is not trigger, bool, float or int");
          continue;
        }
        // Defaults are stored as numbers, true as 1 and false as 0. A bad default is logged, but
        // the parameter is still added.
        if (tok.size() > 3) {
          if (tok[3] == "true")
            p.defaultValue = 1;
          else if (tok[3] == "false")
            p.defaultValue = 0;
          else if (!Number(tok[3], p.defaultValue))
            ps.Error("default '" + tok[3] + "' is not a value");
        }
        ctrl->params.push_back(p);
      } else if (k == "state") {
        if (tok.size() < 4 || (tok[2] != "clip" && tok[2] != "blend")) {
          ps.Error("state needs 'NAME clip CLIP' or 'NAME blend PARAM t=CLIP ...'");
          continue;
        }
        PendingState p{AnimStateDef{}, "", {}, ps.line};
        p.def.name = tok[1];
        size_t i = 3;
        if (tok[2] == "clip") {
          p.clipName = tok[3];
          i = 4;
        } else {
          p.def.blendParam = tok[3];
          for (i = 4; i < tok.size(); ++i) {
            size_t eq = tok[i].find('=');
            float th;
            // The first word that is not number=clip ends the list, and i stays on it for the
            // option loop below: in "0=Idle 1=Run loop" that word is "loop".
            if (eq == std::string::npos || !Number(tok[i].substr(0, eq), th)) break;
            p.blend.push_back({th, tok[i].substr(eq + 1)});
          }
          if (p.blend.empty()) ps.Error("blend state " + p.def.name + " has no threshold=clip");
        }
        for (; i < tok.size(); ++i) {
          if (tok[i] == "loop") {
            p.def.loop = true;
          } else if (tok[i] == "speed" && i + 1 < tok.size() && Number(tok[i + 1], p.def.speed)) {
            ++i;
          } else {
            ps.Error("unknown state option '" + tok[i] + "'");
          }
        }
        pending.push_back(std::move(p));
      } else if (k == "default") {
        if (tok.size() != 2)
          ps.Error("default needs a state name");
        else
          ctrl->defaultState = tok[1];
      } else if (k == "transition") {
        if (tok.size() < 4 || tok[2] != ">") {
          ps.Error("transition needs 'FROM > TO' (FROM may be 'any')");
          continue;
        }
        AnimTransition tr;
        // "any" is stored as an empty name, the form the checks in finishController expect.
        tr.from = tok[1] == "any" ? "" : tok[1];
        tr.to = tok[3];
        size_t i = 4;
        bool ok = true;
        while (ok && i < tok.size()) ok = Condition(tok, i, tr, ps);
        if (!ok) continue;
        if (tr.conditions.empty() && tr.exitTime < 0) {
          ps.Error("transition " + tok[1] + " > " + tr.to + " has no condition and no exit time");
          continue;
        }
        ctrl->transitions.push_back(std::move(tr));
        transitionLines.push_back(ps.line);
      } else {
        ps.Error("unknown controller line '" + k + "'");
      }
      continue;
    }
    if (k == "clip") {
      if (tok.size() < 2) {
        ps.Error("clip needs a name");
        continue;
      }
      clip = std::make_shared<AnimationClip>();
      clip->name = tok[1];
      clipHasLength = false;
      for (size_t i = 2; i < tok.size(); ++i) {
        // Each option is tried as a wrap mode first and then as a length above 0, so "0.8 loop"
        // and "loop 0.8" mean the same. If a kind is given twice, the later one counts.
        bool ok;
        WrapMode w = WrapName(tok[i], ok);
        float len;
        if (ok) {
          clip->wrapMode = w;
        } else if (Number(tok[i], len) && len > 0) {
          clip->length = len;
          clipHasLength = true;
        } else {
          ps.Error("clip option '" + tok[i] + "' is not a length or once/loop/pingpong/clamp");
        }
      }
    } else if (k == "controller") {
      ctrl = std::make_shared<AnimatorController>();
      ctrl->name = tok.size() > 1 ? tok[1] : "";
    } else if (k == "use") {
      if (tok.size() != 2)
        ps.Error("use needs one file");
      else if (tok[1] != source)
        used.push_back(&Load(tok[1]));
    } else {
      ps.Error("unknown line '" + k + "'");
    }
  }
  if (clip || ctrl) ps.Error("file ends inside a block (missing 'end')");
  // A block left open at the end of the file is reported but still kept, as if "end" had been
  // there.
  finishClip();
  finishController();
  return out;
}

// The cache lasts as long as the process, so later edits to a file are not seen. A failed read is
// cached too: it is logged once, and further calls get the empty result.
const Parsed& Load(const std::string& assetPath) {
  static std::map<std::string, std::unique_ptr<Parsed>> cache;
  if (auto it = cache.find(assetPath); it != cache.end()) return *it->second;
  // Parsing may call Load again for "use" lines and add entries; references into a std::map
  // survive that. If two files use each other, the inner one finds the outer one's entry still
  // empty and cannot resolve clips from it.
  auto& slot = cache[assetPath];
  slot = std::make_unique<Parsed>();  // guards against files that use each other
  std::string text, why;
  if (!files::ReadAll(Paths::Asset(assetPath), text, why)) {
    Log::Error("animation file " + Paths::Asset(assetPath) + " could not be read: " + why);
    return *slot;
  }
  *slot = Parse(text, assetPath);
  return *slot;
}
}  // namespace animfile

std::vector<std::shared_ptr<const AnimationClip>> LoadClipFile(const std::string& assetPath) {
  return animfile::Load(assetPath).clips;
}

// Parses afresh on each call, without the cache, and drops any controllers in the text.
std::vector<std::shared_ptr<const AnimationClip>> ParseClips(const std::string& text,
                                                             const std::string& source) {
  return animfile::Parse(text, source).clips;
}

// ------------------------------------------------------------------------------- player

namespace {
// Plain pointers that own nothing, in order of construction. An entry may be null until
// StepAllPlayers clears it away.
std::vector<Animation*>& Players() {
  static std::vector<Animation*> p;
  return p;
}

// Fires the events of a clip crossed between running times t0 and t1 (either direction).
void FireEvents(GameObject* go, const AnimationClip& clip, WrapMode mode, float t0, float t1,
                bool inclusiveStart) {
  // The start of a step is left out and its end included, so an event on the border of two steps
  // fires once: at 0.4 it belongs to the step that ends there, not to the one that starts there.
  // inclusiveStart lifts this for the first step after Play, which lets an event at 0 fire.
  if (clip.events.empty() || (t0 == t1 && !inclusiveStart)) return;
  float len = clip.length;
  bool wraps = mode == WrapMode::Loop && len > 0;
  std::vector<const AnimEvent*> due;
  for (auto& e : clip.events) {
    if (!wraps) {
      // All modes but a loop are measured on the clamped time, ping-pong included. Once both ends
      // clamp to the same place, nothing more is crossed.
      float a = std::clamp(t0, 0.f, len), b = std::clamp(t1, 0.f, len);
      bool hit = t1 >= t0 ? (e.time > a || (inclusiveStart && e.time >= a)) && e.time <= b
                          : (e.time < a || (inclusiveStart && e.time <= a)) && e.time >= b;
      if (hit && (a != b || inclusiveStart)) due.push_back(&e);
    } else {
      float lo = std::min(t0, t1), hi = std::max(t0, t1);
      // Starts at the last lap in which the event lies at or before lo. With length 1, an event at
      // 0.25 and a step from 0.9 to 2.3, k0 is 0; laps 1 and 2 hit at 1.25 and 2.25, and lap 3
      // lies beyond hi. The bound on k limits the work of a huge step.
      long k0 = static_cast<long>(std::floor((lo - e.time) / len));
      for (long k = k0; k <= k0 + 1000; ++k) {
        float at = e.time + k * len;
        if (at > hi) break;
        bool hit = t1 >= t0 ? (at > lo || (inclusiveStart && at >= lo))
                            : (at < hi || (inclusiveStart && at <= hi));
        if (hit && at >= lo) due.push_back(&e);
      }
    }
  }
  // The events are sorted by rising time; without looping, backward play meets them the other way
  // round.
  if (t1 < t0) std::reverse(due.begin(), due.end());
  for (auto* e : due) {
    // A handler may switch the object off; the events still due are then dropped.
    if (!go->activeInHierarchy()) break;
    go->engine().SendMessage(go, e->operation,
                             e->hasArgument ? MessageArg(e->argument) : MessageArg());
  }
}
}  // namespace

Animation::Animation() {
  Players().push_back(this);
}
Animation::~Animation() {
  auto& p = Players();
  // The entry is blanked and not erased, because an event handler may destroy a player while
  // StepAllPlayers is walking the list; erasing would shift the next player into a place already
  // passed.
  std::replace(p.begin(), p.end(), this, static_cast<Animation*>(nullptr));
}

// Adding under a name already taken replaces that state together with its time and speed. A null
// clip is ignored.
void Animation::AddClip(std::shared_ptr<const AnimationClip> c, std::string name) {
  if (!c) return;
  if (name.empty()) name = c->name;
  AnimationState s;
  s.name = name;
  // Has to be read before c is moved from on the next line.
  s.wrapMode = c->wrapMode;
  s.clip = std::move(c);
  states_[name] = std::move(s);
  // The first clip added becomes the one Play() starts, unless one was set before.
  if (clip.empty()) clip = name;
}

bool Animation::AddClipsFrom(const std::string& assetPath) {
  auto clips = LoadClipFile(assetPath);
  for (auto& c : clips) AddClip(c);
  return !clips.empty();
}

bool Animation::HasClip(std::string_view name) const {
  return states_.find(name) != states_.end();
}

AnimationState* Animation::State(std::string_view name) {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

bool Animation::Play() {
  return Play(clip);
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = State(name);
  if (!s) {
    Log::Error("animation on " + (gameObject() ? gameObject()->name : std::string("?")) +
               ": no clip named \"" + std::string(name) + "\"");
    return false;
  }
  // Asking again for the clip that is already running lets it run on, so callers may do this every
  // frame without restarting it.
  if (current_ == name && s->playing) return true;
  // NAN stands for "no start time given"; the speed is the one last set on the state.
  return Play(name, s->speed, NAN);
}

// Sets up the state but does not pose the object; that happens in the next Step or Sample.
bool Animation::Play(std::string_view name, float speed, float normalizedTime) {
  AnimationState* s = State(name);
  if (!s) {
    Log::Error("animation on " + (gameObject() ? gameObject()->name : std::string("?")) +
               ": no clip named \"" + std::string(name) + "\"");
    return false;
  }
  // Just one state plays at a time. The others keep their time, but are no longer advanced.
  for (auto& [n, st] : states_)
    if (&st != s) st.playing = false;
  s->speed = speed;
  if (std::isnan(normalizedTime))
    s->time = speed < 0 ? s->length() : 0;
  else
    s->SetNormalizedTime(normalizedTime);
  s->playing = true;
  current_ = s->name;
  firstStep_ = true;
  return true;
}

// Rewinds the states without sampling, so the object keeps the pose it was last given. current_
// stays set, and Sample would show the clip's start.
void Animation::Stop() {
  for (auto& [n, st] : states_) {
    st.playing = false;
    st.time = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (auto* s = State(name)) {
    s->playing = false;
    s->time = 0;
  }
}

bool Animation::isPlaying() const {
  for (auto& [n, st] : states_)
    if (st.playing) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  auto it = states_.find(name);
  return it != states_.end() && it->second.playing;
}

// Does not ask whether the state is playing, so a stopped clip can be posed at the time set on its
// state.
void Animation::Sample() {
  AnimationState* s = State(current_);
  if (!s || !s->clip) return;
  // An empty clip that lends its WrapTime: with the state's mode and the real length it folds the
  // time, while the curves still come from the shared clip, which is const.
  AnimationClip wrapped;  // the state's wrap mode may differ from the clip's
  float t = s->time;
  if (s->wrapMode != s->clip->wrapMode) {
    wrapped.length = s->clip->length;
    wrapped.wrapMode = s->wrapMode;
    t = wrapped.WrapTime(t);
  } else {
    t = s->clip->WrapTime(t);
  }
  s->clip->SampleOnly(pose_, t);
  AnimationClip::Apply(gameObject(), pose_);
}

// The order matters: time, pose, events, then the stop. Handlers thus find the object already in
// this step's pose.
void Animation::Step(float dt) {
  AnimationState* s = State(current_);
  if (!s || !s->playing || !s->clip) return;
  float t0 = s->time;
  s->time += dt * s->speed;
  float len = s->length();
  bool finished = false;
  if (s->wrapMode == WrapMode::Once) {
    if (s->speed >= 0 && s->time >= len) {
      // Stops exactly on the end so the last pose and events at the full length are not lost: with
      // length 1, a step from 0.95 to 1.05 becomes 0.95 to 1.
      s->time = len;
      finished = true;
    } else if (s->speed < 0 && s->time <= 0) {
      s->time = 0;
      finished = true;
    }
  } else if (s->wrapMode == WrapMode::ClampForever) {
    // The state goes on playing and holds its end; as the time no longer changes, no event fires
    // again.
    s->time = std::clamp(s->time, 0.f, len);
  }
  bool first = firstStep_;
  // Cleared before the events go out, because a handler that calls Play sets it again for the new
  // clip.
  firstStep_ = false;
  Sample();
  // A copy, since a handler may replace the state that s points to; s must not be used once the
  // events are sent.
  std::string name = s->name;
  auto clipRef = s->clip;  // events may replace the clips
  FireEvents(gameObject(), *clipRef, s->wrapMode, t0, s->time, first);
  // Events may have played another clip; only stop this one if it is still current.
  if (finished && current_ == name) {
    // Looked up anew for the same reason. The time goes back to 0, but the object is not sampled
    // again and keeps the final pose.
    if (auto* st = State(name); st && st->playing) {
      st->playing = false;
      st->time = 0;
    }
  }
}

void Animation::OnActiveAndEnabledChanged(bool now) {
  // A clip that is still playing goes on where it was, as Play leaves it alone. Switching off does
  // not stop the state; StepAllPlayers merely skips the player meanwhile.
  if (now && playAutomatically && !clip.empty()) Play(clip);
}

void Animation::DumpInfo(std::string& out) const {
  if (!current_.empty()) {
    auto it = states_.find(current_);
    bool playing = it != states_.end() && it->second.playing;
    out += " animation: " + current_ + (playing ? " playing" : " stopped");
  }
}

// ------------------------------------------------------------------------------- system hook

void StepAllPlayers(float dt) {
  auto& p = Players();
  // Goes by index and reads the size each time, because handlers may create players and the vector
  // may then move its storage. Players added this way are stepped in the same pass.
  for (size_t i = 0; i < p.size(); ++i) {
    Animation* a = p[i];
    if (a && a->gameObject() && a->isActiveAndEnabled()) a->Step(dt);
  }
  // Blanked entries are removed here, after the loop, when no index depends on their places any
  // more.
  std::erase(p, nullptr);
}

}  // namespace vurble
