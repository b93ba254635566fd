#pragma once
// The game's two front ends over one engine: a window for players and a headless mode (virtual
// clock at exactly 60 frames per second, or --fps N) for tests and demos. Both run the same frame
// code; the script drives input in either.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/runner/Replay.h"
#include "platform/runner/Script.h"

struct SDL_Window;

namespace vurble {

class Engine;
class RenderSystem;

// Registers the runner's own script commands (tap, key, dump, ...); a Runner does it itself.
void RegisterBuiltinScriptCommands();

// The screen point (pixels, y down) of the centre of the first active object of that name's
// collider (or of the object, without one), through the deepest-drawn camera that sees it.
bool ObjectScreenPoint(Engine& e, const std::string& name, Vec2& out);

class Runner {
 public:
  using SceneRegistration = std::function<void(Engine&)>;
  Runner(std::vector<std::string> args, SceneRegistration registerScenes);
  ~Runner();

  // Command line of the executable; returns the process exit code.
  static int Main(int argc, char** argv, SceneRegistration registerScenes);

  // Parses the flags, opens the store, installs the systems, reads the script and loads scene 0.
  // Returns 0, or the exit code to stop with (2 for a bad command line or script); the message
  // is in error().
  int Init();
  const std::string& error() const { return error_; }
  // Runs until quit or --max-seconds; returns the exit code.
  int Run();
  // One frame: the script's due commands, the engine's step, the screenshots and dumps asked.
  void StepFrame();
  bool finished() const;

  Engine& engine() { return *engine_; }
  bool headless() const { return headless_; }
  double now() const;  // seconds of real time since start-up

  // Input as the script gives it: pixels with y DOWN from the top of the screen. `target` is the
  // object a script aimed at (kept in a recording, checked on its replay). `when` is the real
  // time since start-up at which the press or release happened (the window's events and the
  // script's lines carry their own); without one it happens at the frame that sees it.
  void PointerDown(Vec2 topLeft, const std::string& target = "", double when = -1);
  void PointerMove(Vec2 topLeft, const std::string& target = "");
  void PointerUp(Vec2 topLeft, const std::string& target = "", double when = -1);
  // Press now, release on the next frame (at the same `when`, when given).
  void Tap(Vec2 topLeft, const std::string& target = "", double when = -1);
  // The rest of the input, from the window, a script or a replay; a recording keeps each.
  void KeyDown(int code);
  void KeyUp(int code);
  void Tilt(float x);
  void Shake();
  void SetAppPaused(bool paused);
  // Keeps an input event a layer applied itself (a native message, a microphone file) in the
  // recording: one line of the replay format without the frame.
  void RecordEvent(const std::string& line);
  bool recording() const { return recorder_.open(); }
  bool replaying() const { return replaying_; }
  long frame() const { return frames_; }  // frames stepped so far: the one coming has this number
  // Ends a recorded or replayed session: writes the recording's end and logs the final dump
  // ("final dump at frame N", then the dump). Run does it; tests stepping by hand call it.
  void Finish();
  // The screen point (y down) of the centre of the first active object of that name's collider.
  bool ObjectScreenPoint(const std::string& name, Vec2& out) const;
  void RequestScreenshot(const std::string& path) { screenshots_.push_back(path); }
  // A screenshot line of a replay: the path is inside the replay's output folder (its data
  // folder), as the parser made sure.
  void RequestSharedScreenshot(const std::string& relative);
  void RequestDump() { dumpRequested_ = true; }
  void Quit() { quitRequested_ = true; }
  // Adds script lines (tests and demos); returns the parse error, empty when fine.
  std::string AddScript(const std::string& text, const std::string& name = "script");

  static int KeyCodeFromName(const std::string& name);  // -1 when unknown
  static std::string KeyName(int code);                 // the name KeyCodeFromName reads

 private:
  // Reads the window's events into the frame that will run at `frameTime` (real time since
  // start-up): each press and release keeps the moment it happened, by its own timestamp.
  void PumpWindowEvents(double frameTime);
  double WindowEventTime(uint32_t timestamp, double frameTime);
  void ApplyWindowPointer();  // the window's pointer events due in this frame
  // A press or release that would share a frame with the opposite edge (a tap shorter than a
  // frame, or a press right after a release) waits for the next frame; what comes after it
  // waits behind it, in order.
  struct HeldPointer {
    char kind;  // 'd' down, 'm' move, 'u' up
    Vec2 at;
    std::string target;
    double when;
  };
  bool Hold(char kind, Vec2 topLeft, const std::string& target, double when);
  void ApplyHeld();
  void ApplyDown(Vec2 topLeft, const std::string& target, double when);
  void ApplyMove(Vec2 topLeft, const std::string& target);
  void ApplyUp(Vec2 topLeft, const std::string& target, double when);
  Vec2 ToEngine(Vec2 topLeft) const;
  std::string TargetAt(Vec2 topLeft) const;  // the collider under a screen pixel, or empty

  std::vector<std::string> args_;
  SceneRegistration registerScenes_;
  std::unique_ptr<Engine> engine_;
  std::string error_;
  bool headless_ = false;
  double maxSeconds_ = -1;
  double frameTime_ = 1.0 / 60;  // headless frame time (--fps)
  std::vector<ScriptLine> script_;
  size_t next_ = 0;
  long frames_ = 0;
  std::vector<HeldPointer> held_;
  std::vector<std::string> screenshots_;
  bool dumpRequested_ = false;
  bool quitRequested_ = false;
  SDL_Window* window_ = nullptr;
  RenderSystem* renderSystem_ = nullptr;
  uint64_t startTicks_ = 0;
  double lastFrameTime_ = 0;
  std::vector<int> tiltKeys_;
  double lastEventTime_ = 0;  // the latest window press or release (times never go back)
  struct WindowPointerEvent {
    enum Kind { kDown, kMove, kUp } kind;
    Vec2 at;      // y down
    double when;  // real time since start-up at which it happened
  };
  std::deque<WindowPointerEvent> windowPointer_;  // waiting for their frame
  long long primaryFinger_ = -1;  // the finger that is the pointer, -1 when none is down
  uint64_t seed_ = 1;
  uint64_t replaySeed_ = 1;
  Recorder recorder_;
  bool replaying_ = false;
  bool sessionFinished_ = false;
  std::vector<ScriptLine> replayEvents_;
  size_t nextEvent_ = 0;
  std::vector<ReplayFile::Run> replayRuns_;
  long replayFrames_ = 0;
  size_t replayRun_ = 0;       // the run of frame lengths the coming frame is in
  long replayRunUsed_ = 0;     // frames of it stepped
  std::string replayTempDir_;  // a data folder made for the replay, removed at the end
  bool replayWroteFiles_ = false;
  int dataLock_ = -1;  // held while the run uses its data folder
  std::vector<ReplayStoreEntry> replayStore_;
  int StartRecording(const std::string& path);
  void LockDataFolder(const std::string& dir);
  int LoadReplay(const std::string& path, std::map<std::string, std::string>& flags);
};

}  // namespace vurble
