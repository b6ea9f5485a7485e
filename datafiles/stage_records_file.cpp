/*
 * Keeps the player's results per stage. cleared folds one new clear into the best so far, and
 * least_moves_of takes the promised move count from a hint. The records file is a format line
 * followed by one "cleared,moves,stars" line for each stage 1..39, read and written in the same
 * order.
 */
#include "datafiles/stage_records_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"

namespace pirukan {
namespace {
constexpr int format = 1;
constexpr int most_moves = 99;

// Holds an integer field to 0..most inclusive, naming the field and the value on failure.
int ranged(FieldReader& in, const std::string& what, int most) {
  const int v = in.integer(what);
  if (v < 0 || v > most)
    in.fail("「" + what + "」は 0 から " + std::to_string(most) + " まででなければなりません（" +
            std::to_string(v) + "）。");
  return v;
}
}  // namespace

// Moves are clamped to 1..99. Stars are 1, or 3 when the hint states a least count and moves do
// not exceed it, or 2 if the player was helped. Each figure keeps its best: least 7 and 7 helped
// moves give 2 stars, and a later unhelped clear in 9 keeps 7 moves and 2 stars. at throws
// out_of_range for n outside 0..39.
void StageRecords::cleared(int n, int moves, std::optional<int> least, bool helped) {
  StageBest& b = stages.at(std::size_t(n));
  const auto m = std::uint8_t(std::clamp(moves, 1, most_moves));
  int stars = 1;
  if (least && moves <= *least) stars = helped ? 2 : 3;
  b.cleared = true;
  b.fewest_moves = b.fewest_moves == 0 ? m : std::min(b.fewest_moves, m);
  b.stars = std::uint8_t(std::max<int>(b.stars, stars));
}

// "最短12手…" gives 12. At most three digits are taken, so "最短1234手" fails because "4手" does not
// start with 手; "最短手" fails for lack of digits.
std::optional<int> least_moves_of(std::string_view comment) {
  constexpr std::string_view fewest = "最短", unit = "手";
  if (!comment.starts_with(fewest)) return std::nullopt;
  comment.remove_prefix(fewest.size());
  int n = 0;
  std::size_t digits = 0;
  while (digits < comment.size() && digits < 3 && comment[digits] >= '0' && comment[digits] <= '9')
    n = 10 * n + (comment[digits++] - '0');
  if (digits == 0 || !comment.substr(digits).starts_with(unit)) return std::nullopt;
  return n;
}

StageRecords read_stage_records(const std::filesystem::path& file) {
  StageRecords r;
  std::error_code ec;
  // Nothing at the path, not even a link, means no records; passing ec keeps this check from
  // throwing.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return r;
  FieldReader in = FieldReader::open(file);
  // The first line must be this format's number, or the whole file is refused.
  if (in.integer("版") != format) in.fail("この版の記録ではありません。");
  for (int n = first_stage; n <= last_stage; ++n) {
    const std::string stage = "ステージ" + std::to_string(n) + "の";
    StageBest& b = r.stages[std::size_t(n)];
    b.cleared = ranged(in, stage + "クリア", 1) == 1;
    b.fewest_moves = std::uint8_t(ranged(in, stage + "手数", most_moves));
    b.stars = std::uint8_t(ranged(in, stage + "星", 3));
  }
  return r;
}

void write_stage_records(const std::filesystem::path& file, const StageRecords& r) {
  std::vector<std::string> lines{std::to_string(format)};
  for (int n = first_stage; n <= last_stage; ++n) {
    const StageBest& b = r.stages[std::size_t(n)];
    lines.push_back(std::to_string(int(b.cleared)) + "," + std::to_string(b.fewest_moves) + "," +
                    std::to_string(b.stars));
  }
  write_data_file(file, lines);
}

}  // namespace pirukan
