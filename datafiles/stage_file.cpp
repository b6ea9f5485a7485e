/*
 * Reads and writes the quota-mode stage record as lines of text. read_stage takes fields from a
 * FieldReader in file order: the two quoted texts, five heights, the board rows from the tallest
 * down, then goal type, list count, goal target and the list itself. lines_of builds that same
 * order for stage_lines and write_stage. It first checks the limits the readers check, so that a
 * record it writes is not refused for them on reading. Reading errors go through the reader's
 * fail; writing errors go through refuse, which throws DataFileError.
 */
#include "datafiles/stage_file.h"

#include <algorithm>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "datafiles/storable_text.h"

namespace pirukan {
namespace {
constexpr int byte_max = 255;

// Reads one integer field and fails with its name and value unless it lies in lo..hi inclusive;
// with 1..9, a height of 10 is refused.
int ranged(FieldReader& in, const std::string& what, int lo, int hi) {
  const std::int32_t v = in.integer(what);
  if (v < lo || v > hi)
    in.fail("「" + what + "」は " + std::to_string(lo) + " から " + std::to_string(hi) +
            " まででなければなりません（" + std::to_string(v) + "）。");
  return int(v);
}

// Counts UTF-8 characters by stepping over each sequence by its lead byte: "最短7手" is 10 bytes but
// 4 characters. A sequence cut short at the end still counts as one.
int characters(std::string_view text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); i += utf8_sequence_length(text[i])) ++n;
  return n;
}

// A piece symbol may have at most longest_piece_symbol characters, so an empty cell ("") always
// fits.
bool symbol_fits(const std::string& symbol) { return characters(symbol) <= longest_piece_symbol; }

std::string too_long(const std::string& what, int most) {
  return "「" + what + "」が長すぎます（" + std::to_string(most) + " 文字まで）。";
}

// The hint and the drop text are held to longest_stage_text characters on reading, just as
// lines_of holds them on writing.
std::string bounded_text(FieldReader& in, const std::string& what) {
  std::string t = in.text(what);
  if (!stage_text_fits(t)) in.fail(too_long(what, longest_stage_text));
  return t;
}

std::string symbol(FieldReader& in, const std::string& what) {
  std::string t = in.text(what);
  if (!symbol_fits(t)) in.fail(too_long(what, longest_piece_symbol));
  return t;
}

// The field name used in error messages gives the row first, then the column.
std::string cell_name(int x, int y) {
  return std::to_string(y) + " 段目・" + std::to_string(x) + " 列目の記号";
}

// A stage number of 0, as passed by stage_lines, names the stage file in general; any other number
// names "N.dat".
[[noreturn]] void refuse(int stage_or_0, const std::string& why) {
  const std::string name = stage_or_0 ? std::to_string(stage_or_0) + ".dat" : "ステージファイル";
  throw DataFileError(name + " に書けません：" + why);
}

// The format has no escape for a double quote, so a text containing one is refused rather than
// written so that it would end its field early.
std::string quoted(const std::string& text, int stage) {
  if (text.find('"') != std::string::npos)
    refuse(stage, "文字列に「\"」は使えません（" + text + "）。");
  return "\"" + text + "\"";
}

// Every check runs before any line is built, so a refused record yields no partial output. The
// list is held to the game's 24 whatever reader will later open the file.
std::vector<std::string> lines_of(const StageRecord& r, int stage) {
  if (!stage_text_fits(r.stage_comment)) refuse(stage, too_long("ヒント", longest_stage_text));
  if (!stage_text_fits(r.stage_drop_text)) refuse(stage, too_long("落ちる物の表示", longest_stage_text));
  // Applied to all board cells, including those above the tallest column, which are normally "".
  const auto symbols_fit = [](const auto& pieces) { return std::all_of(pieces.begin(), pieces.end(), symbol_fits); };
  if (!symbols_fit(r.board) || !symbols_fit(r.falling_list)) refuse(stage, too_long("記号", longest_piece_symbol));
  for (int h : r.next_free_row)
    if (h < 1 || h > rows + 1) refuse(stage, "列の高さは 1 から 9 までです（" + std::to_string(h) + "）。");
  for (int v : {int(r.goal_type), r.goal_target})
    if (v < 0 || v > byte_max) refuse(stage, "ノルマの数は 0 から 255 までです（" + std::to_string(v) + "）。");
  if (r.falling_count() > most_falling_for_game)
    refuse(stage, "落ちる物は 24 個までです（" + std::to_string(r.falling_count()) + " 個）。");

  std::vector<std::string> lines{quoted(r.stage_comment, stage), quoted(r.stage_drop_text, stage)};
  std::string heights;
  for (int h : r.next_free_row) heights += (heights.empty() ? "" : ",") + std::to_string(h);
  lines.push_back(heights);
  // Rows go from the tallest column's height down to row 1, matching read_stage; with heights
  // 3,1,1,1,2 the tallest is 2, giving row 2 then row 1, and with all heights 1 no board line is
  // written.
  for (int y = r.tallest(); y >= 1; --y) {
    std::string row;
    for (int x = 1; x <= columns; ++x)
      row += (x == 1 ? "" : ",") + quoted(r.board[cell_index(x, y)], stage);
    lines.push_back(row);
  }
  // The order type, count, target matches the order read_stage reads them in.
  lines.push_back(std::to_string(int(r.goal_type)) + "," + std::to_string(r.falling_count()) + "," +
                  std::to_string(r.goal_target));
  for (const std::string& piece : r.falling_list) lines.push_back(quoted(piece, stage));
  return lines;
}
}  // namespace

// The largest lowest-free row minus one: heights 3,1,1,1,2 give 2, and all heights 1 give 0. The
// array always has five elements, so max_element never returns end.
int StageRecord::tallest() const {
  return *std::max_element(next_free_row.begin(), next_free_row.end()) - 1;
}

std::filesystem::path stage_file_path(const std::filesystem::path& data_dir, int stage) {
  return data_dir / (std::to_string(stage) + ".dat");
}

// An empty list gives only the "落ちる物：" prefix.
std::string drop_text_for(const std::vector<std::string>& falling_list) {
  std::string text = "落ちる物：";
  for (std::size_t i = 0; i < falling_list.size(); ++i) text += (i ? "、" : "") + falling_list[i];
  return text;
}

StageRecord read_stage(FieldReader& in, int most_falling) {
  StageRecord r;
  r.stage_comment = bounded_text(in, "ヒント");
  r.stage_drop_text = bounded_text(in, "落ちる物の表示");
  // Heights are read for columns 1..5 into indices 0..4, each held to 1..rows+1.
  for (int x = 1; x <= columns; ++x)
    r.next_free_row[x - 1] = ranged(in, std::to_string(x) + " 列目の高さ", 1, rows + 1);
  // The rows are read for the tallest column; a cell above its own column's
  // height is kept as read (the heights decide play).
  for (int y = r.tallest(); y >= 1; --y)
    for (int x = 1; x <= columns; ++x) r.board[cell_index(x, y)] = symbol(in, cell_name(x, y));
  r.goal_type = GoalType(ranged(in, "ノルマの種類", 0, byte_max));
  // The count is only held to 0..255 here; it is compared with most_falling after the target is
  // read, because the target sits between them in the file.
  const int count = ranged(in, "落ちる物の数", 0, byte_max);
  r.goal_target = ranged(in, "ノルマの目標", 0, byte_max);
  if (count > most_falling)
    in.fail("落ちる物は " + std::to_string(most_falling) + " 個までです（" + std::to_string(count) +
            " 個）。");
  for (int i = 1; i <= count; ++i)
    r.falling_list.push_back(symbol(in, std::to_string(i) + " 番目に落ちる物"));
  return r;  // anything after the list is ignored
}

bool stage_text_fits(std::string_view text) { return characters(text) <= longest_stage_text; }

// The reader refuses a file over stage_file_size_limit bytes before any field is read.
StageRecord read_stage_file(const std::filesystem::path& file, int most_falling) {
  FieldReader in = FieldReader::open(file, stage_file_size_limit);
  return read_stage(in, most_falling);
}

StageRecord read_stage_for_game(const std::filesystem::path& data_dir, int stage) {
  return read_stage_file(stage_file_path(data_dir, stage), most_falling_for_game);
}

StageRecord read_stage_for_editor(const std::filesystem::path& data_dir, int stage) {
  return read_stage_file(stage_file_path(data_dir, stage), most_falling_for_editor);
}

// Stage 0 makes refuse name the stage file in general rather than a numbered file.
std::vector<std::string> stage_lines(const StageRecord& r) { return lines_of(r, 0); }

void write_stage(const std::filesystem::path& data_dir, int stage, const StageRecord& r) {
  // The same byte limit is passed to the writer as to the reader.
  write_data_file(stage_file_path(data_dir, stage), lines_of(r, stage), stage_file_size_limit);
}

}  // namespace pirukan
