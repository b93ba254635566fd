#include "platform/runner/Runner.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Microphone.h"
#include "platform/core/BlobStore.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSystem.h"
#include "platform/runner/Browser.h"
#include "platform/runner/Flags.h"

namespace vurble {
namespace {

// Scripts and replays are read whole; none is larger than this.
constexpr size_t kMaxInputBytes = 32u << 20;
// The file a running copy of the game holds a lock on in its data folder.
constexpr const char* kDataLockName = "vurble.lock";
// The data folder's subfolder of what the window keeps from run to run (not the session's data).
constexpr const char* kCacheFolder = "cache";

// True when the whole text is one finite number, so "1.5s", "", "inf" and "nan" are refused. out
// is written either way, so it means something only after a true result.
bool ParseNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0' && std::isfinite(out);
}

// A lone '@' does not count: the name behind it must have at least one character, as callers strip
// the sign with substr(1).
bool IsTarget(const std::string& s) {
  return s.size() > 1 && s[0] == '@';
}

// A pointer line's own time, "t=SECONDS" after its place (a recording's: when the press or
// release happened, which may be before the frame that saw it).
bool IsTime(const std::string& s, double* out = nullptr) {
  double v;
  if (s.rfind("t=", 0) != 0 || !ParseNumber(s.substr(2), v) || v < 0) return false;
  if (out) *out = v;
  return true;
}
// The place of a pointer line without its time.
std::vector<std::string> PlaceOf(const std::vector<std::string>& a) {
  if (!a.empty() && IsTime(a.back())) return {a.begin(), a.end() - 1};
  return a;
}

// "x y", "@Name", or "x y @Name" (a recording's: the pixel, and the object it was aimed at),
// each with an optional "t=SECONDS"
std::string CheckPoint(const std::vector<std::string>& all) {
  const std::vector<std::string> a = PlaceOf(all);
  if (a.size() == 1 && IsTarget(a[0])) return "";
  double x, y;
  if ((a.size() == 2 || (a.size() == 3 && IsTarget(a[2]))) && ParseNumber(a[0], x) &&
      ParseNumber(a[1], y))
    return "";
  return "expects a pixel position 'x y' or '@ObjectName' (and an optional t=SECONDS)";
}

// Nine significant digits are enough to bring a float back bit for bit, so a replayed position
// equals the recorded one.
std::string Pixel(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

// The flags a recording keeps in lines of their own, or leaves out (FlagInfo::recorded).
bool RecordedApart(const std::string& flag) {
  const FlagInfo* f = FindFlag(flag);
  return f && !f->recorded;
}
// The flags a replay may take on the command line besides its file: where it keeps and writes
// things; everything else comes from the recording.
bool ReplayMayTake(const std::string& flag) {
  static const char* const kOwn[] = {"--headless",         "--data-dir",    "--log",    "--script",
                                     "--draw-every-frame", "--max-seconds", "--replay", "--record",
                                     "--pictures-dir",     "--cache-dir"};
  for (const char* f : kOwn)
    if (flag == f) return true;
  return false;
}

// The first variable that names a language wins, in the order LC_ALL, LC_MESSAGES, LANG.
// "de_DE.UTF-8" gives "de"; an unset variable or "C.UTF-8", whose second character is no letter,
// passes the turn to the next one.
std::string DeviceLanguageFromLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // "C", "C.UTF-8" and "POSIX" name no language; a language is two letters.
    if (v && std::strlen(v) >= 2 && std::isalpha(static_cast<unsigned char>(v[0])) &&
        std::isalpha(static_cast<unsigned char>(v[1])) && std::string(v) != "POSIX")
      return std::string(v, 2);
  }
  return "en";
}
}  // namespace

// Keeps the arguments for Init, where a failure can be reported by a return code and error_.
Runner::Runner(std::vector<std::string> args, SceneRegistration registerScenes)
    : args_(std::move(args)), registerScenes_(std::move(registerScenes)) {}

Runner::~Runner() {
  if (engine_ && recording()) recorder_.Close(frames_);
  engine_.reset();
  Store::Close();
  if (window_) SDL_DestroyWindow(window_);
  if (dataLock_ >= 0) close(dataLock_);
  if (!replayTempDir_.empty()) {
    // The folder the replay was given for its data goes with it, unless it holds its pictures.
    std::error_code ec;
    if (replayWroteFiles_) {
      Log::Info("replay: its screenshots are in " + replayTempDir_);
    } else {
      std::filesystem::remove_all(replayTempDir_, ec);
      if (ec)
        Log::Warning("replay: its data folder " + replayTempDir_ +
                     " could not be removed: " + ec.message());
    }
  }
}

void Runner::RequestSharedScreenshot(const std::string& relative) {
  const std::filesystem::path path = std::filesystem::path(engine_->dataDir) / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  screenshots_.push_back(path.string());
  replayWroteFiles_ = true;
}

// Ignores case. A single letter or digit is its own character code, so "A" gives 97; other keys go
// through the table, where "back" and "escape" share one code. -1 means the name is unknown.
int Runner::KeyCodeFromName(const std::string& n) {
  std::string s = n;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  if (s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0]))) return s[0];
  static const std::map<std::string, Key> named = {
      {"back", Key::Back}, {"escape", Key::Back}, {"space", Key::Space},
      {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},
      {"down", Key::Down}, {"enter", Key::Enter}, {"f11", Key::F11}};
  auto it = named.find(s);
  return it == named.end() ? -1 : static_cast<int>(it->second);
}

// The way back from KeyCodeFromName for writing key lines. Key::Back is written as "back",
// whichever of its two names it came from; a code without a name is written as its number.
std::string Runner::KeyName(int code) {
  if (code >= 0 && code < 128 && std::isalnum(code)) return std::string(1, char(code));
  static const std::map<Key, std::string> names = {
      {Key::Back, "back"}, {Key::Space, "space"}, {Key::Left, "left"},   {Key::Right, "right"},
      {Key::Up, "up"},     {Key::Down, "down"},   {Key::Enter, "enter"}, {Key::F11, "f11"}};
  auto it = names.find(static_cast<Key>(code));
  return it == names.end() ? std::to_string(code) : it->second;
}

void RegisterBuiltinScriptCommands() {
  // The pixel of a pointer line, and the object it aims at (empty: none). "x y @Name" (a
  // recording's) presses the pixel; a missing object there means the replay went another way,
  // which is told with the frame, and the press goes on.
  auto point = [](Runner& r, const ScriptLine& line, Vec2& p, std::string& target) {
    ScriptLine l = line;
    l.args = PlaceOf(line.args);
    if (l.args.size() == 1) {
      target = l.args[0].substr(1);
      if (r.ObjectScreenPoint(target, p)) return true;
      Log::Error("script line " + std::to_string(l.line) + ": no active object named " + target);
      return false;
    }
    p = {std::strtof(l.args[0].c_str(), nullptr), std::strtof(l.args[1].c_str(), nullptr)};
    if (l.args.size() == 3) {
      target = l.args[2].substr(1);
      if (!r.engine().Find(target))
        Log::Error("replay diverged at frame " + std::to_string(r.frame()) + " (line " +
                   std::to_string(l.line) + "): " + l.command + " at " + l.args[0] + " " +
                   l.args[1] + " expects object " + target +
                   ", which is not there; it goes on at the pixel");
    }
    return true;
  };
  // When a pointer line's press or release happened: its own "t=", else a script line's time;
  // a replay's line without one happened at the frame that sees it.
  auto when = [](const ScriptLine& l) {
    double t;
    if (!l.args.empty() && IsTime(l.args.back(), &t)) return t;
    return l.frame < 0 ? l.time : InputState::kFrameTime;
  };
  ScriptCommands::Register("tap", CheckPoint, [point, when](Runner& r, const ScriptLine& l) {
    Vec2 p;
    std::string t;
    if (point(r, l, p, t)) r.Tap(p, t, when(l));
  });
  ScriptCommands::Register("down", CheckPoint, [point, when](Runner& r, const ScriptLine& l) {
    Vec2 p;
    std::string t;
    if (point(r, l, p, t)) r.PointerDown(p, t, when(l));
  });
  ScriptCommands::Register("move", CheckPoint, [point](Runner& r, const ScriptLine& l) {
    Vec2 p;
    std::string t;
    if (point(r, l, p, t)) r.PointerMove(p, t);
  });
  ScriptCommands::Register("up", CheckPoint, [point, when](Runner& r, const ScriptLine& l) {
    Vec2 p;
    std::string t;
    if (point(r, l, p, t)) r.PointerUp(p, t, when(l));
  });
  auto keyName = [](const std::vector<std::string>& a) -> std::string {
    if (a.size() != 1) return "expects one key name";
    return Runner::KeyCodeFromName(a[0]) < 0 ? "unknown key '" + a[0] + "'" : "";
  };
  ScriptCommands::Register("keydown", keyName, [](Runner& r, const ScriptLine& l) {
    r.KeyDown(Runner::KeyCodeFromName(l.args[0]));
  });
  ScriptCommands::Register("keyup", keyName, [](Runner& r, const ScriptLine& l) {
    r.KeyUp(Runner::KeyCodeFromName(l.args[0]));
  });
  ScriptCommands::Register(
      "key",
      [](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "expects one key name";
        return Runner::KeyCodeFromName(a[0]) < 0 ? "unknown key '" + a[0] + "'" : "";
      },
      [](Runner& r, const ScriptLine& l) {
        int code = Runner::KeyCodeFromName(l.args[0]);
        r.KeyDown(code);
        r.KeyUp(code);  // down and up: both edges show this frame
      });
  ScriptCommands::Register(
      "tilt",
      [](const std::vector<std::string>& a) -> std::string {
        double v;
        return a.size() == 1 && ParseNumber(a[0], v) ? "" : "expects an acceleration in g";
      },
      [](Runner& r, const ScriptLine& l) { r.Tilt(std::strtof(l.args[0].c_str(), nullptr)); });
  auto none = [](const std::vector<std::string>& a) -> std::string {
    return a.empty() ? "" : "takes no arguments";
  };
  auto one = [](const std::vector<std::string>& a) -> std::string {
    return a.size() == 1 ? "" : "expects one argument";
  };
  // "where @Name": logs "where Name X Y", the screen pixel (x right, y down) a tap on the object
  // would use; a window test turns it into a click at the drawn position.
  ScriptCommands::Register(
      "where",
      [](const std::vector<std::string>& a) -> std::string {
        return a.size() == 1 && a[0].size() > 1 && a[0][0] == '@' ? "" : "expects @Name";
      },
      [](Runner& r, const ScriptLine& l) {
        const std::string name = l.args[0].substr(1);
        Vec2 p;
        if (r.ObjectScreenPoint(name, p))
          Log::Info("where " + name + " " + std::to_string(p.x) + " " + std::to_string(p.y));
        else
          Log::Debug("where " + name + ": not on screen");
      });
  ScriptCommands::Register("shake", none, [](Runner& r, const ScriptLine&) { r.Shake(); });
  ScriptCommands::Register("background", none,
                           [](Runner& r, const ScriptLine&) { r.SetAppPaused(true); });
  ScriptCommands::Register("foreground", none,
                           [](Runner& r, const ScriptLine&) { r.SetAppPaused(false); });
  ScriptCommands::Register(
      "native",
      [](const std::vector<std::string>& a) -> std::string {
        return a.size() == 2 || a.size() == 3
                   ? ""
                   : "expects an object, an operation and an optional argument";
      },
      [](Runner& r, const ScriptLine& l) {
        GameObject* go = r.engine().Find(l.args[0]);
        if (!go) {
          Log::Error("native message " + l.args[1] + ": no active object named " + l.args[0] +
                     (r.replaying()
                          ? " (replay diverged at frame " + std::to_string(r.frame()) + ")"
                          : ""));
          return;
        }
        r.RecordEvent("native " + l.args[0] + " " + l.args[1] +
                      (l.args.size() == 3 ? " " + l.args[2] : ""));
        Log::Info("native layer -> " + l.args[0] + "." + l.args[1] +
                  (l.args.size() == 3 ? "(" + l.args[2] + ")" : ""));
        r.engine().SendMessage(go, l.args[1],
                               l.args.size() == 3 ? MessageArg(l.args[2]) : MessageArg());
      });
  ScriptCommands::Register("screenshot", one, [](Runner& r, const ScriptLine& l) {
    if (l.shared)
      r.RequestSharedScreenshot(l.args[0]);
    else
      r.RequestScreenshot(l.args[0]);
  });
  ScriptCommands::Register("dump", none, [](Runner& r, const ScriptLine&) { r.RequestDump(); });
  // "mic FILE": the microphone hears the file from now on. A recording keeps the file's name and
  // length ("mic FILE SECONDS"), never its sound; a replay whose file is missing or of another
  // length says so with the frame and goes on.
  ScriptCommands::Register(
      "mic",
      [](const std::vector<std::string>& a) -> std::string {
        double v;
        return a.size() == 1 || (a.size() == 2 && ParseNumber(a[1], v) && v >= 0)
                   ? ""
                   : "expects a WAVE file and an optional length in seconds";
      },
      [](Runner& r, const ScriptLine& l) {
        auto clip = AudioClip::LoadWav(l.args[0]);
        const double length = clip ? double(clip->length()) : -1;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", std::max(0.0, length));
        if (l.args.size() == 2) {
          const double recorded = std::strtod(l.args[1].c_str(), nullptr);
          if (std::abs(length - recorded) > 1e-3)
            Log::Error("replay diverged at frame " + std::to_string(r.frame()) +
                       ": the microphone file " + l.args[0] + " was heard for " + l.args[1] +
                       " s, now " + (clip ? std::string(buf) + " s" : "it cannot be read"));
        }
        Microphone::HearFile(l.args[0]);
        r.RecordEvent("mic " + l.args[0] + " " + buf);
      });
  ScriptCommands::Register("quit", none, [](Runner& r, const ScriptLine&) { r.Quit(); });
}

// Adds a script's lines to those still waiting. On a parse error nothing is added and the message
// is returned; empty text means success.
std::string Runner::AddScript(const std::string& text, const std::string& name) {
  ScriptParse p = ParseScript(text, name);
  if (!p.error.empty()) return p.error;
  for (auto& l : p.lines) script_.push_back(std::move(l));
  // Sorts from next_ on, as the lines before it have already run and must keep their places. A
  // stable sort keeps lines of equal time in the order they were given, so a "down" stays ahead of
  // an "up" at the same second.
  std::stable_sort(script_.begin() + static_cast<long>(next_), script_.end(),
                   [](const ScriptLine& a, const ScriptLine& b) { return a.time < b.time; });
  return "";
}

int Runner::Init() {
  std::map<std::string, std::string> flags;
  for (size_t i = 0; i < args_.size(); ++i) {
    const FlagInfo* f = FindFlag(args_[i]);
    if (!f) {
      error_ = "unknown option '" + args_[i] + "' (see --help)";
      return 2;
    }
    std::string value;
    if (f->takesValue) {
      if (i + 1 >= args_.size()) {
        error_ = std::string("option ") + f->name + " needs a value";
        return 2;
      }
      value = args_[++i];
    }
    flags[f->name] = value;
  }
  if (flags.count("--replay") && !flags.count("--help") && !flags.count("--print-store")) {
    if (int rc = LoadReplay(flags["--replay"], flags); rc != 0) return rc;
  }
  if (flags.count("--help")) {
    std::string help = "usage: vurble [options]\n";
    for (auto& f : AllFlags())
      help +=
          std::string("  ") + f.name + (f.takesValue ? " VALUE" : "") + "\n      " + f.help + "\n";
    std::fputs(help.c_str(), stdout);
    return 1;
  }
  headless_ = flags.count("--headless") > 0;
  int screenW = 720, screenH = 1280;
  if (flags.count("--screen") &&
      !ParseSize(flags["--screen"], 16, kReplayMaxSide, screenW, screenH)) {
    error_ = "--screen expects WxH, each from 16 to " + std::to_string(kReplayMaxSide) +
             " pixels, for example 720x1280; not '" + flags["--screen"] + "'";
    return 2;
  }
  double v;
  if (flags.count("--max-seconds")) {
    if (!ParseNumber(flags["--max-seconds"], v) || v <= 0) {
      error_ = "--max-seconds expects a positive number";
      return 2;
    }
    maxSeconds_ = v;
  }
  if (flags.count("--fps")) {
    if (!ParseNumber(flags["--fps"], v) || v < 1 || v > 1000) {
      error_ = "--fps expects a number of frames a second from 1 to 1000";
      return 2;
    }
    frameTime_ = 1.0 / v;
  }
  uint64_t seed = headless_ ? 1 : static_cast<uint64_t>(SDL_GetPerformanceCounter());
  if (flags.count("--seed") && !ParseUnsigned64(flags["--seed"], seed)) {
    error_ = "--seed expects a whole number from 0 to 18446744073709551615, not '" +
             flags["--seed"] + "'";
    return 2;
  }
  if (replaying_) seed = replaySeed_;
  if (flags.count("--log")) {
    std::string why;
    if (!Log::SetFile(flags["--log"], &why)) {
      error_ = "the log file '" + flags["--log"] + "' cannot be written: " + why;
      return 2;
    }
  }
  for (const char* folder : {"--data-dir", "--pictures-dir"})
    if (flags.count(folder) && flags[folder].empty()) {
      error_ = std::string(folder) + " needs a folder: an empty one would mean the root";
      return 2;
    }
  if (flags.count("--record") && flags["--record"].empty()) {
    error_ = "--record needs a file name";
    return 2;
  }
  std::string dataDir = flags.count("--data-dir") ? flags["--data-dir"] : Paths::DefaultDataDir();
  std::error_code ec;
  if (dataDir.empty() && !replaying_) {
    error_ = "no data folder: neither XDG_DATA_HOME nor HOME names one; give --data-dir";
    return 2;
  }
  // Folders are kept whole from the start: a relative one is taken from the current folder.
  for (const char* folder : {"--pictures-dir"})
    if (flags.count(folder)) flags[folder] = std::filesystem::absolute(flags[folder], ec).string();
  if (!dataDir.empty()) dataDir = std::filesystem::absolute(dataDir, ec).string();
  if (replaying_) {
    // A replay starts from the recorded store in a folder of its own: never the player's data,
    // never one another run has left things in.
    if (!flags.count("--data-dir")) {
      std::string tmpl =
          (std::filesystem::temp_directory_path(ec) / "vurble-replay-XXXXXX").string();
      std::vector<char> buf(tmpl.begin(), tmpl.end());
      buf.push_back('\0');
      if (!mkdtemp(buf.data())) {
        error_ = "no folder could be made for the replay's data (give --data-dir)";
        return 2;
      }
      dataDir = buf.data();
      replayTempDir_ = dataDir;
      Log::Info("replay: the session's data goes to " + dataDir);
    } else if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_empty(dataDir, ec)) {
      error_ = "the replay's data folder " + dataDir +
               " is not empty: a replay starts from the recorded store in an empty folder";
      return 2;
    }
  }
  std::filesystem::create_directories(dataDir, ec);
  if (ec) Log::Error("data folder " + dataDir + " could not be created: " + ec.message());
  if (!flags.count("--print-store")) LockDataFolder(dataDir);

  if (flags.count("--print-store")) {
    Store::OpenReadOnly(dataDir + "/settings.db");
    for (auto& e : Store::All()) {
      const char* kind = e.kind == StoreKind::Int     ? "int"
                         : e.kind == StoreKind::Float ? "float"
                                                      : "string";
      std::printf("%s\t%s\t%s\n", e.key.c_str(), kind, e.value.c_str());
    }
    return 1;
  }

  engine_ = std::make_unique<Engine>();  // resets the run's statics, the generator among them
  Random::Seed(seed);
  seed_ = seed;
  Engine& e = *engine_;
  e.flags = flags;
  e.headless = headless_;
  e.dataDir = dataDir;
  e.screenWidth = screenW;
  e.screenHeight = screenH;
  e.deviceLanguage =
      flags.count("--device-language") ? flags["--device-language"] : DeviceLanguageFromLocale();
  Store::Open(dataDir + "/settings.db");
  for (auto& s : replayStore_) {
    if (s.kind == "int")
      Store::SetInt(s.key, static_cast<int>(std::strtol(s.value.c_str(), nullptr, 10)));
    else if (s.kind == "float")
      Store::SetFloat(s.key, std::strtof(s.value.c_str(), nullptr));
    else
      Store::SetString(s.key, s.value);
  }
  if (flags.count("--record")) {
    if (int rc = StartRecording(flags["--record"]); rc != 0) return rc;
  }
  // Pictures kept from run to run: the window's under the data folder unless told otherwise;
  // headless runs (tests, demos) start from nothing unless given a folder.
  // The page keeps no raster folder of its own yet: its data folder goes back to the browser's
  // storage after every change, and rasters do not belong there.
#ifdef __EMSCRIPTEN__
  constexpr bool kFolderCache = false;
#else
  constexpr bool kFolderCache = true;
#endif
  const std::string cacheDir = flags.count("--cache-dir")   ? flags["--cache-dir"]
                               : headless_ || !kFolderCache ? std::string()
                                                            : dataDir + "/" + kCacheFolder;
  if (!cacheDir.empty()) BlobStore::Set(MakeFolderStore(cacheDir, size_t{128} << 20));

  if (!headless_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error_ = std::string("no display could be opened: ") + SDL_GetError() + " (use --headless)";
      return 2;
    }
#ifdef __EMSCRIPTEN__
    // A page's canvas: the game's pixels are the canvas's, which the page lays out itself.
    window_ = SDL_CreateWindow("Vurble", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, screenW,
                               screenH, 0);
#else
    // The window keeps the screen's shape and fits the display (the part the desktop's panels
    // leave free): at most 85 % of its height and 90 % of its width, centred on it.
    SDL_Rect area{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) {
      SDL_DisplayMode dm;
      if (SDL_GetDesktopDisplayMode(0, &dm) == 0) area = {0, 0, dm.w, dm.h};
    }
    int winH = std::min(960, area.h * 85 / 100);
    int winW = winH * screenW / screenH;
    if (winW > area.w * 90 / 100) {
      winW = area.w * 90 / 100;
      winH = winW * screenH / screenW;
    }
    window_ = SDL_CreateWindow("Vurble", area.x + (area.w - winW) / 2, area.y + (area.h - winH) / 2,
                               winW, winH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
#endif
    if (!window_) {
      error_ = std::string("the window could not be opened: ") + SDL_GetError();
      return 2;
    }
  }
  renderSystem_ = InstallRenderSystem(e, window_);
  if (flags.count("--draw-every-frame")) renderSystem_->drawEveryFrame = true;
  InstallAudioSystem(e, headless_);
  InstallPhysicsSystem(e);

  if (flags.count("--script")) {
    std::string text, why;
    if (!files::ReadAll(flags["--script"], text, why, kMaxInputBytes)) {
      error_ = "script " + flags["--script"] + " could not be read: " + why;
      return 2;
    }
    if (std::string err = AddScript(text, flags["--script"]); !err.empty()) {
      error_ = err;
      return 2;
    }
  }
  // The window makes each scene's sounds ahead as the scene opens (the audio system).
  if (registerScenes_) registerScenes_(e);
  // The start scene is build index 0, whatever the game registers.
  constexpr int kStartScene = 0;
  if (!e.HasScene(kStartScene)) {
    error_ = "no start scene is registered";
    return 2;
  }
  startTicks_ = SDL_GetPerformanceCounter();
  e.LoadScene(kStartScene);
  return 0;
}

int Runner::LoadReplay(const std::string& path, std::map<std::string, std::string>& flags) {
  for (auto& [name, value] : flags)
    if (!ReplayMayTake(name)) {
      error_ = name + " comes from the replay file; a replay takes only where it keeps its files";
      return 2;
    }
  std::string text, why;
  if (!files::ReadAll(path, text, why, kMaxInputBytes)) {
    error_ = "replay " + path + " could not be read: " + why;
    return 2;
  }
  ReplayFile file = ParseReplay(text, path);
  text.clear();
  text.shrink_to_fit();
  if (!file.error.empty()) {
    error_ = file.error;
    return 2;
  }
  if (file.end < 0)
    Log::Warning("replay " + path + " has no end line (the session did not close it); it plays " +
                 std::to_string(file.frames) + " frames");
  for (auto& [name, value] : file.flags) {
    const FlagInfo* f = FindFlag(name);
    if (!f || RecordedApart(name) || f->takesValue != !value.empty()) {
      error_ = path + ": the recorded flag " + name + " is not one a replay can take";
      return 2;
    }
    flags[name] = value;
  }
  flags["--headless"] = "";
  replaySeed_ = file.seed;  // not a flag: the ad network reads --seed only when it was given
  flags["--screen"] = std::to_string(file.screenW) + "x" + std::to_string(file.screenH);
  flags["--device-language"] = file.language;
  char fps[32];
  std::snprintf(fps, sizeof fps, "%.17g", file.fps);
  flags["--fps"] = fps;
  if (file.hasClock) flags["--clock-start"] = std::to_string(file.clock);
  replaying_ = true;
  replayStore_ = std::move(file.store);
  replayEvents_ = std::move(file.events);
  replayRuns_ = std::move(file.frameRuns);
  replayFrames_ = file.frames;
  for (auto& l : file.timed) script_.push_back(std::move(l));
  if (!replayEvents_.empty() && replayEvents_.back().frame >= replayFrames_)
    Log::Warning("replay " + path + ": events after its last frame (" +
                 std::to_string(replayFrames_) + ") are not played");
  return 0;
}

int Runner::StartRecording(const std::string& path) {
  std::string why;
  if (!recorder_.Open(path, &why)) {
    error_ = "the recording " + path + " could not be written: " + why;
    return 2;
  }
  Engine& e = *engine_;
  recorder_.Header("vurble-replay 1");
  recorder_.Header("# a recorded session: vurble --headless --replay FILE plays it back");
  recorder_.Header("seed " + std::to_string(seed_));
  recorder_.Header("screen " + std::to_string(e.screenWidth) + "x" +
                   std::to_string(e.screenHeight));
  recorder_.Header("language " + e.deviceLanguage);
  // Without --date the device clock would read the machine's; the session runs on the clock of
  // its start instead, advancing with the frames, and the replay starts it at the same second.
  if (!e.flags.count("--date") && !e.flags.count("--clock-start")) {
    const auto epoch = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    e.flags["--clock-start"] = std::to_string(epoch);
  }
  if (e.flags.count("--clock-start")) recorder_.Header("clock " + e.flags["--clock-start"]);
  char fps[48];
  std::snprintf(fps, sizeof fps, "fps %.17g", 1.0 / frameTime_);
  recorder_.Header(fps);
  // What the session starts from: the settings store, whole. The services' own data (consent,
  // notifications, the games service, analytics) is not carried: a session that starts with
  // some says so, and its replay may take another way.
  for (auto& entry : Store::All()) {
    std::string value = entry.value;
    if (entry.kind == StoreKind::Float) {
      char buf[48];
      std::snprintf(buf, sizeof buf, "%.9g", double(Store::GetFloat(entry.key)));
      value = buf;
    }
    const char* kind = entry.kind == StoreKind::Int     ? "int"
                       : entry.kind == StoreKind::Float ? "float"
                                                        : "string";
    recorder_.Header(std::string("store ") + kind + " " + ReplayEscape(entry.key) + " =" +
                     ReplayEscape(value));
  }
  std::error_code ec;
  for (auto& f : std::filesystem::directory_iterator(e.dataDir, ec)) {
    const std::string name = f.path().filename().string();
    if (name.rfind("settings.db", 0) == 0 || name == kDataLockName || name == kCacheFolder)
      continue;
    recorder_.Header("# the session started with " + name +
                     " in its data folder; a replay starts without it");
    Log::Warning("recording: the data folder already holds " + name +
                 "; the replay starts without it and may take another way");
  }
  for (auto& [name, value] : e.flags) {
    if (RecordedApart(name) || !FindFlag(name)) continue;
    recorder_.Header("flag " + name + (value.empty() ? "" : " " + value));
    if (name == "--mic-file") {
      auto clip = AudioClip::LoadWav(value);
      char buf[96];
      std::snprintf(buf, sizeof buf, "# the microphone hears that file from start-up: %.3f s",
                    clip ? double(clip->length()) : 0.0);
      recorder_.Header(buf);
    }
  }
  Log::Info("recording the session to " + path);
  return 0;
}

// A second copy of the game on the same data folder (two windows, a window and a headless run)
// is told apart with a log line, not refused: every record either keeps is written against the
// value stored at that moment, so neither loses a best score or a count to the other. The lock
// is the kernel's: it goes with the process, so a copy that crashed leaves none behind.
void Runner::LockDataFolder(const std::string& dir) {
  std::string why;
  const int fd = files::OpenForWriting(dir + "/" + kDataLockName, files::Existing::Append, why);
  if (fd < 0) {
    Log::Warning("data folder " + dir + ": no lock file could be made (" + why + ")");
    return;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    Log::Warning("another copy of the game is using the data folder " + dir +
                 "; both keep their best scores and counts");
  dataLock_ = fd;
}

// frames_ counts the frames already stepped and so is the number of the one being prepared. A
// replay that runs the line when its own counter reaches that number gives the input to the same
// frame.
void Runner::RecordEvent(const std::string& line) {
  if (recording()) recorder_.Event(frames_, line);
}

// Hands the key to the engine and then notes it. Window, script and replay all come through here,
// so a replay that is being recorded writes its input out again.
void Runner::KeyDown(int code) {
  engine_->input.KeyDown(code);
  RecordEvent("keydown " + KeyName(code));
}
void Runner::KeyUp(int code) {
  engine_->input.KeyUp(code);
  RecordEvent("keyup " + KeyName(code));
}
void Runner::Tilt(float x) {
  engine_->input.Tilt(x);
  RecordEvent("tilt " + Pixel(x));
}
void Runner::Shake() {
  engine_->input.Shake();
  RecordEvent("shake");
}
void Runner::SetAppPaused(bool paused) {
  engine_->SetAppPaused(paused);
  RecordEvent(paused ? "background" : "foreground");
}

// Ends the session once; later calls return at the first line. A recorded run and its replay both
// finish with a dump of the engine's state, so the two can be compared, while a plain run leaves
// none.
void Runner::Finish() {
  if (sessionFinished_ || !engine_) return;
  sessionFinished_ = true;
  if (!recording() && !replaying_) return;
  if (recording()) recorder_.Close(frames_);
  Log::Info("final dump at frame " + std::to_string(frames_));
  engine_->Dump();
}

// Time as the engine has stepped it, not the wall clock, so that headless runs and replays reach a
// script's times on the same frames. It is 0 before the engine exists.
double Runner::now() const {
  return engine_ ? engine_->realtimeSinceStartup : 0;
}

bool Runner::finished() const {
  return quitRequested_ || (engine_ && engine_->quitRequested()) ||
         (maxSeconds_ > 0 && now() >= maxSeconds_ - 1e-9) ||
         (replaying_ && frames_ >= replayFrames_);
}

// Turns y over between screen pixels, counted down from the top, and the engine's, counted up from
// the bottom: with a height of 1280, y 360 becomes 920.
Vec2 Runner::ToEngine(Vec2 p) const {
  return {p.x, static_cast<float>(engine_->screenHeight) - p.y};
}
std::string Runner::TargetAt(Vec2 p) const {
  // The collider a tap there would reach: through the cameras drawn last first.
  std::vector<Camera*> cams;
  for (Camera* c : engine_->cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](Camera* a, Camera* b) { return a->depth > b->depth; });
  // A camera whose view does not contain the point is skipped, and one that contains it but hits
  // no collider lets the next have a try. An empty name means that nothing was hit.
  for (Camera* c : cams) {
    if (!c->WorldRect().Contains(c->ScreenToWorld(ToEngine(p)))) continue;
    if (Collider* hit = RaycastCollider(c, ToEngine(p))) return hit->gameObject()->name;
  }
  return "";
}

// " t=SECONDS" of a recorded press or release with a time of its own, exactly as it was.
static std::string TimeWord(double when) {
  if (when < 0) return "";
  char buf[40];
  for (int digits = 9; digits <= 17; ++digits) {  // the shortest text that reads back the same
    std::snprintf(buf, sizeof buf, " t=%.*g", digits, when);
    if (std::strtod(buf + 3, nullptr) == when) break;
  }
  return buf;
}

// A press and a release never share a frame (the game would see only one of them): the one
// that would waits for the next frame, and whatever comes after it waits behind it, so the
// game sees every press and release in order, each keeping its own moment.
bool Runner::Hold(char kind, Vec2 p, const std::string& target, double when) {
  const InputState& in = engine_->input;
  if (held_.empty() && !(kind == 'd' && in.pointerUp) && !(kind == 'u' && in.pointerDown))
    return false;
  held_.push_back({kind, p, target, when});
  return true;
}
void Runner::ApplyHeld() {
  std::vector<HeldPointer> waiting;
  waiting.swap(held_);
  for (HeldPointer& h : waiting) {
    if (Hold(h.kind, h.at, h.target, h.when)) continue;  // waits another frame, or behind one
    if (h.kind == 'd')
      ApplyDown(h.at, h.target, h.when);
    else if (h.kind == 'u')
      ApplyUp(h.at, h.target, h.when);
    else
      ApplyMove(h.at, h.target);
  }
}

void Runner::PointerDown(Vec2 p, const std::string& target, double when) {
  if (!Hold('d', p, target, when)) ApplyDown(p, target, when);
}
void Runner::PointerMove(Vec2 p, const std::string& target) {
  if (!Hold('m', p, target, -1)) ApplyMove(p, target);
}
void Runner::PointerUp(Vec2 p, const std::string& target, double when) {
  if (!Hold('u', p, target, when)) ApplyUp(p, target, when);
}
void Runner::Tap(Vec2 p, const std::string& target, double when) {
  PointerDown(p, target, when);
  PointerUp(p, target, when);  // seen a frame after the press; a tap given a time lasts none
}

void Runner::ApplyDown(Vec2 p, const std::string& target, double when) {
  engine_->input.PointerDown(ToEngine(p), when);
  if (!recording()) return;
  // A press and a release keep the object they land on, so that a replay that has gone another
  // way can tell where.
  const std::string t = target.empty() ? TargetAt(p) : target;
  RecordEvent("down " + Pixel(p.x) + " " + Pixel(p.y) + (t.empty() ? "" : " @" + t) +
              TimeWord(when));
}
void Runner::ApplyMove(Vec2 p, const std::string& target) {
  engine_->input.PointerMove(ToEngine(p));
  RecordEvent("move " + Pixel(p.x) + " " + Pixel(p.y) + (target.empty() ? "" : " @" + target));
}
void Runner::ApplyUp(Vec2 p, const std::string& target, double when) {
  engine_->input.PointerUp(ToEngine(p), when);
  if (!recording()) return;
  const std::string t = target.empty() ? TargetAt(p) : target;
  RecordEvent("up " + Pixel(p.x) + " " + Pixel(p.y) + (t.empty() ? "" : " @" + t) + TimeWord(when));
}

void Runner::ApplyWindowPointer() {
  // A press and a release each go into a frame of their own, in the order they came: a click
  // shorter than a frame gives its press in this frame and its release in the next, as a finger
  // on a phone would, and two taps within one slow frame stay two taps (not a press on the
  // first place released on the second). Moves go in with the edge before them.
  bool edge = false;
  while (!windowPointer_.empty()) {
    const WindowPointerEvent ev = windowPointer_.front();
    if (ev.kind != WindowPointerEvent::kMove) {
      if (edge) break;
      edge = true;
    }
    windowPointer_.pop_front();
    switch (ev.kind) {
      case WindowPointerEvent::kDown:
        PointerDown(ev.at, "", ev.when);
        break;
      case WindowPointerEvent::kMove:
        PointerMove(ev.at);
        break;
      case WindowPointerEvent::kUp:
        PointerUp(ev.at, "", ev.when);
        break;
    }
    if (ev.kind != WindowPointerEvent::kMove)
      Log::Debug(std::string("window: pointer ") +
                 (ev.kind == WindowPointerEvent::kDown ? "down " : "up ") + Pixel(ev.at.x) + " " +
                 Pixel(ev.at.y) + " at frame " + std::to_string(frames_));
  }
}

bool ObjectScreenPoint(Engine& e, const std::string& name, Vec2& out) {
  GameObject* go = e.Find(name);
  if (!go) return false;
  Vec2 world = go->position().xy();
  if (auto* c = go->GetComponent<Collider>()) {
    Rect b = c->WorldBounds();
    world = {b.x + b.w / 2, b.y + b.h / 2};
  }
  // The deepest-drawn camera that sees the point maps it to the screen.
  std::vector<Camera*> cams;
  for (Camera* c : e.cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](Camera* a, Camera* b) { return a->depth > b->depth; });
  for (Camera* c : cams) {
    if (!c->WorldRect().Contains(world)) continue;
    Vec2 s = c->WorldToScreen(world);
    out = {s.x, static_cast<float>(e.screenHeight) - s.y};
    return true;
  }
  Log::Error("object " + name + " is not seen by any camera");
  return false;
}

bool Runner::ObjectScreenPoint(const std::string& name, Vec2& out) const {
  return vurble::ObjectScreenPoint(*engine_, name, out);
}

double Runner::WindowEventTime(uint32_t timestamp, double frameTime) {
  // SDL stamps each event with its tick count (milliseconds); the age of the event now is how
  // long before this frame it happened. A wrapped or future stamp counts as now.
  const auto age = static_cast<int32_t>(SDL_GetTicks() - timestamp);
  double when = frameTime - std::max(0, age) / 1000.0;
  if (recording()) when = Recorder::Quantize(when);
  when = std::clamp(when, std::min(lastEventTime_, frameTime), frameTime);
  lastEventTime_ = when;
  return when;
}

void Runner::PumpWindowEvents(double frameTime) {
  Engine& e = *engine_;
  auto at = [&](const SDL_Event& ev) { return WindowEventTime(ev.common.timestamp, frameTime); };
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Letterboxed: the game keeps its aspect in the middle of the window. With a logical size on
  // the window's renderer SDL has already mapped mouse events into the game's pixels, and touch
  // events into fractions of the game's screen; without one, map them here.
  int lw = 0, lh = 0;
  if (SDL_Renderer* r = SDL_GetRenderer(window_)) SDL_RenderGetLogicalSize(r, &lw, &lh);
  const bool logical = lw > 0 && lh > 0;
  float scale = std::min(ww / float(e.screenWidth), wh / float(e.screenHeight));
  float ox = (ww - e.screenWidth * scale) / 2, oy = (wh - e.screenHeight * scale) / 2;
  auto toGame = [&](float x, float y) {
    return logical ? Vec2{x, y} : Vec2{(x - ox) / scale, (y - oy) / scale};
  };
  const float fw = logical ? float(e.screenWidth) : float(ww);
  const float fh = logical ? float(e.screenHeight) : float(wh);
  auto fingerToGame = [&](float fx, float fy) {
    return logical ? Vec2{fx * fw, fy * fh} : toGame(fx * fw, fy * fh);
  };
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        quitRequested_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          windowPointer_.push_back(
              {WindowPointerEvent::kDown, toGame(float(ev.button.x), float(ev.button.y)), at(ev)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          windowPointer_.push_back(
              {WindowPointerEvent::kUp, toGame(float(ev.button.x), float(ev.button.y)), at(ev)});
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID)
          windowPointer_.push_back(
              {WindowPointerEvent::kMove, toGame(float(ev.motion.x), float(ev.motion.y)), -1});
        break;
      // The game has one pointer: the first finger on the screen. Fingers that join it while
      // it is down are not presses of their own; the pointer is free again when it lifts.
      case SDL_FINGERDOWN:
        if (primaryFinger_ >= 0) break;
        primaryFinger_ = static_cast<long long>(ev.tfinger.fingerId);
        windowPointer_.push_back(
            {WindowPointerEvent::kDown, fingerToGame(ev.tfinger.x, ev.tfinger.y), at(ev)});
        break;
      case SDL_FINGERMOTION:
        if (static_cast<long long>(ev.tfinger.fingerId) == primaryFinger_)
          windowPointer_.push_back(
              {WindowPointerEvent::kMove, fingerToGame(ev.tfinger.x, ev.tfinger.y), -1});
        break;
      case SDL_FINGERUP:
        if (static_cast<long long>(ev.tfinger.fingerId) != primaryFinger_) break;
        primaryFinger_ = -1;
        windowPointer_.push_back(
            {WindowPointerEvent::kUp, fingerToGame(ev.tfinger.x, ev.tfinger.y), at(ev)});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = ev.type == SDL_KEYDOWN;
        SDL_Keycode k = ev.key.keysym.sym;
        int code = -1;
        if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)
          code = int(Key::Back);
        else if (k == SDLK_SPACE)
          code = int(Key::Space);
        else if (k == SDLK_LEFT)
          code = int(Key::Left);
        else if (k == SDLK_RIGHT)
          code = int(Key::Right);
        else if (k == SDLK_UP)
          code = int(Key::Up);
        else if (k == SDLK_DOWN)
          code = int(Key::Down);
        else if (k == SDLK_RETURN)
          code = int(Key::Enter);
        else if (k == SDLK_F11)
          code = int(Key::F11);
        else if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9))
          code = int(k);
        if (code < 0) break;
        if (down && ev.key.repeat) break;
        Log::Debug("window: key " + std::string(down ? "down " : "up ") + KeyName(code) +
                   " at frame " + std::to_string(frames_));
        if (down) {
          KeyDown(code);
          if (code == int(Key::Space)) Shake();
          if (code == int(Key::F11)) {
            bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          }
        } else {
          KeyUp(code);
        }
        // Arrows tilt the device while held; other keys leave the acceleration alone (Space's
        // shake among them).
        if (code == int(Key::Left) || code == int(Key::Right)) {
          float tilt = (e.input.held[size_t(Key::Right)] ? 0.4f : 0.f) -
                       (e.input.held[size_t(Key::Left)] ? 0.4f : 0.f);
          Tilt(tilt);
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          if (!e.appPaused()) SetAppPaused(true);
        } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   ev.window.event == SDL_WINDOWEVENT_RESTORED) {
          if (e.appPaused()) SetAppPaused(false);
        }
        break;
    }
  }
}

void Runner::StepFrame() {
  Engine& e = *engine_;
  ApplyHeld();  // what waited for this frame comes first
  double dt = frameTime_;
  if (!headless_) {
    double t =
        double(SDL_GetPerformanceCounter() - startTicks_) / double(SDL_GetPerformanceFrequency());
    dt = std::clamp(t - lastFrameTime_, 0.0, 0.25);
    lastFrameTime_ = t;
    if (recording()) dt = Recorder::Quantize(dt);
    PumpWindowEvents(e.realtimeSinceStartup + dt);
    ApplyWindowPointer();
  }
  if (replaying_) {
    // The lengths are kept as the file has them, one per run of frames.
    while (replayRun_ < replayRuns_.size() && replayRunUsed_ >= replayRuns_[replayRun_].count) {
      ++replayRun_;
      replayRunUsed_ = 0;
    }
    if (replayRun_ < replayRuns_.size()) {
      dt = replayRuns_[replayRun_].seconds;
      ++replayRunUsed_;
    }
    while (nextEvent_ < replayEvents_.size() && replayEvents_[nextEvent_].frame <= frames_) {
      ScriptLine line = replayEvents_[nextEvent_++];
      ScriptCommands::Execute(*this, line);
    }
  }
  // Commands due by the start of this frame run before it.
  while (next_ < script_.size() && script_[next_].time <= now() + 1e-9) {
    ScriptLine line = script_[next_++];
    ScriptCommands::Execute(*this, line);
  }
  if (!screenshots_.empty() && renderSystem_) renderSystem_->DrawNextFrame();
  recorder_.Frame(dt, frameTime_);
  e.Step(dt);
  e.input.EndFrame();
  e.input.now = e.realtimeSinceStartup;
  ++frames_;
  for (auto& path : screenshots_) {
    if (e.Screenshot(path, 1)) Log::Info("screenshot " + path);
  }
  screenshots_.clear();
  if (dumpRequested_) {
    dumpRequested_ = false;
    e.Dump();
    Log::Debug("dump end");  // a reader of the log knows the dump is whole
  }
}

// Loops until a reason to stop appears. Headless there is no wait, so the virtual clock runs as
// fast as the machine allows.
int Runner::Run() {
  while (!finished()) {
    StepFrame();
    if (!headless_) {
      // Pace the window at about 60 (or --fps) frames a second when vsync does not.
      double t =
          double(SDL_GetPerformanceCounter() - startTicks_) / double(SDL_GetPerformanceFrequency());
      double wait = lastFrameTime_ + frameTime_ - t;
      // Sleeps a millisecond less than needed, as a sleep may overrun: with 11.6 ms left it asks
      // for 10. The 2 ms threshold also keeps the unsigned result from wrapping below zero.
      if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000) - 1);
    }
  }
  Finish();
  return 0;
}

int Runner::Main(int argc, char** argv, SceneRegistration registerScenes) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto r = std::make_unique<Runner>(std::move(args), std::move(registerScenes));
  int rc = r->Init();
  if (rc == 1) return 0;  // --help, --print-store
  if (rc != 0) {
    std::fprintf(stderr, "vurble: %s\n", r->error().c_str());
    return rc;
  }
#ifdef __EMSCRIPTEN__
  Browser::Run(std::move(r));  // the page's main loop keeps the runner from now on
  return 0;
#else
  return r->Run();
#endif
}

}  // namespace vurble
