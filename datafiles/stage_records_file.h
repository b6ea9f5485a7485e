#pragma once
// "ステージ記録.dat" in the player's own folder: for each stage of quota mode
// whether the player cleared it, the fewest moves of a clear and its stars
// (★ cleared, ★★ in the stage's least moves, ★★★ so and without a hint,
// an undo or a demonstration). The game's own files never hold these.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "datafiles/stage_file.h"

namespace pirukan {

inline constexpr const char* stage_records_file_name = "ステージ記録.dat";

struct StageBest {
  bool cleared = false;
  std::uint8_t fewest_moves = 0;  // 0 before a clear
  std::uint8_t stars = 0;         // 0..3
  friend bool operator==(const StageBest&, const StageBest&) = default;
};

struct StageRecords {
  std::array<StageBest, last_stage + 1> stages{};  // [1..39]

  // A clear of stage n in `moves` drops; least is what the stage's hint
  // promises, when it says. The best of each figure is kept.
  void cleared(int n, int moves, std::optional<int> least, bool helped);
  friend bool operator==(const StageRecords&, const StageRecords&) = default;
};

// The least moves a stage's hint states at its start ("最短7手、…").
std::optional<int> least_moves_of(std::string_view comment);

// A missing file holds no records. Throws DataFileError naming the file and
// the line.
StageRecords read_stage_records(const std::filesystem::path& file);
// Whole, through write_data_file; throws DataFileError.
void write_stage_records(const std::filesystem::path& file, const StageRecords& r);

}  // namespace pirukan
