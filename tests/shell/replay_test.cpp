// Recorded sessions: a session of random input through the whole game (the age gate, the room,
// the games list, Flappy) recorded with --record and played back with --replay ends in the same
// final dump, the same store and the same service data; a replay that has gone another way says
// at which frame and plays on; a broken replay file stops the start with its line.
#include "platform/runner/Replay.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
namespace fs = std::filesystem;

struct Outcome {
  std::vector<std::string> dump;  // the final dump, from its "final dump at frame N" line
  std::vector<std::string> store;
  std::map<std::string, std::vector<std::string>> services;  // every row of every service table
  std::vector<std::string> places;  // every active object's position (the dump shows none)
  float nextDraw = 0;               // the generator's next value: as many draws from one seed
};

void Places(const GameObject* g, std::vector<std::string>& out) {
  if (!g->activeSelf() || g->destroyed()) return;
  const Vec3 p = g->position();
  char buf[96];
  std::snprintf(buf, sizeof buf, " %.4f %.4f %.4f", double(p.x), double(p.y), double(p.z));
  out.push_back(g->name + buf);
  for (auto* ch : g->children()) Places(ch, out);
}

std::vector<std::string> FinalDump(const testkit::HeadlessGame& g) {
  std::vector<std::string> out;
  bool in = false;
  for (auto& l : g.logs()) {
    if (l.rfind("final dump at frame", 0) == 0) in = true;
    if (in) out.push_back(l);
  }
  return out;
}

std::vector<std::string> Rows(const std::string& path) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {"cannot open " + path};
  }
  std::vector<std::string> tables;
  auto query = [&](const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      rows.push_back("bad query " + sql);
      return;
    }
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
  };
  query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", [&](sqlite3_stmt* st) {
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  });
  for (auto& t : tables) {
    query("SELECT * FROM \"" + t + "\" ORDER BY rowid", [&](sqlite3_stmt* st) {
      std::string r = t + ":";
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* v = sqlite3_column_text(st, c);
        r += " " + (v ? std::string(reinterpret_cast<const char*>(v)) : std::string("NULL"));
      }
      rows.push_back(r);
    });
  }
  sqlite3_close(db);
  return rows;
}

// Ends the session (the recording's end line and the final dump) and reads what it left.
Outcome Finish(testkit::HeadlessGame& g) {
  g.runner().Finish();
  Outcome o;
  o.dump = FinalDump(g);
  for (auto& e : Store::All()) o.store.push_back(e.key + "=" + e.value);
  for (auto* r : g.engine().Roots()) Places(r, o.places);
  o.nextDraw = Random::Value();
  for (auto& f : fs::directory_iterator(g.dataDir())) {
    const std::string name = f.path().filename().string();
    if (f.path().extension() == ".db" && name != "settings.db")
      o.services[name] = Rows(f.path().string());
  }
  return o;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Session {
 public:
  explicit Session(unsigned seed) : rng(seed) {}
  std::mt19937 rng;

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  // A few seconds of random input: taps, drags, keys, tilts, now and then a shake (or only the
  // kinds from `first` on: 2 leaves the taps out).
  void Random(testkit::HeadlessGame& g, int actions, int first = 0) {
    for (int i = 0; i < actions; ++i) {
      switch (first + Pick(6 - first)) {
        case 0:
        case 1:
          g.Tap(Uniform(20, 700), Uniform(200, 1260));
          break;
        case 2: {
          float x = Uniform(100, 620), y = Uniform(300, 1200);
          g.Down(x, y);
          for (int k = 0; k < 6; ++k) {
            g.RunFrames(1);
            y += Uniform(-60, 60);
            g.Move(x, y);
          }
          g.RunFrames(1);
          g.Up(x, y);
          break;
        }
        case 3:
          g.runner().Tilt(Uniform(-0.5f, 0.5f));
          break;
        case 4:
          g.runner().KeyDown(Runner::KeyCodeFromName(Pick(2) ? "left" : "right"));
          g.RunFrames(1 + Pick(20));
          g.runner().KeyUp(Runner::KeyCodeFromName("left"));
          g.runner().KeyUp(Runner::KeyCodeFromName("right"));
          break;
        default:
          g.runner().Shake();
          break;
      }
      g.RunFrames(2 + Pick(30));
    }
  }

  bool TapIfActive(testkit::HeadlessGame& g, const std::string& name, double wait = 0) {
    if (wait > 0) g.RunUntilOrTimeout([&] { return Active(g, name); }, wait);
    if (!Active(g, name)) return false;
    g.TapObject(name);
    g.RunFrames(20);  // a button takes a new press once its press animation is over
    return true;
  }
};

// Plays the whole game from a fresh start: the age gate, the title, the tutorial's skip, random
// input in the room, the games list (random drags), Flappy (random taps), the back key.
void Play(testkit::HeadlessGame& g, Session& s) {
  g.RunUntil([&] { return Active(g, "AgeDownDugme"); }, 5);
  for (int i = 0; i < 3; ++i) s.TapIfActive(g, "AgeDownDugme");
  s.TapIfActive(g, "AgeConfirmDugme");
  s.TapIfActive(g, "ContinueDugme", 15);
  s.TapIfActive(g, "AdCloseDugme", 3);
  s.TapIfActive(g, "SkipDugme", 5);
  g.RunUntilOrTimeout([&] { return g.engine().currentScene() == 2; }, 5);
  if (Active(g, "ObjashnjenjeEkran")) {
    g.Tap(100, 100);
    g.RunFrames(3);
  }
  s.Random(g, 6, 2);  // drags, tilts, keys and shakes in the room
  s.TapIfActive(g, "DugmeDressUp", 2);
  s.Random(g, 3, 2);  // the list scrolls
  for (int i = 0; i < 3 && !Active(g, "6Flappy"); ++i) s.Random(g, 1, 2);
  s.TapIfActive(g, "6Flappy", 2);
  for (int i = 0; i < 40; ++i) {
    g.Tap(360, s.Uniform(500, 1200));
    g.RunFrames(5 + s.Pick(25));
  }
  g.Key("back");
  g.RunFrames(30);
  s.Random(g, 12);  // anything, wherever that is
}

TEST(Replay, ARandomSessionThroughTheGamePlaysBackIdentically) {
  const std::string dir = testkit::MakeTempDir("vurble-replay");
  const std::string file = dir + "/session.replay";
  Outcome recorded, replayed;
  bool room = false, flappy = false;
  {
    // No --seed, no --date: the recording keeps the seed and the clock it ran on.
    testkit::HeadlessGame g({"--data-dir", dir + "/rec", "--record", file, "--device-language",
                             "en", "--ad-fill", "0.6"});
    g.Start();
    Session s(20261225);
    Play(g, s);
    room = g.LogContains("scene 2 \"Soba\" loaded");
    flappy = g.LogContains("scene 3 \"Flappy\" loaded");
    recorded = Finish(g);
  }
  ASSERT_TRUE(room && flappy) << "the session went through the room and Flappy";
  const std::string text = ReadFile(file);
  for (const char* part :
       {"vurble-replay 1\n", "\nseed ", "\nscreen 720x1280\n", "\nlanguage en\n", "\nclock ",
        "\nfps 60\n", "\nflag --ad-fill 0.6\n", " @DugmeDressUp\n", " keydown left\n", "\nend "})
    EXPECT_NE(text.find(part), std::string::npos) << "the recording holds '" << part << "'";
  {
    testkit::HeadlessGame g({"--data-dir", dir + "/play", "--replay", file});
    g.Start();
    while (!g.runner().finished()) g.RunFrames(60);
    replayed = Finish(g);
    EXPECT_FALSE(g.LogContains("replay diverged")) << "the replay went the recorded way";
  }
  ASSERT_GT(recorded.dump.size(), 10u);
  EXPECT_EQ(recorded.dump, replayed.dump);
  EXPECT_EQ(recorded.store, replayed.store);
  EXPECT_FALSE(recorded.services.empty());
  EXPECT_EQ(recorded.services, replayed.services);
  EXPECT_EQ(recorded.places, replayed.places);
  EXPECT_EQ(recorded.nextDraw, replayed.nextDraw);
  fs::remove_all(dir);
}

TEST(Replay, AHandEditedReplayWithAMissingObjectSaysTheFrameAndPlaysOn) {
  const std::string dir = testkit::MakeTempDir("vurble-replay");
  const std::string file = dir + "/session.replay";
  {
    testkit::HeadlessGame g({"--data-dir", dir + "/rec", "--record", file, "--seed", "3", "--date",
                             "2026-06-01", "--device-language", "en"});
    g.Start();
    Session s(5);
    g.RunUntil([&] { return Active(g, "AgeDownDugme"); }, 5);
    s.TapIfActive(g, "AgeDownDugme");
    s.TapIfActive(g, "AgeConfirmDugme");
    s.TapIfActive(g, "ContinueDugme", 15);
    g.RunFrames(30);
    g.runner().Finish();
  }
  // The edit: without the age confirmed, the title never comes, nor its Continue button.
  std::istringstream in(ReadFile(file));
  std::string edited, line, continueFrame;
  while (std::getline(in, line)) {
    if (line.find("@AgeConfirmDugme") != std::string::npos) continue;
    if (continueFrame.empty() && line.find("down") != std::string::npos &&
        line.find("@ContinueDugme") != std::string::npos)
      continueFrame = line.substr(1, line.find(' ') - 1);
    edited += line + "\n";
  }
  ASSERT_FALSE(continueFrame.empty()) << "the recording holds the tap on Continue";
  { std::ofstream(file) << edited; }
  const std::string endLine = edited.substr(edited.rfind("end ") + 4);
  testkit::HeadlessGame g({"--data-dir", dir + "/play", "--replay", file});
  g.Start();
  while (!g.runner().finished()) g.RunFrames(60);
  g.runner().Finish();
  EXPECT_TRUE(g.LogContains("replay diverged at frame " + continueFrame + " (line "));
  EXPECT_TRUE(g.LogContains("expects object ContinueDugme, which is not there"));
  EXPECT_TRUE(g.LogContains("final dump at frame " + endLine.substr(0, endLine.find('\n'))))
      << "the replay played on to its last frame";
  fs::remove_all(dir);
}

TEST(Replay, ABrokenReplayFileStopsTheStartWithItsLine) {
  const std::string dir = testkit::MakeTempDir("vurble-replay");
  struct Case {
    std::string text, error;
  } cases[] = {
      {"seed 1\n", ":1: not a replay file"},
      {"vurble-replay 1\nseed x\n", ":2: seed expects a whole number"},
      {"vurble-replay 1\ndt f*2 abc\n", ":2: 'abc' is not a frame length"},
      {"vurble-replay 1\nwobble 3\n", ":2: unknown replay line 'wobble'"},
      {"vurble-replay 1\ndt f*3\nf1 fly 2 3\n", ":3: unknown command 'fly'"},
      {"vurble-replay 1\ndt f*3\nf2 tap 1\nf1 shake\n", ":3: expects a pixel position"},
      {"vurble-replay 1\ndt f*3\nf2 shake\nf1 shake\n", ":4: frame f1 comes before"},
      {"vurble-replay 1\ndt f*3\nend 4\n", "ends after 4 frames but holds 3"},
      {"vurble-replay 1\nflag --data-dir /home\ndt f\n", "the recorded flag --data-dir"},
      {"vurble-replay 1\nstore int key\n", ":2: store expects"},
  };
  for (auto& c : cases) {
    const std::string file = dir + "/broken.replay";
    { std::ofstream(file) << c.text; }
    Runner r({"--headless", "--data-dir", dir + "/d", "--replay", file}, {});
    EXPECT_EQ(r.Init(), 2) << c.text;
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error() << " for " << c.text;
  }
  // A replay takes its seed, screen and flags from the file, not from the command line.
  {
    std::ofstream(dir + "/ok.replay") << "vurble-replay 1\ndt f\nend 1\n";
    Runner r({"--headless", "--seed", "4", "--replay", dir + "/ok.replay"}, {});
    EXPECT_EQ(r.Init(), 2);
    EXPECT_NE(r.error().find("--seed comes from the replay file"), std::string::npos);
  }
  fs::remove_all(dir);
}

// A replay's screenshots go inside its output folder and nowhere else; a replay given no data
// folder leaves none behind, unless it wrote pictures there; and a replay of a day's frames
// keeps their lengths as runs, not one number a frame.
TEST(Replay, AReplayWritesOnlyInsideItsOutputFolderAndLeavesNoFolderBehind) {
  const std::string dir = testkit::MakeTempDir("vurble-replay");
  const std::string file = dir + "/shots.replay";
  std::ofstream(file) << "vurble-replay 1\nseed 4\nclock 1798160400\ndt f*40\n"
                         "0.3 screenshot title.png\nf20 screenshot shots/second.png\nend 40\n";
  const auto cwd = fs::current_path();
  std::set<std::string> beside;
  for (auto& f : fs::directory_iterator(dir)) beside.insert(f.path().string());
  {
    testkit::HeadlessGame g({"--data-dir", dir + "/out", "--replay", file});
    g.Start();
    while (!g.runner().finished()) g.RunFrames(10);
    g.runner().Finish();
  }
  EXPECT_GT(fs::file_size(dir + "/out/title.png"), 1000u);
  EXPECT_GT(fs::file_size(dir + "/out/shots/second.png"), 1000u);
  EXPECT_FALSE(fs::exists(cwd / "title.png"));
  std::set<std::string> after;
  for (auto& f : fs::directory_iterator(dir))
    if (f.path() != dir + "/out") after.insert(f.path().string());
  EXPECT_EQ(after, beside) << "nothing beside the output folder";

  // Without a data folder: the folder made for the replay goes when it ends.
  std::ofstream(file) << "vurble-replay 1\nseed 4\ndt f*20\nend 20\n";
  std::string made;
  const int sink = Log::AddSink([&](LogLevel, std::string_view, std::string_view m) {
    if (m.rfind("replay: the session's data goes to ", 0) == 0) made = m.substr(35);
  });
  {
    Runner r({"--headless", "--replay", file}, testkit::DefaultRegistration());
    ASSERT_EQ(r.Init(), 0) << r.error();
    EXPECT_EQ(r.Run(), 0);
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(fs::exists(made + "/settings.db"));
  }
  Log::RemoveSink(sink);
  EXPECT_FALSE(fs::exists(made)) << made;
  fs::remove_all(dir);
}

TEST(Replay, FrameLengthsOfAWindowSurviveTheFileExactly) {
  const std::string dir = testkit::MakeTempDir("vurble-replay");
  const std::string file = dir + "/lengths.replay";
  std::vector<double> kept;
  {
    Recorder rec;
    ASSERT_TRUE(rec.Open(file));
    rec.Header("vurble-replay 1");
    rec.Header("fps 60");
    std::mt19937 rng(9);
    for (int i = 0; i < 300; ++i) {
      double dt = i % 7 == 0 ? 1.0 / 60 : Recorder::Quantize(0.012 + (rng() % 9000) * 1e-6);
      if (i > 100 && i < 150) dt = Recorder::Quantize(1.0 / 30);  // a run of one length
      if (i == 121) rec.Event(121, "keydown space");
      kept.push_back(dt);
      rec.Frame(dt, 1.0 / 60);
    }
    rec.Close(300);
  }
  const std::string text = ReadFile(file);
  EXPECT_NE(text.find(" 33333*20\nf121 keydown space\ndt 33333*29"), std::string::npos)
      << "a run is kept as one word";
  ReplayFile r = ParseReplay(text, file);
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.frames, static_cast<long>(kept.size()));
  for (size_t i = 0; i < kept.size(); ++i)
    ASSERT_EQ(r.LengthOf(static_cast<long>(i)), kept[i]) << "frame " << i;
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0].frame, 121);
  EXPECT_EQ(r.end, 300);
  // Store words round-trip any text.
  std::string back;
  ASSERT_TRUE(ReplayUnescape(ReplayEscape("a b#c%d\ne"), back));
  EXPECT_EQ(back, "a b#c%d\ne");
  fs::remove_all(dir);
}

// Sessions kept as tests (tests/shell/replays/NAME.replay, see README "Recorded sessions"): each
// plays the recorded way to its end, and to the final dump kept beside it in NAME.dump.
TEST(Replay, KeptSessionsPlayTheRecordedWay) {
  const fs::path folder = fs::path(Paths::Root()) / "tests/shell/replays";
  int kept = 0;
  for (auto& f : fs::directory_iterator(folder)) {
    if (f.path().extension() != ".replay") continue;
    ++kept;
    SCOPED_TRACE(f.path().filename().string());
    testkit::HeadlessGame g({"--replay", f.path().string()});
    g.Start();
    while (!g.runner().finished()) g.RunFrames(60);
    g.runner().Finish();
    EXPECT_FALSE(g.LogContains("replay diverged"));
    fs::path dumpFile = f.path();
    dumpFile.replace_extension(".dump");
    if (!fs::exists(dumpFile)) continue;
    std::vector<std::string> want;
    std::istringstream in(ReadFile(dumpFile.string()));
    for (std::string line; std::getline(in, line);) want.push_back(line);
    EXPECT_EQ(FinalDump(g), want);
  }
  EXPECT_GE(kept, 1);
}

}  // namespace
}  // namespace vurble
