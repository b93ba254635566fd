/*
 * Runs a whole game inside a test: it steps a Runner frame by frame, feeds it taps, keys and
 * scripts, and keeps its log lines for searching. A test builds a HeadlessGame, calls Start, and
 * then alternates input with stepping. Failures carry the caller's Where, so the report points at
 * the test's own line; most end the test through StopTest, while ExpectDrawn records them and goes
 * on. For picture checks, DrawnBox finds where an object was drawn, ComposeWithout redraws the
 * scene with the object left out, and the two pictures are compared inside that box.
 */
#include "tests/testkit/HeadlessGame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "platform/core/Camera.h"
#include "platform/core/Paths.h"
#include "platform/core/Renderer.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"

namespace vurble::testkit {

namespace {
// What an object must change where it is drawn to count as shown.
constexpr double kShowsShare = 0.01, kShowsPixels = 8;

// Assigning a Message to gtest's AssertHelper is what records the failure. The ordinary macros
// would stamp this file and line; going through the helper lets the caller's position be reported
// instead.
void FailAt(const Where& where, const std::string& message, testing::TestPartResult::Type type) {
  testing::internal::AssertHelper(type, where.file_name(), static_cast<int>(where.line()),
                                  message.c_str()) = testing::Message();
}
}  // namespace

// The failure is recorded before the throw, so the message is in the report however the exception
// is handled. The throw is needed because a fatal failure noted inside a helper does not by itself
// leave the test body. Callers rely on it not returning and have no return after it.
void StopTest(const std::string& message, const Where& where) {
  FailAt(where, message, testing::TestPartResult::kFatalFailure);
  throw TestStopped();
}

// Handed out by reference so it can be assigned once and then serve each HeadlessGame built
// without a registration of its own.
HeadlessGame::Registration& DefaultRegistration() {
  static HeadlessGame::Registration reg;
  return reg;
}

std::string MakeTempDir(const std::string& stem) {
  auto base = std::filesystem::temp_directory_path();
  std::string tmpl = (base / (stem + "-XXXXXX")).string();
  // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy and not
  // the string itself. If it fails, the plain stem path is returned, which is not created here.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  char* made = mkdtemp(buf.data());
  return made ? std::string(made) : (base / stem).string();
}

HeadlessGame::HeadlessGame(std::vector<std::string> args, Registration reg)
    : args_(std::move(args)), reg_(std::move(reg)) {
  bool hasDataDir = false;
  // A "--data-dir" that comes last with no value after it does not count as given.
  for (size_t i = 0; i < args_.size(); ++i)
    if (args_[i] == "--data-dir" && i + 1 < args_.size()) {
      hasDataDir = true;
      dataDir_ = args_[i + 1];
    }
  // Only a folder made here is owned and deleted at the end. One passed in by the test stays, so a
  // second game can start on what the first one stored.
  if (!hasDataDir) {
    dataDir_ = MakeTempDir();
    ownDataDir_ = true;
    args_.push_back("--data-dir");
    args_.push_back(dataDir_);
  }
  if (std::find(args_.begin(), args_.end(), "--headless") == args_.end())
    args_.push_back("--headless");
  // The sink goes in before the runner is built, so lines logged during its construction are kept
  // too. It holds this object's address and has to be removed before the object goes.
  sink_ = Log::AddSink(
      [this](LogLevel, std::string_view, std::string_view msg) { logs_.emplace_back(msg); });
  if (!reg_) reg_ = DefaultRegistration();
  runner_ = std::make_unique<Runner>(args_, reg_);
}

// The canvas and surface the checks draw frames into, apart from the game's own.
struct HeadlessGame::Composer {
  // The surface is declared before the canvas because members are initialised in declaration order
  // and the canvas is built on the surface.
  Composer(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        canvas(surface, 1.f) {
    canvas.reuse = false;
  }
  ~Composer() { SDL_FreeSurface(surface); }
  SDL_Surface* surface;
  Canvas canvas;
};

HeadlessGame::~HeadlessGame() {
  // The runner goes while the sink still listens, so its shutdown lines have a place to go. The
  // data folder is removed after the runner that was given it, and the error_code form keeps a
  // failed removal from throwing out of a destructor.
  composer_.reset();
  runner_.reset();
  Log::RemoveSink(sink_);
  if (ownDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void HeadlessGame::Start(const Where& where) {
  int rc = runner_->Init();
  if (rc != 0)
    StopTest("the runner did not start (" + std::to_string(rc) + "): " + runner_->error(), where);
}

void HeadlessGame::AddScript(const std::string& script, const Where& where) {
  std::string err = runner_->AddScript(script, "test script");
  if (!err.empty()) StopTest("bad test script: " + err, where);
}

void HeadlessGame::RunScript(const std::string& script, const Where& where) {
  // There is no time limit on the loop below: the script has to bring the runner to its finished
  // state.
  AddScript(script, where);
  while (!runner_->finished()) runner_->StepFrame();
}

void HeadlessGame::RunSeconds(double seconds) {
  // Game time is counted at 60 frames a second and rounded to the nearest frame: 0.5 s is 30
  // frames, and 0.005 s is 0.3 frames, so none.
  long frames = std::lround(seconds * 60);
  for (long i = 0; i < frames && !runner_->finished(); ++i) runner_->StepFrame();
}

void HeadlessGame::RunFrames(int frames) {
  for (int i = 0; i < frames && !runner_->finished(); ++i) runner_->StepFrame();
}

bool HeadlessGame::RunUntilOrTimeout(const std::function<bool()>& done, double maxSeconds) {
  double end = now() + maxSeconds;
  while (!done() && now() < end && !runner_->finished()) runner_->StepFrame();
  // The condition is asked again because the loop may also have ended on time or on the game
  // quitting, right after a frame that made it true. It is tested before the first step as well,
  // so one that already holds costs no frame. It can be called twice in the same state and should
  // change nothing.
  return done();
}

void HeadlessGame::RunUntil(const std::function<bool()>& done, double maxSeconds,
                            const Where& where) {
  const double start = now();
  if (RunUntilOrTimeout(done, maxSeconds)) return;
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "RunUntil: the condition did not come true within %.2f s of game time "
                "(waited from %.2f s to %.2f s%s)",
                maxSeconds, start, now(), runner_->finished() ? "; the game quit" : "");
  StopTest(buf, where);
}

void HeadlessGame::Tap(float x, float y) {
  runner_->Tap({x, y});
}
void HeadlessGame::TapObject(const std::string& name, const Where& where) {
  Vec2 p;
  if (!runner_->ObjectScreenPoint(name, p))
    StopTest("TapObject: no active object \"" + name + "\" on the screen", where);
  runner_->Tap(p, name);  // a recording keeps the object aimed at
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
void HeadlessGame::Key(const std::string& name, const Where& where) {
  int code = Runner::KeyCodeFromName(name);
  if (code < 0) StopTest("Key: unknown key \"" + name + "\"", where);
  // Press and release go in back to back; no frame is stepped here between them.
  runner_->KeyDown(code);  // through the runner: a recording keeps the key
  runner_->KeyUp(code);
}

bool HeadlessGame::LogContains(const std::string& text) const {
  return LogCount(text) > 0;
}
int HeadlessGame::LogCount(const std::string& text) const {
  int n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds one.
  for (auto& l : logs_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

// ------------------------------------------------------------------------------ pictures

int Picture::ColoursIn(int x, int y, int w, int h, int cap) const {
  // The box is clipped to the picture: x = -5 with w = 20 covers columns 0 to 14. A box wholly
  // outside gives 0 colours.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  std::unordered_set<uint32_t> seen;
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) {
      seen.insert(At(i, j));
      // Callers that only ask whether an area is flat pass a cap of 2, and the scan stops at the
      // second colour.
      if (static_cast<int>(seen.size()) >= cap) return cap;
    }
  return static_cast<int>(seen.size());
}

namespace {
// Compares the three colour bytes one by one and ignores the top byte. With a tolerance of 8,
// 0x102030 is near 0x182030 but not 0x192030.
bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int s = 0; s < 24; s += 8)
    if (std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)) > tolerance)
      return false;
  return true;
}
}  // namespace

double Picture::ShareIn(int x, int y, int w, int h, uint32_t rgb, int tolerance) const {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  // Nothing of the box lies on the picture; returning here also avoids a division by zero below.
  if (x1 <= x0 || y1 <= y0) return 0;
  long hits = 0;
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) hits += Near(At(i, j), rgb, tolerance);
  return static_cast<double>(hits) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

double Picture::DifferenceIn(const Picture& o, int x, int y, int w, int h, int tolerance) const {
  // Pictures of different sizes count as wholly different, as their pixels cannot be paired.
  if (o.width != width || o.height != height) return 1;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  if (x1 <= x0 || y1 <= y0) return 0;
  long diff = 0;
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) diff += !Near(At(i, j), o.At(i, j), tolerance);
  return static_cast<double>(diff) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

Picture ReadPicture(const std::string& path) {
  Picture p;
  p.path = path;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return p;
  // Converted to one 32-bit format so the loop below can read each pixel as a word, whatever the
  // file's own format.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!rgb) return p;
  p.width = rgb->w;
  p.height = rgb->h;
  p.pixels.resize(static_cast<size_t>(p.width) * p.height);
  SDL_LockSurface(rgb);
  for (int y = 0; y < p.height; ++y) {
    // Rows are found by pitch, in bytes, because a surface row may be longer than its visible
    // pixels.
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                  static_cast<size_t>(y) * rgb->pitch);
    for (int x = 0; x < p.width; ++x)
      p.pixels[static_cast<size_t>(y) * p.width + x] = row[x] & 0xFFFFFFu;
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return p;
}

Picture HeadlessGame::Screenshot(const std::string& name, const Where& where) {
  std::string dir = Paths::Root() + "/out/test-shots";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string path = dir + "/" + name + ".png";
  std::filesystem::remove(path, ec);  // a picture of an earlier run proves nothing
  if (!engine().Screenshot(path, 1) || !std::filesystem::exists(path))
    StopTest("Screenshot: " + path + " was not written", where);
  Picture p = ReadPicture(path);
  // This also catches a file that could not be decoded, since ReadPicture reports that only by
  // leaving the picture unfilled.
  if (p.width != engine().screenWidth || p.height != engine().screenHeight)
    StopTest("Screenshot: " + path + " could not be read back at the screen's size", where);
  if (p.Colours(2) < 2) StopTest("Screenshot: " + path + " is one flat colour", where);
  return p;
}

ScreenBox HeadlessGame::DrawnBox(const std::string& name) {
  ScreenBox box;
  GameObject* go = engine().Find(name);
  auto* rs = engine().GetSystem<RenderSystem>();
  if (!go || !rs) return box;
  // True for the object itself and its descendants, by walking up the parents.
  auto within = [go](const GameObject* o) {
    for (; o; o = o->parent())
      if (o == go) return true;
    return false;
  };
  std::vector<Camera*> cams;
  for (Camera* c : engine().cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // The camera with the greatest depth comes first; equal depths keep the engine's order.
  std::stable_sort(cams.begin(), cams.end(),
                   [](Camera* a, Camera* b) { return a->depth > b->depth; });
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  const float sh = static_cast<float>(engine().screenHeight);
  for (const Renderer* r : rs->lastDrawn()) {
    if (!within(r->gameObject())) continue;
    const Rect b = r->Bounds();
    for (Camera* c : cams) {
      // An empty layer list means the camera takes all layers.
      if (!c->layers.empty() &&
          std::find(c->layers.begin(), c->layers.end(), r->sortingLayer) == c->layers.end())
        continue;
      const Rect v = c->WorldRect();
      if (b.x > v.x + v.w || b.x + b.w < v.x || b.y > v.y + v.h || b.y + b.h < v.y) continue;
      const Vec2 a = c->WorldToScreen({b.x, b.y}), z = c->WorldToScreen({b.x + b.w, b.y + b.h});
      x0 = std::min({x0, a.x, z.x});
      x1 = std::max({x1, a.x, z.x});
      // Camera points have y up while picture rows count down, so y is flipped: on a 720-high
      // screen, points at 100 and 160 become rows 620 and 560. Taking the smallest and largest
      // puts the corners in order again.
      y0 = std::min({y0, sh - a.y, sh - z.y});
      y1 = std::max({y1, sh - a.y, sh - z.y});
      box.drawn = true;
      // The first camera that has the renderer in view settles its place; those of lesser depth
      // are not asked.
      break;
    }
  }
  if (box.drawn) {
    // Rounded outwards so partly covered pixels are included: 10.2 to 12.1 becomes x = 10, w = 3.
    // The box is not clipped to the screen; the Picture methods do that.
    box.x = static_cast<int>(std::floor(x0));
    box.y = static_cast<int>(std::floor(y0));
    box.w = std::max(1, static_cast<int>(std::ceil(x1)) - box.x);
    box.h = std::max(1, static_cast<int>(std::ceil(y1)) - box.y);
  }
  return box;
}

Picture HeadlessGame::ComposeWithout(const std::vector<std::string>& names) {
  Picture p;
  auto* rs = engine().GetSystem<RenderSystem>();
  if (!rs) return p;
  const int w = engine().screenWidth, h = engine().screenHeight;
  // The composer is kept between calls and rebuilt only when the screen size changes.
  if (!composer_ || composer_->surface->w != w || composer_->surface->h != h)
    composer_ = std::make_unique<Composer>(w, h);
  std::vector<GameObject*> roots;
  for (const std::string& n : names)
    if (GameObject* go = engine().Find(n)) roots.push_back(go);
  auto within = [&](const GameObject* o) {
    for (; o; o = o->parent())
      if (std::find(roots.begin(), roots.end(), o) != roots.end()) return true;
    return false;
  };
  // Switching a renderer off and on again reaches no behaviour: only the drawing leaves it out.
  std::vector<Renderer*> hidden;
  // Only renderers that are on are collected, so the switch back below does not turn on one that
  // was already off. Names that are not found hide nothing.
  for (Renderer* r : engine().renderers)
    if (r->enabled() && within(r->gameObject())) hidden.push_back(r);
  for (Renderer* r : hidden) r->SetEnabled(false);
  rs->DrawFrame(composer_->canvas, false);
  for (Renderer* r : hidden) r->SetEnabled(true);
  SDL_Surface* s = composer_->surface;
  p.path = "(composed without";
  for (const std::string& n : names) p.path += " " + n;
  p.path += ")";
  p.width = s->w;
  p.height = s->h;
  p.pixels.resize(static_cast<size_t>(p.width) * p.height);
  SDL_LockSurface(s);
  for (int y = 0; y < p.height; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                  static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < p.width; ++x)
      p.pixels[static_cast<size_t>(y) * p.width + x] = row[x] & 0xFFFFFFu;
  }
  SDL_UnlockSurface(s);
  return p;
}

// Works on the engine's present state, so the shot must be taken with no frames stepped since.
// Failures are not fatal, and the loop goes on to report on the remaining names.
void HeadlessGame::ExpectDrawn(const Picture& shot, const std::vector<std::string>& names,
                               const Where& where) {
  for (const std::string& name : names) {
    GameObject* go = engine().Find(name);
    if (!go) {
      FailAt(where, "ExpectDrawn: \"" + name + "\" is not an active object",
             testing::TestPartResult::kNonFatalFailure);
      continue;
    }
    const ScreenBox b = DrawnBox(name);
    if (!b.drawn) {
      FailAt(where, "ExpectDrawn: nothing of \"" + name + "\" was drawn in the last frame",
             testing::TestPartResult::kNonFatalFailure);
      continue;
    }
    const std::string box = " (" + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
                            std::to_string(b.w) + "x" + std::to_string(b.h) + ")";
    if (shot.ColoursIn(b.x, b.y, b.w, b.h, 2) < 2) {
      FailAt(where,
             "ExpectDrawn: " + shot.path + " is one flat colour where \"" + name + "\" was drawn" +
                 box,
             testing::TestPartResult::kNonFatalFailure);
      continue;
    }
    // It shows: some of the pixels where it was drawn are not what lies under it.
    const Picture without = ComposeWithout({name});
    const double share = shot.DifferenceIn(without, b.x, b.y, b.w, b.h);
    const double pixels =
        share * std::max(1, std::min(b.w, shot.width)) * std::max(1, std::min(b.h, shot.height));
    // Both limits must be met. In a 20x20 box 1% is only 4 pixels, so the 8-pixel limit decides;
    // in a 100x100 box 1% is 100 pixels and the share decides.
    if (share < kShowsShare || pixels < kShowsPixels)
      FailAt(where,
             "ExpectDrawn: \"" + name + "\" does not show in " + shot.path + box +
                 ": the picture there is the same without it (" +
                 std::to_string(static_cast<int>(share * 1000) / 10.0) + "% of its pixels differ)",
             testing::TestPartResult::kNonFatalFailure);
  }
}

}  // namespace vurble::testkit
