// The end of a game: column 3 full or the Q key, and the time match run out.
#include "game/play/play.h"

namespace pirukan {

void Play::ゲームオーバー() {
  falling_active = false;
  clocks_.fall = false;
  clocks_.clock = false;
  board.set(next_atom, no_piece);
  board.set(falling_atom, no_piece);
  last_turn = Turn::game_over;
  report(Report::turn(Report::Kind::game_over));
  if (quota_mode) {
    molecule_found = true;  // a pass that led here ends without releasing an atom
    abandon_resolution();   // nor does one that the course completion ended
    molecule_counts.fill(0);
    max_chain = 0;
    board_clears = 0;
  }
}

void Play::time_up() {
  falling_active = false;
  clocks_.fall = clocks_.pass = clocks_.frame = clocks_.clock = false;
  board.set(falling_atom, no_piece);
  report(Report::turn(Report::Kind::time_up));
}

}  // namespace pirukan
