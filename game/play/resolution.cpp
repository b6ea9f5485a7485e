// The resolution cycle: a pass packs the board and runs the searches; a
// molecule found vanishes over the animation's frames; a pass that finds
// nothing releases the next atom.
#include "game/play/play.h"

namespace pirukan {

void Play::resolution_pass() {
  clocks_.pass = false;
  std::int16_t interval = 500;
  if (debug_mode) interval = 1500;
  if (options_->study_mode) interval = 3000;
  clocks_.pass_interval = interval;
  ++chain_count;
  molecule_found = false;
  // A quota goal met inside the pass sets up the next stage at once; nothing
  // of this pass may then touch the new board.
  const unsigned epoch = resolution_epoch_;
  詰める();
  if (epoch != resolution_epoch_) return;
  if (!molecule_found) {
    if (std::optional<Found> found = 分子検索(board, options_->kinds)) {
      const MoleculeKind& k = molecule_catalogue[found->kind];
      molecule_subname = found->subname;
      カウント(found->kind, k.molecule_bonus, k.suppression_drop, k.cells);
      if (epoch != resolution_epoch_) return;
      for (const Cell& c : found->cells) 消滅(c.x, c.y);
    }
  }
  if (molecule_found) return;
  clocks_.pass_interval = 1;
  release_next_atom();
  // A game that has just ended meets no more goals: its score has been
  // ranked already.
  if (next_free_row[release_column] == rows + 1)
    ゲームオーバー();
  else if (goal_type == GoalType::chain && goal_target < chain_count)
    指令達成();
}

void Play::詰める() {
  for (;;) {
    int hole_x = 0, hole_y = 0;
    for (int x = 1; x <= columns && !hole_x; ++x)
      for (int y = 1; y < next_free_row[x]; ++y)
        if (board.code(cell_index(x, y)) == no_piece) {
          hole_x = x;
          hole_y = y;
          break;
        }
    if (!hole_x) return;
    for (int k = hole_y; k <= 7; ++k) board.set(cell_index(hole_x, k), board.code(cell_index(hole_x, k + 1)));
    board.set(cell_index(hole_x, 8), no_piece);
    --next_free_row[hole_x];
    bool empty = true;
    for (int x = 1; x <= columns; ++x) empty = empty && next_free_row[x] == 1;
    if (empty) {
      得点追加(1000LL * (chain_count - 1) * (chain_count - 1));
      show(Display::message, "全消し！！");
      ++board_clears;
      if (goal_type == GoalType::clear) {
        const unsigned epoch = resolution_epoch_;
        指令達成();
        if (epoch != resolution_epoch_) return;
      }
    }
  }
}

void Play::vanish_frame() {
  ++animation_tick;
  if (animation_tick == 1) {
    if (chain_count < 5) {
      report(Report::of_sound(Sound::molecule));
    } else {
      report(Report::of_sound(Sound::many_molecules));
      set_energy(std::int64_t(energy) + (chain_count >= 15 ? 20 : chain_count >= 10 ? 10 : 5));
    }
  }
  const int last = last_frame();
  if (vanish_target >= 1 && shows()) show(Display::chain, std::to_string(chain_count));
  if (animation_tick == last) {
    for (int i = 1; i <= vanish_target; ++i) board.set(vanish_list[i], no_piece);
    clocks_.frame = false;
    animation_tick = 0;
    vanish_target = 0;
    clocks_.pass = true;
  }
}

int Play::last_frame() const {
  if (options_->study_mode) return 200;
  return debug_mode ? 100 : 25;
}

bool Play::settle(std::int64_t most_ticks, const std::function<bool()>& stop) {
  // A pass starts the vanish animation, whose last frame starts the next
  // pass: at most one of the two runs at a time.
  for (std::int64_t i = 0; i < most_ticks; ++i) {
    if (stop && stop()) return true;
    if (clocks_.pass) {
      resolution_pass();
    } else if (clocks_.frame) {
      // Between its first and its last frame the animation only shows the
      // chain again: nobody who does not look needs those frames.
      if (!shows() && animation_tick >= 1 && animation_tick < last_frame() - 1)
        animation_tick = std::int16_t(last_frame() - 1);
      vanish_frame();
    } else {
      return true;
    }
  }
  return !clocks_.pass && !clocks_.frame;
}

}  // namespace pirukan
