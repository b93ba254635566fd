#pragma once
// The games service as the game uses it: sign-in, the five play-count achievements and the
// seven leaderboards.
//
//   GPlaySkripta::instance->PublishScore(3, score);     // direct calls
//   GPlaySkripta::instance->ShowLeaderBoard(4);
//   E().SendMessage(obj::GPlaySkripta, msg::LogujSe);    // or messages by name
//   E().SendMessage(obj::AchCounter, msg::PovecajJump);   // (services/common/ServiceMessages.h)
//
// GPlaySkripta lives on the surviving object "GPlaySkripta" of the start scene and publishes
// itself through `instance` when it wakes; AchCounter is scene content on an object named
// "AchCounter" in the scenes that count plays (GamesServiceObjects.h builds both).
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "services/common/ServiceMessages.h"

namespace vurble {

class GPlaySkripta : public Behaviour {
 public:
  VURBLE_COMPONENT(GPlaySkripta)
  GPlaySkripta();

  static GPlaySkripta* instance;  // set when the object wakes

  std::vector<std::string> LeaderBoardIds;  // by leaderboard index (7)
  // A full-screen advert of the native layer covers the game: back keys do nothing.
  static bool ReklamaNaEkranu;
  bool Logovan = false;             // signed in during this run
  std::vector<std::string> AchIDs;  // by achievement index (5)

  void LogujSe();
  void IzlogujSe();
  bool JelLogovan();
  void OtkljucajAch(int ach);
  void PublishScore(int leaderBoardID, int Score);
  void ShowLeaderBoard(int leaderBoardID);
  // From the native layer; also sent on to "Komunikacija" under the same names.
  void ReklamaPrikazana(const std::string& s);
  void ReklamaSklonjena(const std::string& s);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SignIn();
};

class AchCounter : public Behaviour {
 public:
  VURBLE_COMPONENT(AchCounter)
  AchCounter();

  bool test = false;  // every count unlocks at once
  int brojTicTac = 0;
  int brojJump = 0;
  int brojSpikes = 0;
  int brojFlappy = 0;
  int brojFood = 0;

  void PovecajTicTac();
  void PovecajJump();
  void PovecajSpikes();
  void PovecajFlappy();
  void PovecajFood();

  void Awake() override;

 private:
  void Povecaj(int& counter, const char* key, const char* logPrefix, int achievement);
};

}  // namespace vurble
