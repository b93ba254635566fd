#pragma once
// Internal: the parser of animation files (clips and controllers), shared by Animation.cpp and
// Animator.cpp. The format is described in assets/ANIMATION.md.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Animation.h"
#include "platform/render/Animator.h"

namespace vurble::animfile {

struct Parsed {
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  std::vector<std::shared_ptr<const AnimatorController>> controllers;
};

// Parses a file's text; `source` names it in log lines; `dir` resolves "use" lines.
Parsed Parse(const std::string& text, const std::string& source);
// A file under assets/, parsed once and cached (an unreadable file logs and gives nothing).
const Parsed& Load(const std::string& assetPath);

}  // namespace vurble::animfile
