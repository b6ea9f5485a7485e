#pragma once
// What one played game leaves for the report.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/atom_table_file.h"
#include "molecules/catalogue.h"
#include "players.h"

namespace pirukan::playtest {

struct GameRecord {
  int pieces = 0;
  bool capped = false;  // still running at the piece limit
  std::int32_t score = 0;
  int molecules = 0;
  std::array<int, 4> level_piece{0, -1, -1, -1};  // -1: never reached
  int piece_100ms = -1, piece_1ms = -1;           // fall interval first at or below
  std::vector<std::int16_t> fall;                 // the interval after each piece
  std::array<int, molecule_kind_count> kinds{};
  std::array<int, 6> chains{};  // resolutions by molecules made, [5]: five or more
  int max_chain = 0;
};

struct Table {
  std::string name;
  AtomTable atoms;
};

// Plays one game to its end or to max_pieces.
GameRecord play_game(const AtomTable& table, bool fluorine,
                     Player player, std::uint64_t seed, int max_pieces);

}  // namespace pirukan::playtest
