/*
 * Keeps the engine's renderer list current, adding on attach and erasing on detach so that no
 * stale pointer remains.
 */
#include "platform/core/Renderer.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace vurble {

void Renderer::OnAttach() {
  gameObject()->engine().renderers.push_back(this);
}
void Renderer::OnDetach() {
  std::erase(gameObject()->engine().renderers, this);
}

}  // namespace vurble
