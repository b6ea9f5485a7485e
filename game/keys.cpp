/*
 * Handles key presses. run_key carries out a key and reports whether it took effect, and key_down
 * then resets the fall speed in debug mode. Moving, dropping and converting act only while the
 * fall timer runs. convert spends energy on F-key effects that rewrite atoms through sweep.
 */
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "game/main_window.h"
#include "game/pause_message.h"
#include "modes/stage_jump.h"

namespace pirukan {
namespace {

// Turns every atom of `from` into `to` on the board and in the falling
// atom, in label order, and in the waiting pieces only when asked.
void sweep(Board& board, std::initializer_list<std::string_view> from, std::string_view to,
           bool waiting_pieces_too) {
  for (int i = 0; i < label_count; ++i) {
    // The falling atom is not excluded here, so it is always swept.
    const bool waiting = i == next_atom || i == second_next_atom;
    if (waiting && !waiting_pieces_too) continue;
    if (std::find(from.begin(), from.end(), board.text(i)) != from.end()) board.set(i, to);
  }
}
}  // namespace

void メイン::key_down(int key, int mask) {
  const bool ran = run_key(key, mask);
  // A key may end the program, as Escape does through 終了, and after that nothing more is touched.
  if (ended) return;
  // In debug mode the fall keeps its starting speed.
  if (debug_mode && ran) {
    fall_suppression = 1000;
    apply_fall_suppression();
  }
}

bool メイン::run_key(int key, int mask) {
  const bool falls = 落下タイマー.running();
  // The debug chord works only during a fall. Otherwise it is refused, so key_down leaves the
  // speed alone.
  if (key == vk::debug_key && mask == vk::debug_mask) {
    if (!falls) return false;
    toggle_debug_mode();
    return true;
  }
  if (key >= vk::keypad_0 && key <= vk::keypad_9) {
    const std::optional<int> stage = keypad_stage(key - vk::keypad_0, mask);
    // A keypad key counts only when it maps to a stage, quota mode is on and the jump succeeds.
    return stage && quota_mode && ステージ選択(*stage);
  }
  // F10 and F11 fall in this range; convert accepts them without doing anything.
  if (key >= vk::f4 && key <= vk::f12) return convert(key);
  switch (key) {
    case vk::enter:
      if (!falls) return false;
      hard_drop();
      return true;
    case vk::pause:
    case vk::p:
      toggle_pause();
      return true;
    case vk::escape:
      終了();
      return true;
    case vk::left:
    case vk::right:
      if (!falls) return false;
      key == vk::left ? 左() : 右();
      return true;
    case vk::down:
      if (!falls) return false;
      得点追加(1);
      下();
      return true;
    case vk::q:
      if (falls) ゲームオーバー();
      return true;
    // Any other key counts as run, even when nothing happens. Outside debug mode a letter is
    // ignored.
    default:
      // Its colour stays until the atom lands.
      if (std::string_view atom = letter_symbol(key); !atom.empty() && debug_mode && falls)
        board.Label1[falling_atom].text = atom;
      return true;
  }
}

bool メイン::convert(int key) {
  if (key == vk::f10 || key == vk::f11) return true;  // no action, nothing to refuse
  if (!落下タイマー.running()) return false;
  switch (key) {
    case vk::f4:
      if (quota_mode) return false;
      // Energy is squared into points: 30 energy gives 900.
      得点追加(std::int64_t(energy) * energy);
      set_energy(0);
      発生物質表示.text = "エネルギーが得点に！！";
      return true;
    case vk::f5:
    case vk::f6:
    case vk::f7:
      // The threshold is 100 but the cost is 50, so a use at exactly 100 leaves 50.
      if (energy < 100) return false;
      if (key == vk::f5) sweep(board, {diamond, graphite, "C"}, "N", false);
      if (key == vk::f6) sweep(board, {"N"}, "O", false);
      if (key == vk::f7) sweep(board, {"S"}, "Cl", false);
      set_energy(std::int64_t(energy) - 50);
      発生物質表示.text = key == vk::f5   ? "炭素原子の崩壊！！"
                          : key == vk::f6 ? "窒素原子の崩壊！！"
                                          : "硫黄原子の崩壊！！";
      return true;
    case vk::f8:
      if (energy < 300) return false;
      // Because the carbon sweep runs first, a carbon on the board becomes N and then O in the
      // next sweep.
      sweep(board, {diamond, graphite, "C"}, "N", false);
      // The waiting pieces too: a waiting N becomes O, a waiting C stays.
      sweep(board, {"N"}, "O", true);
      set_energy(std::int64_t(energy) - 150);
      発生物質表示.text = "炭素、窒素原子の崩壊！！";
      return true;
    case vk::f9:
      if (energy < 1) return false;
      set_energy(std::int64_t(energy) - 1);
      // Each use adds 10 to fall_suppression, capped at 3000 as in hard_drop.
      fall_suppression = std::int16_t(std::min(fall_suppression + 10, 3000));
      apply_fall_suppression();
      発生物質表示.text = "落下抑制度回復！！";
      return true;
    case vk::f12:
      if (energy < 10) return false;
      sweep(board, {diamond, graphite}, "C", false);
      set_energy(std::int64_t(energy) - 5);
      発生物質表示.text = "ダイヤモンドが炭素に！！";
      return true;
    default:
      return true;
  }
}

void メイン::toggle_pause() {
  // Pausing needs a running fall and resuming needs the paused flag. A press while the board
  // resolves does neither.
  if (落下タイマー.running() && !paused) {
    発生物質表示.text = pause_message;
    落下タイマー.stop();
    カウントタイマー.stop();
    paused = true;
    falling_active = false;
  } else if (paused) {
    発生物質表示.text.clear();
    paused = false;
    落下タイマー.start();
    カウントタイマー.start();
    falling_active = true;
  }
}

void メイン::toggle_debug_mode() {
  debug_mode = !debug_mode;
  board.Label1[second_next_atom].visible = !debug_mode;
  // Energy is set to 10000 whether debug mode is being turned on or off.
  set_energy(10000);
  得点追加(500000);
}

}  // namespace pirukan
