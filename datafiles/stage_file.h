#pragma once
// The stage files "1.dat" .. "39.dat" of quota mode: the hint, the text of
// the falling pieces, the preset board, the goal and the falling list. One
// record, read by the game and by the stage editor, written by the editor.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/goal_type.h"

namespace pirukan {

class FieldReader;

inline constexpr int first_stage = 1, last_stage = 39;
// Three pieces go into the queue at once and up to 21 more into the pool.
inline constexpr int most_falling_for_game = 24;
// The editor's falling list has 20 places.
inline constexpr int most_falling_for_editor = 20;

// The limits of a stage file, the same for every reader and the writer, so
// that whatever is saved reads back. A piece is one of nine symbols of at
// most two characters; a longer one is kept as read but bounded, so a
// planted file cannot make a stage of megabytes. A hint is a few lines of a
// message box. Within these a file stays far below its byte limit.
inline constexpr int longest_piece_symbol = 8;  // characters
inline constexpr int longest_stage_text = 500;  // characters of the hint and of the drop text
inline constexpr std::size_t stage_file_size_limit = 64 * 1024;

// Whether a hint (or drop text) is within longest_stage_text characters.
bool stage_text_fits(std::string_view text);

struct StageRecord {
  std::string stage_comment;
  std::string stage_drop_text;
  // [0..4] for columns 1..5: the row of the lowest empty cell, 1..9. The
  // game trusts these over the board rows.
  std::array<int, columns> next_free_row{1, 1, 1, 1, 1};
  // By cell_index; cells above the tallest column are "".
  std::array<std::string, columns * rows> board;
  GoalType goal_type = GoalType::none;
  int goal_target = 0;  // 0..255
  std::vector<std::string> falling_list;  // first to fall first

  int falling_count() const { return int(falling_list.size()); }
  int tallest() const;  // the height of the tallest column, 0..8
  friend bool operator==(const StageRecord&, const StageRecord&) = default;
};

// "N.dat" in the data folder.
std::filesystem::path stage_file_path(const std::filesystem::path& data_dir, int stage);

// "落ちる物：" and the symbols joined by "、".
std::string drop_text_for(const std::vector<std::string>& falling_list);

// Reads a record whole; most_falling is the reader's limit on the list.
// Throws DataFileError naming the file, the line and the field: a missing
// field, a height outside 1..9, a number outside 0..255, a list longer than
// most_falling, a text past the limits above.
StageRecord read_stage(FieldReader& in, int most_falling);
// A stage file by its path, at most stage_file_size_limit bytes.
StageRecord read_stage_file(const std::filesystem::path& file, int most_falling);
// The game's and the editor's readers of stage n.
StageRecord read_stage_for_game(const std::filesystem::path& data_dir, int stage);
StageRecord read_stage_for_editor(const std::filesystem::path& data_dir, int stage);

// The file's lines (without line ends). Throws DataFileError for a record
// no reader would take back: a text with a double quote (the format has no
// escape), a height outside 1..9, a number outside 0..255, a list longer
// than the game's limit, a text past the limits above.
std::vector<std::string> stage_lines(const StageRecord& r);
// Writes stage n whole through write_data_file; throws DataFileError.
void write_stage(const std::filesystem::path& data_dir, int stage, const StageRecord& r);

}  // namespace pirukan
