// The keys of play: steering, dropping, pausing, the conversions and the
// debug keys. Esc belongs to the window (it asks whether to quit).
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "game/play/pause_message.h"
#include "game/play/play.h"
#include "game/play/stage_jump.h"
#include "platform/key_codes.h"

namespace pirukan {
namespace {

// Turns every piece of `from` into `to` on the board and in the falling
// atom, in label order, and in the waiting pieces only when asked.
void sweep(Board& board, std::initializer_list<PieceCode> from, PieceCode to, bool waiting_pieces_too) {
  // Runs over every label, so the falling atom is swept too; only next_atom and second_next_atom
  // can be skipped.
  for (int i = 0; i < label_count; ++i) {
    const bool waiting = i == next_atom || i == second_next_atom;
    if (waiting && !waiting_pieces_too) continue;
    if (std::find(from.begin(), from.end(), board.code(i)) != from.end()) board.set(i, to);
  }
}
}  // namespace

bool Play::key(int key, int mask) {
  // Read once on entry: a key that lands the atom ends the fall, but the result still reflects the
  // state the key met.
  const bool falls = clocks_.fall;
  // The debug toggle is accepted only while an atom falls.
  if (key == vk::debug_key && mask == vk::debug_mask) {
    if (!falls) return false;
    toggle_debug_mode();
    debug_speed();
    return true;
  }
  bool ran = true;
  if (key >= vk::keypad_0 && key <= vk::keypad_9) {
    const std::optional<int> stage = keypad_stage(key - vk::keypad_0, mask);
    // A keypad digit counts only when it maps to a stage, the game is in quota mode and the stage
    // choice succeeds.
    ran = stage && quota_mode && ステージ選択(*stage);
  } else if (key >= vk::f4 && key <= vk::f12) {
    ran = convert(key);
  } else {
    switch (key) {
      case vk::enter:
        if ((ran = falls)) hard_drop();
        break;
      case vk::pause:
      case vk::p:
        // Pause and Q leave ran true even when nothing changed.
        toggle_pause();
        break;
      case vk::left:
      case vk::right:
        if ((ran = falls)) key == vk::left ? 左() : 右();
        break;
      case vk::down:
        if ((ran = falls)) {
          得点追加(1);
          下();
        }
        break;
      case vk::q:
        if (falls) ゲームオーバー();
        break;
      // An unknown key is still reported as run; a letter changes the falling atom only in debug
      // mode.
      default:
        // The window keeps the atom's colour until it lands.
        if (std::string_view atom = letter_symbol(key); !atom.empty() && debug_mode && falls)
          board.set(falling_atom, atom);
        break;
    }
  }
  // In debug mode this resets the fall suppression to 1000 after every accepted key, undoing
  // Enter's +1 or F9's +10.
  if (ran) debug_speed();
  return ran;
}

void Play::debug_speed() {
  if (!debug_mode) return;
  fall_suppression = 1000;
  apply_fall_suppression();
}

bool Play::convert(int key) {
  // F10 and F11 are accepted even when nothing falls.
  if (key == vk::f10 || key == vk::f11) return true;  // no action, nothing to refuse
  if (!clocks_.fall) return false;
  const PieceCode C = atom::C, N = atom::N, O = atom::O, S = atom::S, Cl = atom::Cl;
  switch (key) {
    case vk::f4:
      if (quota_mode) return false;
      // Energy is squared into points: 120 energy gives 14400.
      得点追加(std::int64_t(energy) * energy);
      set_energy(0);
      show(Display::message, "エネルギーが得点に！！");
      return true;
    case vk::f5:
    case vk::f6:
    case vk::f7:
      // F5 to F7 each need 100 energy but cost only 50.
      if (energy < 100) return false;
      if (key == vk::f5) sweep(board, {diamond_code, graphite_code, C}, N, false);
      if (key == vk::f6) sweep(board, {N}, O, false);
      if (key == vk::f7) sweep(board, {S}, Cl, false);
      set_energy(std::int64_t(energy) - 50);
      show(Display::message, key == vk::f5   ? "炭素原子の崩壊！！"
                             : key == vk::f6 ? "窒素原子の崩壊！！"
                                             : "硫黄原子の崩壊！！");
      return true;
    case vk::f8:
      if (energy < 300) return false;
      // The second sweep follows the first, so a carbon, graphite or diamond on the board or in
      // the falling atom ends as O, not N.
      sweep(board, {diamond_code, graphite_code, C}, N, false);
      // The waiting pieces too: a waiting N becomes O, a waiting C stays.
      sweep(board, {N}, O, true);
      set_energy(std::int64_t(energy) - 150);
      show(Display::message, "炭素、窒素原子の崩壊！！");
      return true;
    case vk::f9:
      // Each press costs 1 energy for +10 suppression, capped at 3000.
      if (energy < 1) return false;
      set_energy(std::int64_t(energy) - 1);
      fall_suppression = std::int16_t(std::min(fall_suppression + 10, 3000));
      apply_fall_suppression();
      show(Display::message, "落下抑制度回復！！");
      return true;
    case vk::f12:
      if (energy < 10) return false;
      // Needs 10 energy and costs 5; both diamond and graphite become plain carbon.
      sweep(board, {diamond_code, graphite_code}, C, false);
      set_energy(std::int64_t(energy) - 5);
      show(Display::message, "ダイヤモンドが炭素に！！");
      return true;
    default:
      return true;
  }
}

void Play::toggle_pause() {
  // Pausing needs a running fall; resuming needs only the paused flag; in any other state the key
  // does nothing.
  if (clocks_.fall && !paused) {
    show(Display::message, pause_message);
    clocks_.fall = false;
    clocks_.clock = false;
    paused = true;
    falling_active = false;
  } else if (paused) {
    show(Display::message, "");
    paused = false;
    clocks_.fall = true;
    clocks_.clock = true;
    falling_active = true;
  }
}

void Play::toggle_debug_mode() {
  // Both switching on and switching off set the energy to 10000 and add 500000 points.
  debug_mode = !debug_mode;
  set_energy(10000);
  得点追加(500000);
}

}  // namespace pirukan
