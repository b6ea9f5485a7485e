#pragma once
// "スコア.dat" and the ranking it holds: five places (name, score) for each
// half (0 endless, 1 time match) and each generation set 0..4, best first.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace pirukan {

inline constexpr int ranking_halves = 2, ranking_sets = 5, ranking_places = 5;
inline constexpr const char* score_file_name = "スコア.dat";
inline constexpr const char* unnamed_entry = "----------";

struct RankingEntry {
  std::string name = unnamed_entry;
  std::int32_t score = 0;
  friend bool operator==(const RankingEntry&, const RankingEntry&) = default;
};

using RankingList = std::array<RankingEntry, ranking_places>;

struct RankingTable {
  std::array<std::array<RankingList, ranking_sets>, ranking_halves> lists;
  RankingList& list(int half, int set) { return lists.at(half).at(set); }
  const RankingList& list(int half, int set) const { return lists.at(half).at(set); }
  friend bool operator==(const RankingTable&, const RankingTable&) = default;
};

// The first place whose score is strictly lower, 0..4; -1 when none is:
// an equal score goes below the entries that already hold it.
int place_for(const RankingList& list, std::int32_t score);
// Puts the entry at place p; the places below move down and the fifth drops out.
void insert_at(RankingList& list, int place, RankingEntry entry);

// Throws DataFileError naming the file and the line.
RankingTable read_ranking(const std::filesystem::path& folder);
RankingTable parse_ranking(class FieldReader& in);
// The whole table, through write_data_file; throws DataFileError.
void write_ranking(const std::filesystem::path& folder, const RankingTable& table);

}  // namespace pirukan
