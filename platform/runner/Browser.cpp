#include "platform/runner/Browser.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/audio/Microphone.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"

namespace vurble {
namespace {
std::unique_ptr<Runner> g_runner;
bool g_started = false;

// The page's side: platform/web/page/vurble-page.js.
EM_JS(void, PageEvent, (const char* name), {
  if (Module.vurblePage) Module.vurblePage.event(UTF8ToString(name));
});
EM_JS(void, PageFrameEnd, (), {
  if (Module.vurblePage) Module.vurblePage.frameEnd();
});

// How long ago the page's input event now being handled happened, in milliseconds. SDL stamps
// its events when the page's handler runs, and a long frame holds the handlers back; the
// browser's own stamp is the moment the finger or the mouse acted.
// clang-format off
EM_JS(double, PageEventAge, (), {
  var e = typeof window !== 'undefined' ? window.event : null;
  if (!e || !(e.timeStamp > 0)) return 0;
  return Math.max(0, performance.now() - e.timeStamp);
});
// clang-format on

// Gives the input events the moment they happened (the runner judges taps by it).
int StampWithPageTime(void*, SDL_Event* ev) {
  switch (ev->type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto age = static_cast<Uint32>(std::clamp(PageEventAge(), 0.0, 60000.0));
      ev->common.timestamp -= std::min(age, ev->common.timestamp);
      break;
    }
    default:
      break;
  }
  return 1;  // every event goes on to the game
}

void Frame(void*) {
  Runner& r = *g_runner;
  if (r.finished()) {
    r.Finish();
    emscripten_cancel_main_loop();
    PageFrameEnd();
    PageEvent("quit");
    return;
  }
  r.StepFrame();
  PageFrameEnd();  // the data folder goes back to IndexedDB when this frame changed it
  if (!g_started) {
    g_started = true;
    PageEvent("started");
  }
}
}  // namespace

void Browser::Run(std::unique_ptr<Runner> runner) {
  g_runner = std::move(runner);
  SDL_SetEventFilter(StampWithPageTime, nullptr);
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
}

}  // namespace vurble

using vurble::g_runner;

extern "C" {
// The device's tilt as the acceleration across the screen, in g.
EMSCRIPTEN_KEEPALIVE void vurble_web_tilt(float x) {
  if (g_runner) g_runner->Tilt(x);
}
EMSCRIPTEN_KEEPALIVE void vurble_web_shake() {
  if (g_runner) g_runner->Shake();
}
// The system back gesture or button.
EMSCRIPTEN_KEEPALIVE void vurble_web_back() {
  if (!g_runner) return;
  g_runner->KeyDown(int(vurble::Key::Back));
  g_runner->KeyUp(int(vurble::Key::Back));
}
// The tab hidden (0) or shown (1): the same as the app going to the background and back.
EMSCRIPTEN_KEEPALIVE void vurble_web_visible(int visible) {
  if (g_runner && g_runner->engine().appPaused() == (visible != 0)) {
    vurble::Log::Info(visible ? "web: the tab is shown; the game goes on"
                              : "web: the tab is hidden; the game pauses");
    g_runner->SetAppPaused(visible == 0);
  }
}
// The player's answer to the microphone permission (0 also when the browser has no microphone).
EMSCRIPTEN_KEEPALIVE void vurble_web_microphone(int granted) {
  vurble::Microphone::SetPermission(granted != 0);
}
}
#endif
