#pragma once
// The game in a web page (the emscripten build). The browser owns the main loop: it steps a frame
// each time it paints, and stops painting while the tab is hidden. The page hands in what SDL
// does not: the device's tilt and shakes, the system back gesture, the tab being hidden or shown
// and the answer to the microphone permission (functions vurble_web_*); it writes the data
// folder back to IndexedDB at the end of a frame that changed it. Other builds have none of
// this.
#include <memory>
#include <string>

namespace vurble {

class Runner;

namespace Browser {
// Hands the runner to the browser's main loop and returns at once.
void Run(std::unique_ptr<Runner> runner);
}  // namespace Browser

}  // namespace vurble
