#pragma once
// Runs the real runner headless in-process: the same frame code, script commands and input paths
// as the window, on a virtual clock at 60 frames a second, with a fresh data folder per game.
//
// The kit fails loudly. A step that cannot do what it was asked (the runner does not start, a
// script line is wrong, a tapped object is not there, a RunUntil condition does not come true in
// time, a screenshot is not written) records a fatal failure at the line that called it and ends
// the whole test, also from inside a helper function (it throws TestStopped, which GoogleTest
// reports as the end of the test). A wait whose timeout is a valid outcome uses RunUntilOrTimeout.
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"

namespace vurble::testkit {

using Where = std::source_location;

// Thrown by the kit after it recorded a fatal failure: the test ends there.
struct TestStopped : std::runtime_error {
  TestStopped() : std::runtime_error("the test kit stopped the test after the failure above") {}
};
// Records a fatal failure at `where` and ends the test.
[[noreturn]] void StopTest(const std::string& message, const Where& where = Where::current());

// A screenshot read back from its file: pixels 0xRRGGBB, rows from the top.
struct Picture {
  std::string path;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Distinct colours in the whole picture, or in a box of it (pixels, y down; clipped), counted
  // up to `cap`.
  int Colours(int cap = 256) const { return ColoursIn(0, 0, width, height, cap); }
  int ColoursIn(int x, int y, int w, int h, int cap = 256) const;
  // Share (0..1) of the pixels of a box within `tolerance` (per channel) of a colour.
  double ShareIn(int x, int y, int w, int h, uint32_t rgb, int tolerance = 12) const;
  double Share(uint32_t rgb, int tolerance = 12) const {
    return ShareIn(0, 0, width, height, rgb, tolerance);
  }
  // Share (0..1) of the pixels of a box that differ (beyond `tolerance` in a channel) from the
  // same pixels of another picture of the same size (1 when the sizes differ).
  double DifferenceIn(const Picture& other, int x, int y, int w, int h, int tolerance = 12) const;
  double Difference(const Picture& other, int tolerance = 12) const {
    return DifferenceIn(other, 0, 0, width, height, tolerance);
  }
};

// An object's place on the screen: the box (pixels, y down) around what it and its children
// drew in the last frame, and whether anything of it was drawn at all.
struct ScreenBox {
  bool drawn = false;
  int x = 0, y = 0, w = 0, h = 0;
};

class HeadlessGame {
 public:
  using Registration = std::function<void(Engine&)>;
  // args: extra runner flags. register: scenes to use (default: the whole game's).
  explicit HeadlessGame(std::vector<std::string> args = {}, Registration reg = {});
  ~HeadlessGame();

  // Initialises the runner (loads scene 0); a bad command line ends the test.
  void Start(const Where& where = Where::current());
  // Adds script lines (times are seconds since start-up) and runs until quit / max-seconds.
  void RunScript(const std::string& script, const Where& where = Where::current());
  void AddScript(const std::string& script, const Where& where = Where::current());
  void RunSeconds(double seconds);
  void RunFrames(int frames);
  // Runs until done() holds. When it still does not after maxSeconds of game time (or the game
  // quit first), the test fails at the calling line and ends.
  void RunUntil(const std::function<bool()>& done, double maxSeconds,
                const Where& where = Where::current());
  // The same wait where running out of time is a valid outcome: whether done() came true.
  bool RunUntilOrTimeout(const std::function<bool()>& done, double maxSeconds);

  // Input, in script coordinates (pixels, y down from the top).
  void Tap(float x, float y);
  void TapObject(const std::string& name, const Where& where = Where::current());
  void Down(float x, float y);
  void Move(float x, float y);
  void Up(float x, float y);
  void Key(const std::string& name, const Where& where = Where::current());

  Engine& engine() { return runner_->engine(); }
  Runner& runner() { return *runner_; }
  GameObject* Find(const std::string& name) { return engine().Find(name); }
  double now() const { return runner_->now(); }

  const std::string& dataDir() const { return dataDir_; }
  const std::vector<std::string>& logs() const { return logs_; }  // messages, without prefix
  bool LogContains(const std::string& text) const;
  int LogCount(const std::string& text) const;
  void ClearLogs() { logs_.clear(); }

  // A screenshot of the current frame into out/test-shots/<name>.png (for people to look at),
  // read back. A file left by an earlier run is removed first; a shot that is not written, or
  // that is one flat colour, ends the test.
  Picture Screenshot(const std::string& name, const Where& where = Where::current());
  // Where the object and its children were drawn in the last frame (no box when nothing of it
  // was drawn).
  ScreenBox DrawnBox(const std::string& name);
  // The current state drawn again with what the named objects and their children draw left
  // out (nothing of the game changes): what the screen would show without them.
  Picture ComposeWithout(const std::vector<std::string>& names);
  // Fails (without ending the test) unless every named object is active, something of it was
  // drawn in the last frame, and it shows in `shot` (a screenshot of the current frame): where
  // it was drawn, the picture differs from the same frame drawn without it. An object drawn
  // but covered, transparent or of the colour behind it fails.
  void ExpectDrawn(const Picture& shot, const std::vector<std::string>& names,
                   const Where& where = Where::current());

 private:
  std::vector<std::string> args_;
  Registration reg_;
  std::unique_ptr<Runner> runner_;
  std::string dataDir_;
  std::vector<std::string> logs_;
  struct Composer;
  std::unique_ptr<Composer> composer_;  // the canvas of ComposeWithout, kept for its pictures
  int sink_ = 0;
  bool ownDataDir_ = false;
};

// The scenes a HeadlessGame registers when given none. The game's test binaries set it to the
// whole game (tests/testkit/game/UseGameScenes.cpp); platform tests leave it empty.
HeadlessGame::Registration& DefaultRegistration();

// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& stem = "vurble-test");

// Reads a PNG back (an empty picture when it cannot be read).
Picture ReadPicture(const std::string& path);

}  // namespace vurble::testkit
