// Window frames as a player's machine pays for them: the real game in a window (SDL's dummy
// video driver unless SDL_VIDEODRIVER says otherwise), paced at 60 frames a second as the
// window's own loop paces it, every present timed where the game hands its picture to SDL.
//
//   bench_window                         this build
//   bench_window --before OTHER_BENCH    this build and another build's bench_window, side by
//                                        side (each scenario run by each, one after the other)
//   taskset -c 0,1 bench_window ...      as the figures are quoted: two cores
//
// Every scenario runs in a process of its own, started from a data folder that has been
// through the first launch (age gate, title, tutorial) once:
//   start (cache empty)   cold start to the first presented frame, rasters not on disk yet
//   start (second)        the same start again: a second start of the same install
//   room                  the room idle, the games list's first opening and its scrolling,
//                         the settings and how-to screens' first openings
//   <game> (x7)           the game opened from the list and played by a simple player, with
//                         the restarts of its end screen
//   tour                  all seven games in a row, each left through its pause screen
// Reported: CPU a frame (all the process's threads: logic, composition, upload and present),
// the same over the frames that presented something, the share of frames presented, the
// longest frame after a scene or screen opened, the cold start to the first present, and the
// peak resident memory of the process. Goals: CPU a frame with the room idle under 1 ms, no
// frame over 16.7 ms after a screen opens, first present under 100 ms, peak under 80 MiB.
// Not a Google Benchmark: a table on stdout.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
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

// ---- the presents, counted where the game hands its picture over
namespace {
long gPresents = 0;
double gFirstPresentMs = -1;  // monotonic ms

double MonoMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
void Presented() {
  ++gPresents;
  if (gFirstPresentMs < 0) gFirstPresentMs = MonoMs();
}
template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
void SDL_RenderPresent(SDL_Renderer* r) {
  static auto real = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  Presented();
  real(r);
}
int SDL_UpdateWindowSurface(SDL_Window* w) {
  static auto real = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  Presented();
  return real(w);
}
int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
  static auto real =
      Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  Presented();
  return real(w, rects, n);
}
}

namespace {
using namespace vurble;

// Resident memory now, MiB.
double RssMiB() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

double CpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Steady {
  double cpu = 0, cpuPresented = 0;
  long frames = 0, presented = 0;
  long faults = 0;  // minor page faults (fresh mappings touched)
};

long MinorFaults() {
  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_minflt;
}

// ---- the child: one scenario in a window
class Play {
 public:
  explicit Play(Runner& r) : r_(r) {}

  // One frame, paced as the window's loop paces itself.
  void Frame() {
    const long p0 = gPresents, f0 = MinorFaults();
    const double c0 = CpuMs(), w0 = MonoMs();
    if (pre_) pre_();
    r_.StepFrame();
    const double cpu = CpuMs() - c0, wall = MonoMs() - w0;
    const bool shown = gPresents > p0;
    if (steady_) {
      steady_->faults += MinorFaults() - f0;
      steady_->frames++;
      steady_->cpu += cpu;
      if (shown) {
        steady_->presented++;
        steady_->cpuPresented += cpu;
      }
    }
    if (watchFrames_ > 0) {
      --watchFrames_;
      watchWorst_ = std::max(watchWorst_, wall);
      if (watchFrames_ == 0) Report(watchName_ + ".after", watchWorst_);
    }
    const double wait = w0 + 1000.0 / 60 - MonoMs();
    if (wait > 0.5) SDL_Delay(static_cast<Uint32>(wait));
  }
  void Seconds(double s) {
    const double end = r_.now() + s;
    while (r_.now() < end && !r_.finished()) Frame();
  }
  bool Until(const std::function<bool()>& done, double maxSeconds) {
    const double end = r_.now() + maxSeconds;
    while (!done()) {
      if (r_.now() > end || r_.finished()) return false;
      Frame();
    }
    return true;
  }
  // The longest frame over the next second, from the frame that acts on it (`name` in the
  // report). Opening a screen that was open before keeps its first figure.
  void Watch(const std::string& name) {
    if (watchFrames_ > 0) Report(watchName_ + ".after", watchWorst_);
    watchName_ = name;
    watchFrames_ = 60;
    watchWorst_ = 0;
  }
  void Measure(Steady* s) { steady_ = s; }
  void PreFrame(std::function<void()> f) { pre_ = std::move(f); }

  bool Shown(const std::string& name) {
    GameObject* go = r_.engine().Find(name);
    return go != nullptr;
  }
  bool Tap(const std::string& name) {
    Vec2 p;
    if (!Shown(name) || !r_.ObjectScreenPoint(name, p)) return false;
    r_.Tap(p);
    return true;
  }
  // Adverts and the room's explanation closed as a player would.
  void Clear() {
    for (int i = 0; i < 10; ++i) {
      if (Tap("AdCloseDugme")) {
        Seconds(0.6);
      } else if (Shown("ObjashnjenjeEkran")) {
        r_.Tap({100, 100});
        Seconds(0.4);
      } else {
        return;
      }
    }
  }
  bool ToRoom() {
    Until([&] { return Shown("ContinueDugme"); }, 6);
    Report("rss.title", RssMiB());
    for (int i = 0; i < 5 && r_.engine().currentScene() != scene::Room; ++i) {
      Watch("room");
      Tap("ContinueDugme");
      Until([&] { return r_.engine().currentScene() == scene::Room; }, 2);
      Clear();
    }
    Seconds(2.5);  // the house advert, when it comes
    Clear();
    return r_.engine().currentScene() == scene::Room;
  }
  bool OpenList() {
    for (int i = 0; i < 3 && !Shown("6Flappy"); ++i) {
      Tap("DugmeDressUp");
      Seconds(0.8);
    }
    return Shown("6Flappy");
  }
  void Drag(Vec2 from, Vec2 to, int frames) {
    r_.PointerDown(from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      r_.PointerMove(
          {from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames});
      Frame();
    }
    r_.PointerUp(to);
    Frame();
  }
  bool OpenGame(const std::string& card, int index, const std::string& name) {
    if (!OpenList()) return false;
    for (int i = 0; i < 24 && r_.engine().currentScene() != index; ++i) {
      Vec2 p;
      if (!Shown(card) || !r_.ObjectScreenPoint(card, p) || p.y > 1050 || p.y < 150) {
        // Up the list, and back down now and then (a card above, or a list at its end).
        if (i % 8 == 7)
          Drag({360, 300}, {360, 1100}, 20);
        else
          Drag({360, 1100}, {360, 500}, 20);
        Seconds(0.4);
        continue;
      }
      Watch(name + ".open");
      r_.Tap(p);
      Until([&] { return r_.engine().currentScene() == index; }, 2);
    }
    return r_.engine().currentScene() == index;
  }
  static void Report(const std::string& key, double v) {
    std::printf("%s %.4f\n", key.c_str(), v);
    std::fflush(stdout);
  }
  static void Report(const std::string& key, const Steady& s) {
    if (s.frames == 0) return;
    Report(key + ".cpu", s.cpu / s.frames);
    Report(key + ".shown", double(s.presented) / s.frames);
    Report(key + ".faults", double(s.faults) / s.frames);
    if (s.presented > 0) Report(key + ".cpuShown", s.cpuPresented / s.presented);
  }

  Runner& r_;

 private:
  Steady* steady_ = nullptr;
  std::function<void()> pre_;
  std::string watchName_;
  int watchFrames_ = 0;
  double watchWorst_ = 0;
};

struct Game {
  const char* name;
  const char* card;
  int scene;
};
const Game kGames[] = {{"flappy", "6Flappy", scene::Flappy},
                       {"fooddrop", "3Food", scene::FoodDrop},
                       {"mastermind", "5Mastermind", scene::Mastermind},
                       {"jump", "2Jump", scene::Jump},
                       {"tictactoe", "0iksOks", scene::TicTacToe},
                       {"watchout", "4WatchOut", scene::WatchOut},
                       {"spikes", "1Spikes", scene::Spikes}};

// A simple player of each game: enough input to keep it going (and to end it now and then).
std::function<void()> Player(Play& p, const std::string& game) {
  Runner& r = p.r_;
  auto frame = std::make_shared<long>(0);
  auto restart = [&p, &r, game] {
    if (p.Shown("KrajIgrice") || p.Shown("Kraj")) {
      Vec2 at;
      if (p.Shown("Restart") && r.ObjectScreenPoint("Restart", at)) {
        p.Watch(game + ".restart");
        r.Tap(at);
        return true;
      }
    }
    return false;
  };
  if (game == "flappy") {
    auto hands = std::make_shared<players::RunnerHands>(r);
    auto f = std::make_shared<players::FlappyPlayer>(*hands);
    return [hands, f, frame, restart] {
      if (++*frame % 30 == 0 && restart()) return;
      f->Frame();
    };
  }
  if (game == "fooddrop") {
    return [&r, frame, restart] {
      const long n = ++*frame;
      if (n % 30 == 0 && restart()) return;
      if (n == 20 || n == 80) r.Tap({360, 640});
      if (n == 300) r.PointerDown({360, 1120});
      if (n > 300) r.PointerMove({360 + 260 * std::sin(n / 25.f), 1120});
    };
  }
  if (game == "mastermind") {
    return [&p, &r, frame, restart] {
      const long n = ++*frame;
      if (n % 18 != 0) return;
      if (restart()) return;
      if (p.Tap("TutorialNextDugme") || p.Tap("PlayDugme")) return;
      if (p.Shown("Objashnjenje")) {
        r.Tap({360, 300});
        return;
      }
      const long k = n / 18;
      if (k % 5 == 4)
        p.Tap("DugmeOK");
      else
        p.Tap("BojaDugme" + std::to_string(k % 6));
    };
  }
  if (game == "jump") {
    return [&r, frame, restart] {
      const long n = ++*frame;
      if (n % 30 == 0 && restart()) return;
      if (n % 40 == 0) r.Tilt((n / 40) % 2 ? 0.4f : -0.4f);
    };
  }
  if (game == "tictactoe") {
    return [&p, frame] {
      const long n = ++*frame;
      if (n % 42 == 0) p.Tap("Polje" + std::to_string((n / 42) % 9));
      if (n % 42 == 21) p.Tap("Restart");
    };
  }
  if (game == "watchout") {
    return [&r, frame, restart] {
      const long n = ++*frame;
      if (n % 30 == 0 && restart()) return;
      if (n < 150) {
        if (n % 18 == 0) r.Tap({360, 700});
      } else if (n % 24 == 0) {
        r.Tap({(n / 24) % 2 ? 180.f : 540.f, 900});
      }
    };
  }
  // spikes
  return [&r, frame, restart] {
    const long n = ++*frame;
    if (n % 30 == 0 && restart()) return;
    if (n % 21 == 0) r.Tap({360, 640});
  };
}

int Child(const std::string& scenario, const std::string& dataDir, double spawnMs) {
  Log::SetMinLevel(LogLevel::Warning);
  if (!std::getenv("VURBLE_BENCH_LOG")) Log::SetStderr(false);
  Runner r({"--data-dir", dataDir, "--device-language", "en", "--screen", "720x1280", "--no-mic",
            "--seed", "5", "--ad-load-seconds", "0.5"},
           RegisterGameScenes);
  if (r.Init() != 0) {
    std::fprintf(stderr, "start failed: %s\n", r.error().c_str());
    return 1;
  }
  Play p(r);
  if (scenario == "prepare") {
    // The first launch: age, title, tutorial skipped, the room's explanation closed.
    r.AddScript(
        "1.0 tap @AgeDownDugme\n1.3 tap @AgeDownDugme\n1.6 tap @AgeDownDugme\n"
        "2.2 tap @AgeConfirmDugme\n5.0 tap @ContinueDugme\n7.0 tap @AdCloseDugme\n"
        "8.5 tap @SkipDugme\n");
    p.Until([&] { return r.engine().currentScene() == scene::Room; }, 20);
    p.Seconds(1);
    p.Clear();
    p.Seconds(1);
    return r.engine().currentScene() == scene::Room ? 0 : 1;
  }
  p.Watch("start");
  p.Frame();
  if (scenario == "start") {
    p.Seconds(1.5);
    Play::Report("rss.title", RssMiB());
  } else if (scenario == "room") {
    if (!p.ToRoom()) return 1;
    Steady idle;
    Play::Report("rss.room", RssMiB());
    p.Seconds(1);
    p.Measure(&idle);
    p.Seconds(5);
    p.Measure(nullptr);
    Play::Report("room.idle", idle);
    p.Watch("list.open");
    if (!p.OpenList()) return 1;
    p.Seconds(0.5);
    Steady scroll;
    p.Measure(&scroll);
    for (int k = 0; k < 6; ++k) {
      const float a = k % 2 ? 400.f : 1000.f, b = k % 2 ? 1000.f : 400.f;
      p.Drag({360, a}, {360, b}, 40);
      p.Seconds(0.5);
    }
    p.Measure(nullptr);
    Play::Report("list.scroll", scroll);
    Play::Report("rss.list", RssMiB());
    r.KeyDown(static_cast<int>(Key::Back));
    r.KeyUp(static_cast<int>(Key::Back));
    p.Seconds(1);
    p.Tap("settingsBtn");
    p.Seconds(0.8);
    p.Watch("settings.open");
    p.Tap("SettingsDugme");
    p.Seconds(1.2);
    if (!p.Shown("SettingsEkran")) std::fprintf(stderr, "the settings screen did not open\n");
    p.Watch("howto.open");
    p.Tap("HowToDugme");
    p.Seconds(1.2);
    if (!p.Shown("HowToEkran")) std::fprintf(stderr, "the how-to screen did not open\n");
    Play::Report("rss.howto", RssMiB());
    if (auto* rs = r.engine().GetSystem<RenderSystem>())
      Play::Report("pictures.howto", rs->canvas()->cachedBytes() / 1048576.0);
#if __has_include("platform/render/Compose.h")  // a build that lists its pictures
    if (auto* rs = r.engine().GetSystem<RenderSystem>();
        rs && std::getenv("VURBLE_BENCH_PICTURES")) {
      auto e = rs->canvas()->cachedEntries();
      std::sort(e.begin(), e.end(), [](auto& a, auto& b) { return a.second > b.second; });
      for (size_t i = 0; i < e.size() && i < 15; ++i)
        std::fprintf(stderr, "%8.2f MiB %s\n", e[i].second / 1048576.0, e[i].first.c_str());
    }
#endif
  } else if (scenario == "tour") {
    if (!p.ToRoom()) return 1;
    for (const Game& g : kGames) {
      if (!p.OpenGame(g.card, g.scene, g.name)) {
        std::fprintf(stderr, "the tour did not get into %s\n", g.name);
        return 1;
      }
      p.PreFrame(Player(p, g.name));
      p.Seconds(8);
      p.PreFrame({});
      Play::Report(std::string("rss.") + g.name, RssMiB());
      for (int i = 0; i < 4 && r.engine().currentScene() == g.scene; ++i) {
        if (!p.Tap("Quit")) {
          r.KeyDown(static_cast<int>(Key::Back));
          r.KeyUp(static_cast<int>(Key::Back));
        }
        p.Seconds(0.8);
        p.Tap("Quit");
        p.Until([&] { return r.engine().currentScene() == scene::Room; }, 2);
      }
      p.Seconds(1);
      p.Clear();
    }
  } else {
    const Game* game = nullptr;
    for (const Game& g : kGames)
      if (scenario == g.name) game = &g;
    if (!game || !p.ToRoom() || !p.OpenGame(game->card, game->scene, game->name)) return 1;
    p.PreFrame(Player(p, game->name));
    p.Seconds(2);
    Steady play;
    p.Measure(&play);
    p.Seconds(15);
    p.Measure(nullptr);
    Play::Report(std::string(game->name) + ".play", play);
  }
  if (gFirstPresentMs > 0) Play::Report("start.first", gFirstPresentMs - spawnMs);
  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  Play::Report("peak", ru.ru_maxrss / 1024.0);
  return 0;
}

// ---- the parent: every scenario in a process of its own, for each build
extern "C" char** environ;

std::map<std::string, double> Spawn(const std::string& exe, const std::string& scenario,
                                    const std::string& dataDir) {
  std::map<std::string, double> out;
  const std::string outFile = dataDir + ".out";
  char spawn[64];
  std::snprintf(spawn, sizeof spawn, "%.4f", MonoMs());
  std::vector<std::string> args = {exe,     "--scenario", scenario, "--data-dir",
                                   dataDir, "--spawned",  spawn};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int status = 1;
  if (posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ) == 0)
    waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&fa);
  std::ifstream in(outFile);
  std::string k;
  double v;
  while (in >> k >> v) out[k] = out.count(k) ? std::max(out[k], v) : v;
  if (status != 0) out["failed"] = 1;
  return out;
}

void Copy(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::remove_all(to, ec);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
}

int Parent(const std::vector<std::string>& builds) {
  const std::string work =
      (std::filesystem::temp_directory_path() / "vurble-bench-window").string();
  std::error_code ec;
  std::filesystem::remove_all(work, ec);
  std::filesystem::create_directories(work, ec);
  std::vector<std::string> scenarios = {"room"};
  for (const Game& g : kGames) scenarios.push_back(g.name);
  scenarios.push_back("tour");
  // results[build][scenario][key]
  std::vector<std::map<std::string, std::map<std::string, double>>> results(builds.size());
  for (size_t b = 0; b < builds.size(); ++b) {
    const std::string base = work + "/b" + std::to_string(b);
    std::fprintf(stderr, "%s: first launch\n", builds[b].c_str());
    if (Spawn(builds[b], "prepare", base + "-ready").count("failed"))
      std::fprintf(stderr, "  the first launch did not reach the room\n");
    // The raster cache the first launch left is set aside for the cold start.
    Copy(base + "-ready", base + "-start");
    std::filesystem::remove_all(base + "-start/cache", ec);
    results[b]["start (cache empty)"] = Spawn(builds[b], "start", base + "-start");
    results[b]["start (second)"] = Spawn(builds[b], "start", base + "-start");
    for (auto& s : scenarios) {
      std::fprintf(stderr, "%s: %s\n", builds[b].c_str(), s.c_str());
      Copy(base + "-ready", base + "-" + s);
      results[b][s] = Spawn(builds[b], s, base + "-" + s);
    }
  }
  // One line per figure, the builds side by side.
  std::vector<std::string> order = {"start (cache empty)", "start (second)"};
  order.insert(order.end(), scenarios.begin(), scenarios.end());
  std::printf("%-22s %-26s", "scenario", "figure");
  for (size_t b = 0; b < builds.size(); ++b) std::printf(" %14s", b == 0 ? "this build" : "other");
  std::printf("\n");
  auto label = [](const std::string& k) {
    static const std::map<std::string, std::string> names = {
        {".cpu", "CPU/frame ms"},          {".cpuShown", "CPU/presented frame ms"},
        {".shown", "frames presented"},    {".after", "longest frame after open ms"},
        {".first", "to first present ms"}, {".faults", "page faults/frame"}};
    for (auto& [suffix, name] : names)
      if (k.size() > suffix.size() &&
          k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0)
        return k.substr(0, k.size() - suffix.size()) + " " + name;
    return k == "peak" ? std::string("peak memory MiB") : k;
  };
  for (auto& s : order) {
    std::vector<std::string> keys;
    for (auto& res : results)
      for (auto& [k, v] : res[s])
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    for (auto& k : keys) {
      std::printf("%-22s %-34s", s.c_str(), label(k).c_str());
      for (auto& res : results) {
        auto it = res[s].find(k);
        if (it == res[s].end())
          std::printf(" %14s", "-");
        else
          std::printf(" %14.2f", it->second);
      }
      std::printf("\n");
    }
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  std::string scenario, dataDir, before;
  double spawned = MonoMs();
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    if (a[i] == "--scenario") scenario = a[i + 1];
    if (a[i] == "--data-dir") dataDir = a[i + 1];
    if (a[i] == "--spawned") spawned = std::strtod(a[i + 1].c_str(), nullptr);
    if (a[i] == "--before") before = a[i + 1];
  }
  if (!scenario.empty()) {
    setenv("SDL_VIDEODRIVER", getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "dummy", 1);
    setenv("SDL_AUDIODRIVER", getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "dummy", 1);
    return Child(scenario, dataDir, spawned);
  }
  std::vector<std::string> builds = {std::filesystem::read_symlink("/proc/self/exe").string()};
  if (!before.empty()) builds.push_back(std::filesystem::absolute(before).string());
  return Parent(builds);
}
