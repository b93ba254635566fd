// Files and command lines made to do harm: each is refused at start with exit code 2 and a
// message that names the fault (and the line of a file), in bounded memory, without waiting on
// a pipe or a device, and without writing anything anywhere.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

namespace fs = std::filesystem;

// Scene 0 with nothing in it, passed to each Runner here, so that a refused start fails on its
// arguments and not for want of a scene.
void Scene(Engine& e) {
  e.RegisterScene(0, "Prazna", [](Engine&) {});
}

// How a start in a child process ended. rc stays -1 when the pipe could not be made or the child
// died before sending its result, so a crash is never taken for the expected code 2.
struct Ishod {
  int rc = -1;
  std::string error;
  long peakKb = 0;  // the start's peak resident memory above the test's own
};

// Resident memory of this process in KB. The second field of statm counts pages, so with pages of
// 4096 bytes 5000 of them give 5000 * 4 = 20000. If the file cannot be read the result is 0.
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Starts the runner with these flags in a process of its own and reports how it ended.
Ishod Pokreni(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  // Taken before the fork: the child starts as a copy of this process, so its peak includes memory
  // that the start itself did not use.
  const long own = ResidentKb();
  const pid_t pid = fork();
  if (pid == 0) {
    Log::SetStderr(false);
    Runner r(args, Scene);
    const int rc = r.Init();
    // The code goes on the first line and the message after it, as in "2\nunknown option ...". The
    // parent splits at the first newline only, so a message may hold more of them.
    const std::string out = std::to_string(rc) + "\n" + r.error();
    (void)!write(fds[1], out.data(), out.size());
    // _exit skips static destructors and does not flush the stdio buffers copied from the parent,
    // which would print the test's pending output twice.
    _exit(0);
  }
  // The parent must give up its own write end, or the read loop below would never see the end of
  // the pipe.
  close(fds[1]);
  std::string got;
  char buf[4096];
  // Read to the end before waiting: a child with a message larger than the pipe's buffer would
  // block in write while the parent waited for it to exit.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  struct rusage use {};
  // wait4 gives the usage of this one child, where RUSAGE_CHILDREN would give the largest peak of
  // all the children waited for so far.
  wait4(pid, &status, 0, &use);
  Ishod i;
  const size_t nl = got.find('\n');
  if (nl != std::string::npos) {
    i.rc = std::stoi(got.substr(0, nl));
    i.error = got.substr(nl + 1);
  }
  i.peakKb = use.ru_maxrss - own;
  return i;
}

// Writes the text unchanged, replacing what was there, and returns the path so that a call can
// stand inside an argument list. The temporary stream closes at the end of its statement, so the
// file is complete on return.
std::string Napisi(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Every file under a folder, with its size (to see that nothing was written).
std::set<std::string> Sadrzaj(const std::string& dir) {
  // Paths of files and folders alike. A folder that cannot be opened gives an empty set through ec
  // instead of an exception.
  std::set<std::string> out;
  std::error_code ec;
  for (auto& f : fs::recursive_directory_iterator(dir, ec)) out.insert(f.path().string());
  return out;
}

// Runs a table of bad inputs, each in its own process, and checks the exit code, the message and
// the peak memory of every start.
TEST(Hostile, ReplaysScriptsAndCommandLinesAreRefusedNamingTheFault) {
  const std::string dir = testkit::MakeTempDir();
  const std::string data = dir + "/data";
  const std::string fifo = dir + "/pipe.replay";
  // Nobody opens this pipe for writing, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(dir + "/folder.script");
  const std::string head = "vurble-replay 1\n";
  auto replay = [&](const std::string& name, const std::string& body) {
    return std::vector<std::string>{"--headless", "--data-dir", data, "--replay",
                                    Napisi(dir + "/" + name, head + body)};
  };
  auto script = [&](const std::string& name, const std::string& body) {
    return std::vector<std::string>{"--headless", "--data-dir", data, "--script",
                                    Napisi(dir + "/" + name, body)};
  };
  // One line more than the limit, 1000001 in all. At two bytes each they make about 2 MB, well
  // under the 32 MB size limit, so it is the line count that refuses the file.
  std::string manyLines;
  for (int i = 0; i <= 1000000; ++i) manyLines += "#\n";
  // sta names the case in a failure, and error is a part of the message that must be found in it,
  // not the whole message.
  struct Slucaj {
    const char* sta;
    std::vector<std::string> args;
    std::string error;
  };
  // Building this table also writes the replay and script files it names. The huge script is 33 <<
  // 20 bytes, 1 MB past the limit of 32.
  const std::vector<Slucaj> slucajevi = {
      {"frame lengths of 10^8 frames in 324 bytes",
       replay("run.replay", "dt f*100000000 f*100000000 f*100000000\n"),
       "run.replay:2: the replay holds more than 5184000 frames"},
      {"one run past the frame limit", replay("one.replay", "dt f*99999999\nend 99999999\n"),
       "one.replay:2: the replay holds more than 5184000 frames"},
      {"an event past the last frame", replay("late.replay", "f99999999999 shake\n"),
       "late.replay:2: frame f99999999999 is past the last frame"},
      {"a screen larger than a picture may be", replay("big.replay", "screen 8192x8192\n"),
       "big.replay:2: screen expects WxH, each from 16 to 4096, not '8192x8192'"},
      {"a screenshot above the output folder",
       replay("up.replay", "dt f*60\n0.5 screenshot ../../x.png\n"),
       "up.replay:3: the screenshot path '../../x.png' leaves the replay's output folder"},
      {"a screenshot at an absolute path",
       replay("abs.replay", "dt f*60\nf3 screenshot /tmp/x.png\n"),
       "abs.replay:3: the screenshot path '/tmp/x.png' leaves"},
      {"a screenshot that climbs out inside its path",
       replay("mid.replay", "dt f*60\n0.1 screenshot a/../../b.png\n"),
       "mid.replay:3: the screenshot path 'a/../../b.png' leaves"},
      {"the largest clock", replay("clock.replay", "clock 9223372036854775807\n"),
       "clock.replay:2: clock expects epoch seconds from 0 to 253402300799"},
      {"the smallest clock", replay("clock2.replay", "clock -9223372036854775808\n"),
       "clock2.replay:2: clock expects epoch seconds"},
      {"a negative seed", replay("seed1.replay", "seed -1\n"),
       "seed expects a whole number from 0"},
      {"a seed with a fraction", replay("seed2.replay", "seed 1.5\n"), "not '1.5'"},
      {"a seed in hexadecimal", replay("seed3.replay", "seed 0x10\n"), "not '0x10'"},
      {"a seed past 64 bits", replay("seed4.replay", "seed 1e30\n"), "not '1e30'"},
      {"more lines than any session", replay("lines.replay", manyLines),
       "lines.replay:1000001: the file has more than 1000000 lines"},
      {"a script of more lines than any", script("lines.script", manyLines),
       "lines.script:1000001: the script has more than 1000000 lines"},
      {"a replay that is a device",
       {"--headless", "--replay", "/dev/zero"},
       "replay /dev/zero could not be read: it is not a regular file"},
      {"a script that is a device",
       {"--headless", "--data-dir", data, "--script", "/dev/zero"},
       "script /dev/zero could not be read: it is not a regular file"},
      {"a replay that is a pipe nobody writes to",
       {"--headless", "--replay", fifo},
       "it is not a regular file"},
      {"a script that is a folder",
       {"--headless", "--data-dir", data, "--script", dir + "/folder.script"},
       "could not be read: it is a folder, not a file"},
      {"a script larger than any",
       {"--headless", "--data-dir", data, "--script",
        Napisi(dir + "/huge.script", std::string(33u << 20, '#'))},
       "could not be read: it is larger than 32 MB"},
      {"--seed -1",
       {"--headless", "--data-dir", data, "--seed", "-1"},
       "--seed expects a whole number from 0 to 18446744073709551615, not '-1'"},
      {"--seed 1.5", {"--headless", "--data-dir", data, "--seed", "1.5"}, "not '1.5'"},
      {"--seed 0x10", {"--headless", "--data-dir", data, "--seed", "0x10"}, "not '0x10'"},
      {"--seed 1e30", {"--headless", "--data-dir", data, "--seed", "1e30"}, "not '1e30'"},
      {"--screen with words after it",
       {"--headless", "--data-dir", data, "--screen", "720x1280junk"},
       "--screen expects WxH, each from 16 to 4096 pixels, for example 720x1280; not "
       "'720x1280junk'"},
      {"--screen too large",
       {"--headless", "--data-dir", data, "--screen", "8192x8192"},
       "not '8192x8192'"},
      {"an empty data folder", {"--headless", "--data-dir", ""}, "--data-dir needs a folder"},
      {"an empty pictures folder",
       {"--headless", "--data-dir", data, "--pictures-dir", ""},
       "--pictures-dir needs a folder"},
      {"a log that cannot be written",
       {"--headless", "--data-dir", data, "--log", dir + "/no/such/folder/run.log"},
       "the log file '" + dir + "/no/such/folder/run.log' cannot be written"},
  };
  // Taken only after the table is built, so the input files are already counted and anything new
  // comes from a start.
  const auto before = Sadrzaj(dir);
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.sta);
    const Ishod i = Pokreni(c.args);
    EXPECT_EQ(i.rc, 2);
    EXPECT_NE(i.error.find(c.error), std::string::npos) << i.error;
    // The limit is 200 MB. The first case asks for 3 * 10^8 frames, which even at one byte each
    // would fill about 286 MB, so expanding them before checking the count would show here.
    EXPECT_LT(i.peakKb, 200 * 1024) << "KB of memory for the start";
    // Each case begins without a data folder, and the comparison after the loop covers the rest of
    // the temporary folder. Removing a folder that does not exist is no error.
    fs::remove_all(data);
  }
  EXPECT_EQ(Sadrzaj(dir), before) << "a refused start writes nothing";
  fs::remove_all(dir);
}

// No data folder to be had from the environment either: refused, never the root.
TEST(Hostile, NoHomeAndNoDataFolderIsRefused) {
  // The values are copied before the environment changes, since setenv and unsetenv may invalidate
  // these pointers. Afterwards the pointers only tell whether a variable was set.
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string keepHome = home ? home : "", keepXdg = xdg ? xdg : "";
  unsetenv("HOME");
  setenv("XDG_DATA_HOME", "relative/folder", 1);  // a relative one names no folder
  // The child inherits the environment as it is at the fork, so the changes come before this call
  // and are undone right after it, ahead of the checks.
  const Ishod i = Pokreni({"--headless"});
  if (home) setenv("HOME", keepHome.c_str(), 1);
  if (xdg)
    setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(i.rc, 2);
  EXPECT_NE(i.error.find("no data folder"), std::string::npos) << i.error;
}

// The game's own file writing: a link planted in the place of a file is never followed, a
// player's file is never replaced unless it is one the game may replace, and reading refuses
// what is not a regular file.
TEST(Hostile, FilesAreNeverWrittenThroughALinkNorReadFromAPipe) {
  const std::string dir = testkit::MakeTempDir();
  const std::string mine = Napisi(dir + "/mine.txt", "the player's notes");
  fs::create_symlink(mine, dir + "/link.png");
  ASSERT_EQ(mkfifo((dir + "/pipe.svg").c_str(), 0600), 0);
  std::string why;
  // Replace and Append are the modes that could harm the link's target. All three must fail, and
  // the reason checked below is the one left by the last.
  for (auto existing : {files::Existing::Refuse, files::Existing::Replace, files::Existing::Append})
    EXPECT_EQ(files::OpenForWriting(dir + "/link.png", existing, why), -1);
  EXPECT_EQ(why, "a symbolic link is in its place");
  EXPECT_EQ(files::OpenForWriting(mine, files::Existing::Refuse, why), -1);
  EXPECT_EQ(why, "a file of that name is already there");
  std::string path;
  // The link already holds the name link.png, so the next free name is taken, link-2.png, and the
  // file comes back open.
  std::FILE* f = files::CreateUnique(dir, "link", "png", path, why);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(path, dir + "/link-2.png");
  std::string text;
  EXPECT_FALSE(files::ReadAll(dir + "/pipe.svg", text, why));
  EXPECT_EQ(why, "it is not a regular file");
  EXPECT_TRUE(files::ReadAll(mine, text, why));
  // The notes read back unchanged, so none of the refused opens above truncated or extended them
  // through the link.
  EXPECT_EQ(text, "the player's notes");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// Starts a runner on the folder and returns whether its log named another copy. The start must
// succeed either way, as a second copy is reported but not refused.
bool ImenujeDruguKopiju(const std::string& data) {
  bool named = false;
  // The sink holds a reference to the local variable, so it has to be removed before the function
  // returns.
  const int sink = Log::AddSink([&](LogLevel, std::string_view, std::string_view m) {
    named |= m.find("another copy of the game is using the data folder") != std::string::npos;
  });
  {
    // The runner has its own block so that it is destroyed while the sink is still in place, and
    // is gone before the caller starts another on the same folder.
    Runner r({"--headless", "--data-dir", data}, Scene);
    EXPECT_EQ(r.Init(), 0) << r.error();
  }
  Log::RemoveSink(sink);
  return named;
}

// A second copy of the game on the same data folder is named in the log and runs on; a copy
// that crashed holding the folder leaves no lock behind.
TEST(Runner, ASecondCopyOnOneFolderIsNamedAndACrashedOneLeavesNoLock) {
  const std::string data = testkit::MakeTempDir();
  EXPECT_FALSE(ImenujeDruguKopiju(data)) << "alone on the folder";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    Log::SetStderr(false);
    Runner r({"--headless", "--data-dir", data}, Scene);
    // One byte tells the parent that Init is over: 'r' for a successful start, 'x' for a failed
    // one.
    char c = r.Init() == 0 ? 'r' : 'x';
    (void)!write(fds[1], &c, 1);
    pause();  // holds the folder until it is killed
    _exit(0);
  }
  char c = 0;
  // Blocks until the child has reported, so the folder is surely held when the next runner starts.
  ASSERT_EQ(read(fds[0], &c, 1), 1);
  ASSERT_EQ(c, 'r');
  EXPECT_TRUE(ImenujeDruguKopiju(data)) << "the other copy is running";
  // SIGKILL cannot be caught, so no destructor or handler of the child gets to release the folder,
  // just as in a crash.
  kill(pid, SIGKILL);
  // Waits until the child is really gone. Without this the last check could run while the child
  // still held the folder.
  waitpid(pid, nullptr, 0);
  close(fds[0]);
  close(fds[1]);
  EXPECT_FALSE(ImenujeDruguKopiju(data)) << "the other copy crashed: its lock went with it";
  fs::remove_all(data);
}

}  // namespace
}  // namespace vurble
