// Jump keeps a best score before anyone hears of it: a process killed at the very moment the
// score is published has it stored already.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/games/jump/jump_util.h"

namespace vurble {
namespace {

int gObjavljeno = -1;  // the pipe the publishing copy reports on

// The hub as the games see it: the moment a score reaches it, the process says which and stops
// there, to be killed.
class HubKojiStaje : public Behaviour {
 public:
  VURBLE_COMPONENT(HubKojiStaje)
  HubKojiStaje() {
    On("ScorezaJump", [](int s) {
      if (write(gObjavljeno, &s, sizeof s) == sizeof s) pause();
      _exit(4);
    });
  }
};

void Sceneu(Engine& e) {
  e.RegisterScene(0, "Pocetak", [](Engine& e) {
    BuildGamesServiceObject(e);
    GameObject* hub = e.CreateObject("Komunikacija");
    hub->AddComponent<HubKojiStaje>();
    e.DontDestroyOnLoad(hub);
    e.CreateObject("Main Camera")->AddComponent<Camera>();
  });
  RegisterJumpScenes(e);
}

int Sacuvano(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  int out = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

TEST(JumpRecords, AKillRightAfterThePublishLeavesThePublishedBestStored) {
  for (int skor : {829, 120}) {
    SCOPED_TRACE("score " + std::to_string(skor));
    const std::string dir = testkit::MakeTempDir();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      Log::SetStderr(false);
      gObjavljeno = fds[1];
      testkit::HeadlessGame g({"--seed", "7", "--data-dir", dir}, Sceneu);
      g.Start();
      g.RunFrames(2);
      Store::SetString(keys::JumpTutorijal, "aaa");
      Store::SetInt(keys::PoeniBroj, 380);
      g.engine().LoadScene(6);
      g.RunFrames(2);
      Pudla::PoeniBroj = static_cast<float>(skor);
      g.engine().FindIncludingInactive("kobeGlavni")->GetComponent<Pudla>()->PoginuoSiSkroz();
      _exit(3);  // nothing was published
    }
    int objavljen = -1;
    ASSERT_EQ(read(fds[0], &objavljen, sizeof objavljen), sizeof objavljen);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    close(fds[1]);
    EXPECT_EQ(objavljen, std::max(skor, 380)) << "the best is published";
    EXPECT_EQ(Sacuvano(dir + "/settings.db", keys::PoeniBroj), objavljen)
        << "the published best is stored";
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace vurble
