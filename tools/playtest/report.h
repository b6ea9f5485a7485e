#pragma once
// The Markdown tables the tool prints: per player the figures of its games,
// the fall interval along the game, the molecules formed, and what each
// atom table holds.
#include <string>
#include <vector>

#include "game_record.h"

namespace pirukan::playtest {

struct Run {
  const Table* table;
  Player player;
  std::vector<GameRecord> games;
};

// Each symbol's share of the draws, in 40ths, by block and level.
std::string table_contents(const std::vector<Table>& tables);
// The runs of one block (fluorine off or on), in the order given.
std::string block_report(const std::vector<Run>& runs);

}  // namespace pirukan::playtest
