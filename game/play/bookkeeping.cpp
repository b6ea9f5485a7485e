// Booking a found molecule: カウント once, then 消滅 for each of its cells.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/rounding.h"
#include "game/play/play.h"

namespace pirukan {
namespace {
// Points per atom before the chain and speed factors.
int atom_value(int number) {
  switch (number) {
    case 1: return 20;   // H
    case 2: return 50;   // C
    case 3: return 10;   // O
    case 4: return 30;   // N
    case 5: return 200;  // S
    case 6: return 100;  // Cl
    case 7: return 15;   // F
    default: return 0;
  }
}

std::int16_t clamp16(long v) { return std::int16_t(std::clamp<long>(v, -32768, 32767)); }

// The warnings after a fluorocarbon, by how many the game has made; the
// ozone-destroying numbers 12 and 13 get their own texts on three rows.
std::string fluorocarbon_text(int count, bool ozone_killer) {
  switch (count) {
    case 1:
      return ozone_killer ? "そのフロンガスはオゾン層を破壊するよ。"
                          : "フロンガスは地球温暖化を起こし、地球環境を破壊するよ。";
    case 2: return "だから壊すんだってば。";
    case 3: return ozone_killer ? "南極にオゾンホールが開くよ。" : "北極、南極の氷が温暖化で溶けていくよ。";
    case 4: return "南極の生物が絶滅するよ。";
    case 5: return "あーあ、地球環境どんどん破壊していくよ。";
    case 6: return "地球の敵！！";
    case 7: return "地球の鬼！！";
    case 8: return "地球の悪魔！！";
    case 9:
      return ozone_killer ? "そのフロンガスの放出は犯罪だぞ！！"
                          : "規制がかからないフロンでも温暖化を起こすんだよ。";
    default: return "もう知らない。";
  }
}
}  // namespace

std::string Play::kind_message(int kind) const {
  switch (kind) {
    case kind::水: return "水蒸気発生！！";
    case kind::クロラミン類: return molecule_subname + "発生！！";
    case kind::クロロメタン類: return molecule_subname + "クロロメタン発生！！";
    case kind::フロンガス類: return "フロン " + molecule_subname + " 発生！！";
    case kind::水素核融合: return "水素核融合！！";
    case kind::フラーレン: return "フラーレン発生？！";
    default: return options_->names[std::size_t(kind)] + "発生！！";
  }
}

void Play::カウント(int kind, std::int32_t bonus, std::int16_t drop, int cells) {
  std::int16_t& count = molecule_counts[kind];
  if (count < 32767) ++count;
  if (shows()) show(Display::message, kind_message(kind));
  if (kind == kind::フロンガス類 && shows()) fluorocarbon_warning();
  if (kind == kind::水素核融合) energy_rule(rounded(100.0 * chain_count * chain_count));
  if (kind == kind::フラーレン) {
    ask("ホントは60個だけど、おまけします。");
    energy_rule(100);
  }
  pending_bonus = bonus;
  fall_suppression = clamp16(long(fall_suppression) - drop);  // clamped by 消滅
  vanish_target = std::int16_t(cells);
  if (goal_type == GoalType::molecule && kind == goal_target) 指令達成();
}

void Play::fluorocarbon_warning() {
  const int number = std::atoi(molecule_subname.c_str());
  ask(fluorocarbon_text(molecule_counts[kind::フロンガス類], number == 12 || number == 13));
}

void Play::energy_rule(std::int64_t gain) {
  set_energy(std::int64_t(energy) + gain);
  if (energy > 10000) {
    得点追加(std::int64_t(energy) * energy);
    set_energy(0);
    show(Display::message, "エネルギーが得点に！！");
  }
}

void Play::消滅(int x, int y) {
  struct Step {
    int dx, dy;
    bool on;
  };
  const std::array<Step, 4> sides{{{-1, 0, x != 1}, {1, 0, x != 5}, {0, -1, y != 1}, {0, 1, y != 8}}};
  // All graphite first, then the diamonds, so one call never makes a
  // diamond into carbon.
  for (const Step& s : sides)
    if (s.on && board.code(cell_index(x + s.dx, y + s.dy)) == graphite_code)
      board.set(cell_index(x + s.dx, y + s.dy), PieceCode(atom::C));
  for (const Step& s : sides)
    if (s.on && board.code(cell_index(x + s.dx, y + s.dy)) == diamond_code)
      board.set(cell_index(x + s.dx, y + s.dy), graphite_code);

  fall_suppression = std::int16_t(std::clamp<long>(long(fall_suppression) - 10L * chain_count, 1, 3000));
  if (max_chain < chain_count) max_chain = std::uint8_t(std::min<int>(chain_count, 255));

  const double factor = std::pow(3001.0 - fall_suppression, 0.1);
  得点追加(rounded(chain_count * factor * atom_value(board.数字取得(x, y))));
  refresh_pool();
  apply_fall_suppression();
  molecule_found = true;

  ++vanish_registered;
  vanish_list[vanish_registered] = std::int16_t(cell_index(x, y));
  if (vanish_registered == vanish_target) {
    vanish_registered = 0;
    clocks_.frame = true;
    得点追加(rounded(double(pending_bonus) * chain_count * chain_count));
    pending_bonus = 0;
  }
}

void Play::refresh_pool() {
  // Level 0 is the start's pool; only a level reached replaces the pool.
  if (const int level = pool_level(score, time_match); level > 0) {
    const AtomPool& pool = atom_table_->pool(options_->fluorine, level);
    for (int i = 0; i < pool_size; ++i) atom_pool[i] = board.code_of(pool[i]);
  }
  if (score >= 10000 && score % 10000 == 0) atom_pool.fill(PieceCode(atom::O));
}

}  // namespace pirukan
