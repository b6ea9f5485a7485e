#include "stage_kernel.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "molecules/catalogue.h"
#include "platform/key_codes.h"

namespace pirukan::solve {
namespace {

std::int32_t saturated(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

// The energy a hydrogen fusion or a fullerene brings: past 10,000 it turns
// into points, which quota mode does not keep.
void gain_energy(KernelState& s, std::int64_t gain) {
  s.energy = saturated(std::int64_t(s.energy) + gain);
  if (s.energy > 10000) s.energy = 0;
}

// Turns every piece of `from` into `to` on the board and in the falling
// piece, and in the waiting pieces only when asked.
void sweep(KernelState& s, std::initializer_list<PieceCode> from, PieceCode to, bool waiting_pieces_too) {
  for (int i = 0; i < label_count; ++i) {
    if ((i == next_atom || i == second_next_atom) && !waiting_pieces_too) continue;
    if (std::find(from.begin(), from.end(), s.labels[i]) == from.end()) continue;
    s.labels[i] = to;
    if (i < cell_count) s.changed |= CellMask(1) << i;
  }
}

// A cell of the board changed, and the grid with it.
void set_cell(KernelState& s, AtomGrid& grid, int x, int y, PieceCode c) {
  s.labels[cell_index(x, y)] = c;
  grid.set(x, y, number_of(c));
  s.changed |= cell_bit(x, y);
}

PieceCode next_stage_piece(KernelState& s) {
  const PieceCode piece = s.pool[s.falling_next];
  ++s.falling_next;
  // Signed: a list of fewer than three pieces is used up at once.
  if (int(s.falling_next) >= int(s.falling_count) - 3) {
    s.pool.fill(diamond_code);
    s.falling_count = 23;
    s.falling_next = 0;
  }
  return piece;
}

}  // namespace

KernelState kernel_state(const PlayState& p) {
  KernelState s;
  for (int i = 0; i < label_count; ++i) s.labels[i] = p.board.code(i);
  for (int x = 1; x <= columns; ++x) s.free_row[x] = std::int8_t(p.next_free_row[x]);
  s.pool = p.atom_pool;
  s.falling_count = p.falling_count;
  s.falling_next = p.falling_next;
  s.goal_armed = p.goal_armed;
  s.energy = p.energy;
  return s;
}

void put(const KernelState& s, PlayState& p) {
  for (int i = 0; i < label_count; ++i) p.board.set(i, s.labels[i]);
  for (int x = 1; x <= columns; ++x) p.next_free_row[x] = s.free_row[x];
  p.atom_pool = s.pool;
  p.falling_count = s.falling_count;
  p.falling_next = s.falling_next;
  p.goal_armed = s.goal_armed;
  p.energy = s.energy;
}

bool StageKernel::convert(KernelState& s, int key) const {
  const PieceCode C = atom::C, N = atom::N, O = atom::O, S = atom::S, Cl = atom::Cl;
  switch (key) {
    case vk::f5:
    case vk::f6:
    case vk::f7:
      if (s.energy < 100) return false;
      if (key == vk::f5) sweep(s, {diamond_code, graphite_code, C}, N, false);
      if (key == vk::f6) sweep(s, {N}, O, false);
      if (key == vk::f7) sweep(s, {S}, Cl, false);
      s.energy -= 50;
      return true;
    case vk::f8:
      if (s.energy < 300) return false;
      sweep(s, {diamond_code, graphite_code, C}, N, false);
      // The waiting pieces too: a waiting N becomes O, a waiting C stays.
      sweep(s, {N}, O, true);
      s.energy -= 150;
      return true;
    case vk::f12:
      if (s.energy < 10) return false;
      sweep(s, {diamond_code, graphite_code}, C, false);
      s.energy -= 5;
      return true;
    default:
      return false;
  }
}

Landing StageKernel::drop(KernelState& s, AtomGrid& grid, int x) const {
  // The piece is released over column 3 at the top row: it passes beside
  // every column that is not full.
  for (int c = release_column; c != x;) {
    c += x > c ? 1 : -1;
    if (s.free_row[c] > rows) return Landing::unreachable;
  }
  s.goal_armed = true;
  const int y = s.free_row[x];
  set_cell(s, grid, x, y, s.labels[falling_atom]);
  s.labels[falling_atom] = s.labels[next_atom];
  s.labels[next_atom] = s.labels[second_next_atom];
  s.labels[second_next_atom] = next_stage_piece(s);
  ++s.free_row[x];
  return resolve(s, grid);
}

Landing StageKernel::resolve(KernelState& s, AtomGrid& grid) const {
  // Only a vanishing leaves holes, in its own columns; a board that is not
  // known to have settled may hold some anywhere.
  unsigned hole_columns = s.changed == every_cell ? ~0u : 0u;
  for (int chain = 1;; ++chain) {
    if (hole_columns && compact(s, grid, hole_columns)) return Landing::cleared;
    const std::optional<Found> found = 分子検索(grid, kinds_, s.changed);
    if (!found) {
      s.changed = 0;
      if (s.free_row[release_column] == rows + 1) return Landing::over;
      if (goal_ == GoalType::chain && target_ < chain) return Landing::cleared;
      return Landing::settled;
    }
    if (found->kind == kind::水素核融合) gain_energy(s, std::int64_t(100) * chain * chain);
    if (found->kind == kind::フラーレン) gain_energy(s, 100);
    if (goal_ == GoalType::molecule && found->kind == target_) return Landing::cleared;
    vanish(s, grid, *found);
    if (chain >= 5) s.energy = saturated(std::int64_t(s.energy) + (chain >= 15 ? 20 : chain >= 10 ? 10 : 5));
    for (const Cell& c : found->cells) {
      set_cell(s, grid, c.x, c.y, no_piece);
      hole_columns |= 1u << c.x;
    }
  }
}

void StageKernel::vanish(KernelState& s, AtomGrid& grid, const Found& f) const {
  // Beside each vanishing cell, graphite becomes carbon and then diamonds
  // graphite, so one cell never makes a diamond into carbon; a piece beside
  // two cells changes twice.
  for (const Cell& c : f.cells) {
    const std::array<Cell, 4> sides{{{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}}};
    for (PieceCode from : {graphite_code, diamond_code})
      for (const Cell& side : sides) {
        if (!on_board(side.x, side.y)) continue;
        if (s.labels[cell_index(side.x, side.y)] != from) continue;
        set_cell(s, grid, side.x, side.y, from == graphite_code ? PieceCode(atom::C) : graphite_code);
      }
  }
}

bool StageKernel::compact(KernelState& s, AtomGrid& grid, unsigned& hole_columns) const {
  // The holes are filled from the lowest in the leftmost column that has
  // one, the board checked for emptiness after each.
  for (int x = 1; x <= columns; ++x) {
    if (!(hole_columns >> x & 1)) continue;
    for (int y = 1; y < s.free_row[x]; ++y) {
      if (s.labels[cell_index(x, y)] != no_piece) continue;
      for (int k = y; k < rows; ++k) set_cell(s, grid, x, k, s.labels[cell_index(x, k + 1)]);
      set_cell(s, grid, x, rows, no_piece);
      --s.free_row[x];
      --y;  // the cell that came down may be empty too
      if (goal_ != GoalType::clear) continue;
      bool empty = true;
      for (int c = 1; c <= columns; ++c) empty = empty && s.free_row[c] == 1;
      if (empty) return true;
    }
    hole_columns &= ~(1u << x);
  }
  return false;
}

}  // namespace pirukan::solve
