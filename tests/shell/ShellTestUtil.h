#pragma once
// The shell's tests reach testkit's scenes and flows by their old name.
#include "tests/testkit/game/Scenes.h"

namespace vurble::shelltest {
using namespace testkit;
}  // namespace vurble::shelltest
