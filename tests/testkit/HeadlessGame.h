#pragma once
// Runs the real runner headless in-process: the same frame code, script commands and input paths
// as the window, on a virtual clock at 60 frames a second, with a fresh data folder per game.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"

namespace vurble::testkit {

class HeadlessGame {
 public:
  using Registration = std::function<void(Engine&)>;
  // args: extra runner flags. register: scenes to use (default: the whole game's).
  explicit HeadlessGame(std::vector<std::string> args = {}, Registration reg = {});
  ~HeadlessGame();

  // Initialises the runner (loads scene 0); fails the test on a bad command line.
  void Start();
  // Adds script lines (times are seconds since start-up) and runs until quit / max-seconds.
  void RunScript(const std::string& script);
  void AddScript(const std::string& script);
  void RunSeconds(double seconds);
  void RunFrames(int frames);
  void RunUntil(const std::function<bool()>& done, double maxSeconds);

  // Input, in script coordinates (pixels, y down from the top).
  void Tap(float x, float y);
  void TapObject(const std::string& name);
  void Down(float x, float y);
  void Move(float x, float y);
  void Up(float x, float y);
  void Key(const std::string& name);

  Engine& engine() { return runner_->engine(); }
  Runner& runner() { return *runner_; }
  GameObject* Find(const std::string& name) { return engine().Find(name); }
  double now() const { return runner_->now(); }

  const std::string& dataDir() const { return dataDir_; }
  const std::vector<std::string>& logs() const { return logs_; }  // messages, without prefix
  bool LogContains(const std::string& text) const;
  int LogCount(const std::string& text) const;
  void ClearLogs() { logs_.clear(); }
  // A screenshot of the current frame into out/test-shots/<name>.png (for people to look at).
  std::string Screenshot(const std::string& name);

 private:
  std::vector<std::string> args_;
  Registration reg_;
  std::unique_ptr<Runner> runner_;
  std::string dataDir_;
  std::vector<std::string> logs_;
  int sink_ = 0;
  bool ownDataDir_ = false;
};

// The scenes a HeadlessGame registers when given none. The game's test binaries set it to the
// whole game (tests/testkit/game/UseGameScenes.cpp); platform tests leave it empty.
HeadlessGame::Registration& DefaultRegistration();

// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& stem = "vurble-test");

}  // namespace vurble::testkit
