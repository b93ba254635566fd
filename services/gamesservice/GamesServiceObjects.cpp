/*
 * Builds the scene objects that carry the games-service component and the play counters, reusing
 * the first one if its component is already alive.
 */
#include "services/gamesservice/GamesServiceObjects.h"

#include "services/common/ServiceMessages.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"

namespace vurble {

GameObject* BuildGamesServiceObject(Engine& e) {
  if (GPlaySkripta::instance) return GPlaySkripta::instance->gameObject();
  GameObject* go = e.CreateObject(obj::GPlaySkripta);
  auto* g = go->AddComponent<GPlaySkripta>();
  // Ids are appended in table order, so a position in the vector equals the index callers pass.
  for (auto& b : gamesconfig::kLeaderboards) g->LeaderBoardIds.push_back(b.id);
  for (auto& a : gamesconfig::kAchievements) g->AchIDs.push_back(a.id);
  return go;
}

GameObject* BuildAchCounter(Engine& e, bool test) {
  GameObject* go = e.CreateObject(obj::AchCounter);
  go->AddComponent<AchCounter>()->test = test;
  return go;
}

}  // namespace vurble
