#include "tests/testkit/HeadlessGame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Paths.h"

namespace vurble::testkit {

HeadlessGame::Registration& DefaultRegistration() {
  static HeadlessGame::Registration reg;
  return reg;
}

std::string MakeTempDir(const std::string& stem) {
  auto base = std::filesystem::temp_directory_path();
  std::string tmpl = (base / (stem + "-XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  char* made = mkdtemp(buf.data());
  return made ? std::string(made) : (base / stem).string();
}

HeadlessGame::HeadlessGame(std::vector<std::string> args, Registration reg)
    : args_(std::move(args)), reg_(std::move(reg)) {
  bool hasDataDir = false;
  for (size_t i = 0; i < args_.size(); ++i)
    if (args_[i] == "--data-dir" && i + 1 < args_.size()) {
      hasDataDir = true;
      dataDir_ = args_[i + 1];
    }
  if (!hasDataDir) {
    dataDir_ = MakeTempDir();
    ownDataDir_ = true;
    args_.push_back("--data-dir");
    args_.push_back(dataDir_);
  }
  if (std::find(args_.begin(), args_.end(), "--headless") == args_.end())
    args_.push_back("--headless");
  sink_ = Log::AddSink(
      [this](LogLevel, std::string_view, std::string_view msg) { logs_.emplace_back(msg); });
  if (!reg_) reg_ = DefaultRegistration();
  runner_ = std::make_unique<Runner>(args_, reg_);
}

HeadlessGame::~HeadlessGame() {
  runner_.reset();
  Log::RemoveSink(sink_);
  if (ownDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void HeadlessGame::Start() {
  int rc = runner_->Init();
  ASSERT_EQ(rc, 0) << runner_->error();
}

void HeadlessGame::AddScript(const std::string& script) {
  std::string err = runner_->AddScript(script, "test script");
  ASSERT_TRUE(err.empty()) << err;
}

void HeadlessGame::RunScript(const std::string& script) {
  AddScript(script);
  while (!runner_->finished()) runner_->StepFrame();
}

void HeadlessGame::RunSeconds(double seconds) {
  long frames = std::lround(seconds * 60);
  for (long i = 0; i < frames && !runner_->finished(); ++i) runner_->StepFrame();
}

void HeadlessGame::RunFrames(int frames) {
  for (int i = 0; i < frames && !runner_->finished(); ++i) runner_->StepFrame();
}

void HeadlessGame::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  double end = now() + maxSeconds;
  while (!done() && now() < end && !runner_->finished()) runner_->StepFrame();
}

void HeadlessGame::Tap(float x, float y) {
  runner_->Tap({x, y});
}
void HeadlessGame::TapObject(const std::string& name) {
  Vec2 p;
  ASSERT_TRUE(runner_->ObjectScreenPoint(name, p)) << "no active object " << name;
  runner_->Tap(p);
}
void HeadlessGame::Down(float x, float y) {
  runner_->PointerDown({x, y});
}
void HeadlessGame::Move(float x, float y) {
  runner_->PointerMove({x, y});
}
void HeadlessGame::Up(float x, float y) {
  runner_->PointerUp({x, y});
}
void HeadlessGame::Key(const std::string& name) {
  int code = Runner::KeyCodeFromName(name);
  ASSERT_GE(code, 0) << "unknown key " << name;
  engine().input.KeyDown(code);
  engine().input.KeyUp(code);
  engine().input.held[static_cast<size_t>(code)] = false;
}

bool HeadlessGame::LogContains(const std::string& text) const {
  return LogCount(text) > 0;
}
int HeadlessGame::LogCount(const std::string& text) const {
  int n = 0;
  for (auto& l : logs_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

std::string HeadlessGame::Screenshot(const std::string& name) {
  std::string dir = Paths::Root() + "/out/test-shots";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string path = dir + "/" + name + ".png";
  engine().Screenshot(path, 1);
  return path;
}

}  // namespace vurble::testkit
