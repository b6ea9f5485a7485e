#include "editor/moves_note.h"

#include <string_view>

#include "datafiles/stage_file.h"

namespace pirukan {
namespace {
constexpr std::string_view fewest = "最短", moves_unit = "手", placeholder = "○";

// The count between "最短" and "手" at the start of the hint: "○" or
// digits; empty when the hint does not begin that way.
std::string_view written_count(std::string_view comment) {
  if (!comment.starts_with(fewest)) return {};
  const std::string_view rest = comment.substr(fewest.size());
  if (rest.starts_with(placeholder)) return rest.substr(0, placeholder.size());
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0 || !rest.substr(digits).starts_with(moves_unit)) return {};
  return rest.substr(0, digits);
}
}  // namespace

std::optional<MovesNote> moves_note(const std::string& comment, int moves) {
  const std::string count = std::to_string(moves);
  const std::string note = std::string(fewest) + count + std::string(moves_unit);
  if (comment.empty()) return MovesNote{"コメントに「" + note + "」と書きますか？", note};
  const std::string_view written = written_count(comment);
  if (written.empty() || written == count) return std::nullopt;
  const std::string old_note = std::string(fewest) + std::string(written) + std::string(moves_unit);
  MovesNote rewrite{"コメントの「" + old_note + "」を「" + note + "」にしますか？",
                    note + comment.substr(old_note.size())};
  // A longer number must not push the hint past what a stage file holds.
  if (!stage_text_fits(rewrite.comment)) return std::nullopt;
  return rewrite;
}

}  // namespace pirukan
