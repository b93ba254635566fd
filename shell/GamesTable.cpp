/*
 * Keeps the rows in one function-local vector, replaced whole and searched by name.
 */
#include "shell/GamesTable.h"

namespace vurble {

namespace {
std::vector<GameCard>& Rows() {
  static std::vector<GameCard> rows;
  return rows;
}
}  // namespace

const std::vector<GameCard>& GamesTable() {
  return Rows();
}

void SetGamesTable(std::vector<GameCard> rows) {
  Rows() = std::move(rows);
}

// The first match wins. The pointer refers into the table, so do not keep it across SetGamesTable.
const GameCard* FindGameCard(const std::string& entry) {
  for (const GameCard& c : Rows())
    if (c.entry == entry) return &c;
  return nullptr;
}

}  // namespace vurble
