// Frames as the window composes them: the whole game headless at 720x1280, every frame drawn
// and the canvas reusing rasters (what a window does), through start-up, the room idle, the
// games list scrolling and Flappy in flight. For each: CPU time of a frame (the whole step:
// logic, composition; the window's upload and present are not included), the longest frame
// after the scene (or screen) changed, heap allocations per steady frame (counted by a replaced
// global operator new) and, at the end, the peak resident memory after a minute of play.
// Goals: first drawn frame of scene 0 under 100 ms after start; no frame over 16.7 ms after a
// scene is built; room idle under 1 ms, list scrolling under 3 ms, Flappy in flight under 2 ms;
// no allocation in a steady frame; peak under 80 MiB.
// Not a Google Benchmark: a table on stdout (`bench_frames`).
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/runner/Runner.h"
#include "shell/Scenes.h"
#include "tests/testkit/players/FlappyPlayer.h"

namespace {
std::atomic<long> gAllocs{0};
}  // namespace

void* operator new(std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  size_t al = static_cast<size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace {
using namespace vurble;

double CpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double WallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Frame {
  double cpu, wall;
  long allocs;
};

struct Phase {
  std::string name;
  std::vector<Frame> steady;
  double worstAfterChange = 0;  // wall ms, frames after the change (the change's own frame too)
  double changeFrame = 0;       // wall ms of the frame that made the change
};

class Harness {
 public:
  explicit Harness(Runner& r) : r_(r) {}
  Frame Step() {
    long a0 = gAllocs.load();
    double c0 = CpuMs(), w0 = WallMs();
    r_.StepFrame();
    return {CpuMs() - c0, WallMs() - w0, gAllocs.load() - a0};
  }
  // Runs `frames` frames after a change; the worst of them.
  double Settle(int frames, const std::function<void()>& pre = {}) {
    double worst = 0;
    for (int i = 0; i < frames; ++i) {
      if (pre) pre();
      worst = std::max(worst, Step().wall);
    }
    return worst;
  }
  Runner& r_;
};

constexpr const char* kToRoom =
    "1.0 tap @AgeDownDugme\n1.3 tap @AgeDownDugme\n1.6 tap @AgeDownDugme\n"
    "1.9 tap @AgeDownDugme\n2.2 tap @AgeDownDugme\n2.5 tap @AgeDownDugme\n"
    "2.8 tap @AgeDownDugme\n3.1 tap @AgeDownDugme\n3.8 tap @AgeConfirmDugme\n"
    "7.0 tap @ContinueDugme\n9.0 tap @AdCloseDugme\n10.5 tap @SkipDugme\n";

void Print(const Phase& p) {
  if (p.steady.empty()) {
    std::printf("%-22s  change %7.2f ms  after %6.2f ms\n", p.name.c_str(), p.changeFrame,
                p.worstAfterChange);
    return;
  }
  double cpu = 0, worst = 0;
  long allocs = 0, maxAllocs = 0;
  std::vector<double> c;
  for (auto& f : p.steady) {
    cpu += f.cpu;
    c.push_back(f.cpu);
    worst = std::max(worst, f.wall);
    allocs += f.allocs;
    maxAllocs = std::max(maxAllocs, f.allocs);
  }
  std::sort(c.begin(), c.end());
  const double n = static_cast<double>(p.steady.size());
  std::printf(
      "%-22s  cpu/frame %6.3f ms  p95 %6.3f ms  worst %6.2f ms  change %7.2f ms  "
      "after %6.2f ms  allocs/frame %7.1f (max %ld)\n",
      p.name.c_str(), cpu / n, c[static_cast<size_t>(n * 0.95)], worst, p.changeFrame,
      p.worstAfterChange, allocs / n, maxAllocs);
}
}  // namespace

int main() {
  Log::SetMinLevel(LogLevel::Warning);
  std::string dir = (std::filesystem::temp_directory_path() / "vurble-bench-frames").string();
  std::filesystem::remove_all(dir);
  const double t0 = WallMs();
  Runner r({"--headless", "--draw-every-frame", "--data-dir", dir, "--ad-load-seconds", "0.5"},
           RegisterGameScenes);
  if (r.Init() != 0) {
    std::fprintf(stderr, "start failed: %s\n", r.error().c_str());
    return 1;
  }
  RenderSystem* rs = r.engine().GetSystem<RenderSystem>();
  if (rs && rs->canvas()) rs->canvas()->reuse = true;  // as the window does
  Harness h(r);
  h.Step();
  const double coldStart = WallMs() - t0;
  Phase start{"start (scene 0)"};
  start.changeFrame = coldStart;
  start.worstAfterChange = h.Settle(50);

  // Into the room.
  r.AddScript(kToRoom);
  double worstScene = 0;
  int scene = r.engine().currentScene();
  Phase room{"room idle"};
  while (r.engine().currentScene() != scene::Room && r.now() < 20) {
    Frame f = h.Step();
    if (r.engine().currentScene() != scene) {
      scene = r.engine().currentScene();
      worstScene = std::max(worstScene, f.wall);
    }
  }
  if (r.engine().currentScene() != scene::Room) {
    std::fprintf(stderr, "the room was not reached\n");
    return 1;
  }
  room.changeFrame = worstScene;
  room.worstAfterChange = h.Settle(120);
  {
    // What the idle room draws again each frame, and which steps change.
    const long px0 = rs->composer().pixelsDrawn();
    std::map<std::string, int> changed;
    std::vector<DrawOp> before = rs->steps();
    for (int i = 0; i < 1200; ++i) {
      room.steady.push_back(h.Step());
      const auto& now = rs->steps();
      for (const DrawOp& op : now) {
        auto same = std::find_if(before.begin(), before.end(), [&](const DrawOp& o) {
          return o.owner == op.owner && o.part == op.part && o.Same(op);
        });
        if (same == before.end() && op.owner && op.kind != DrawOp::Kind::Fill)
          changed[static_cast<const Component*>(op.owner)->gameObject()->name]++;
      }
      before = now;
    }
    std::printf("room idle: %.0f pixels drawn again a frame (of %d); steps changing most:",
                double(rs->composer().pixelsDrawn() - px0) / 1200, 720 * 1280);
    std::vector<std::pair<int, std::string>> top;
    for (auto& [n, c] : changed) top.push_back({c, n});
    std::sort(top.rbegin(), top.rend());
    for (size_t i = 0; i < top.size() && i < 12; ++i)
      std::printf(" %s %d", top[i].second.c_str(), top[i].first);
    std::printf("\n");
  }

  // The games list, dragged up and down.
  Phase list{"games list scrolling"};
  Vec2 p;
  if (r.ObjectScreenPoint("ObjashnjenjeEkran", p)) {
    r.Tap({100, 100});
    h.Settle(2);
  }
  if (r.ObjectScreenPoint("DugmeDressUp", p)) {
    r.Tap(p);
    Frame f = h.Step();
    list.changeFrame = f.wall;
    list.worstAfterChange = h.Settle(120);
    for (int k = 0; k < 16; ++k) {
      const float x = 360, y0 = k % 2 ? 400.f : 1000.f, y1 = k % 2 ? 1000.f : 400.f;
      r.PointerDown({x, y0});
      list.steady.push_back(h.Step());
      for (int i = 1; i <= 40; ++i) {
        r.PointerMove({x, y0 + (y1 - y0) * i / 40.f});
        list.steady.push_back(h.Step());
      }
      r.PointerUp({x, y1});
      for (int i = 0; i < 30; ++i) list.steady.push_back(h.Step());
    }
  }

  // Flappy, from its card.
  Phase flappy{"Flappy in flight"};
  for (int tries = 0; tries < 40 && r.engine().currentScene() != scene::Flappy; ++tries) {
    if (r.ObjectScreenPoint("6Flappy", p)) {
      r.Tap(p);
      for (int i = 0; i < 30 && r.engine().currentScene() != scene::Flappy; ++i) {
        Frame f = h.Step();
        if (r.engine().currentScene() == scene::Flappy) flappy.changeFrame = f.wall;
      }
    } else {
      h.Step();
    }
  }
  if (r.engine().currentScene() == scene::Flappy) {
    players::RunnerHands hands(r);
    players::FlappyPlayer igrac(hands);
    flappy.worstAfterChange = h.Settle(120, [&] { igrac.Frame(); });
    const double end = r.now() + 20;
    while (r.now() < end && r.engine().currentScene() == scene::Flappy) {
      igrac.Frame();
      flappy.steady.push_back(h.Step());
    }
  }

  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  std::printf("cold start to the first drawn frame of scene 0: %.1f ms\n", coldStart);
  Print(start);
  Print(room);
  Print(list);
  Print(flappy);
  std::printf("game time %.1f s, peak resident memory %.1f MiB, pictures rasterised %d\n\n",
              r.now(), ru.ru_maxrss / 1024.0,
              rs && rs->canvas() ? rs->canvas()->rasterisations() : -1);
  std::fflush(stdout);
  return 0;
}
