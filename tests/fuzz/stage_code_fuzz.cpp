// Stage codes typed or pasted by a player: read whole or refused with a
// StageCodeError, and a stage read codes back to itself. Each input is
// tried as it is and, behind the mark and under a check that fits it, as a
// body, since a random text almost never passes the check.
#include "datafiles/stage_code.h"
#include "fuzz_check.h"

using namespace pirukan;

namespace {
void try_code(std::string_view text) {
  StageRecord stage;
  try {
    stage = read_stage_code(text);
  } catch (const StageCodeError& e) {
    fuzz::check(*e.what() != '\0', "a refusal without a reason");
    return;
  }
  fuzz::check(stage.falling_count() <= most_falling_for_game, "a falling list beyond the game's limit");
  for (int h : stage.next_free_row) fuzz::check(h >= 1 && h <= rows + 1, "a column height outside 1..9");
  std::string code;
  try {
    code = stage_code(stage);
  } catch (const StageCodeError& e) {
    fuzz::finding(std::string("a stage read from a code that cannot be coded: ") + e.what());
  }
  fuzz::check(read_stage_code(code) == stage, "a stage that changes on its way back");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try_code(bytes);
  if (size <= longest_stage_code) {
    const std::string text = std::string(stage_code_mark) + std::string(bytes);
    try_code(text + stage_code_check(text));
  }
  return 0;
}
