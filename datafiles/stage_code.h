#pragma once
// Stage codes: a quota stage as a short line of text that a player can copy,
// send and paste to play it. The code is the stage itself (goal, board,
// falling list), so a code stays valid across versions of the game; its
// first characters name the code's own version, "PK1-", so that a later
// format can be told apart. After the mark, the stage is packed into bits
// and written in base 32 (digits and capitals without I L O U, read in
// either case), then four characters of check, so that a code mistyped or
// cut short is refused rather than played as another stage.
//
// The bits, most significant first: five column heights of 4 bits (the
// atoms in columns 1..5), each column's cells from the bottom up to its
// height (4 bits: 0 empty, 1..9 the rows of `pieces`), the goal type and
// target (8 bits each), the falling list's length (5 bits, up to 24) and
// its pieces (4 bits, 1..9), padded with zeros to a whole character. A
// stage of a full board and 16 falling pieces is 61 characters.
#include <stdexcept>
#include <string>
#include <string_view>

#include "datafiles/stage_file.h"

namespace pirukan {

inline constexpr std::string_view stage_code_mark = "PK1-";
// The hint a stage played from a code shows: codes carry no texts.
inline constexpr const char* coded_stage_comment = "コードから読み込んだ問題です。";
// The longest code a reader looks at; a longer paste is no code.
inline constexpr std::size_t longest_stage_code = 200;

// Why a stage cannot be coded, or a text is no code of a stage, in words
// for the player.
class StageCodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The code of a stage. Throws StageCodeError for a stage no code can hold:
// a board cell or falling piece other than the nine pieces (an empty cell
// is fine on the board, not in the list), a piece above its column's
// height, a goal number outside 0..255, a list longer than the game's 24.
std::string stage_code(const StageRecord& stage);

// The stage of a code: the comment is coded_stage_comment, the drop text
// is drop_text_for its list. Spaces and line breaks anywhere are ignored
// (a code wrapped by a chat window). Throws StageCodeError for a text that
// is no code of this version, or is damaged or cut short.
StageRecord read_stage_code(std::string_view code);

// The four check characters of a code's text before them (its mark and
// body, in capitals): how a test or a fuzzer makes a code of any body.
std::string stage_code_check(std::string_view text);

}  // namespace pirukan
