#include "moves.h"

#include <algorithm>
#include <array>

#include "molecules/catalogue.h"
#include "platform/key_codes.h"

namespace pirukan::solve {
namespace {
constexpr std::array<int, 5> conversion_keys{vk::f5, vk::f6, vk::f7, vk::f8, vk::f12};
// Eight keys are more than any useful sequence (each key is useful once
// unless an earlier one makes its atom anew).
constexpr int most_keys = 8;

std::uint32_t with_key(std::uint32_t move, int keys, int key) {
  const auto code = std::uint32_t(std::find(conversion_keys.begin(), conversion_keys.end(), key) -
                                  conversion_keys.begin() + 1);
  return move | code << (3 + 3 * keys);
}
}  // namespace

Move move_of(std::uint32_t packed) {
  Move m;
  m.column = int(packed & 7);
  for (int k = 0; k < most_keys; ++k)
    if (const std::uint32_t code = packed >> (3 + 3 * k) & 7) m.keys.push_back(conversion_keys[code - 1]);
  return m;
}

Moves::Moves(const StagePlay& play)
    : codec_(play.start()),
      kernel_(play.start().options().kinds, play.start().state().goal_type, play.start().state().goal_target),
      start_(kernel_state(play.start().state())) {
  const PlayState& p = play.start().state();
  if (p.goal_type != GoalType::molecule || p.goal_target > last_molecule_kind) return;
  goal_off_ = !play.start().options().kinds.enabled(p.goal_target);
  // The conversion keys make N, O, Cl and C, and a vanishing makes C of
  // graphite; nothing makes H, S or F.
  for (PieceCode atom : atoms_of_kind(p.goal_target))
    if (atom == atom::H || atom == atom::S || atom == atom::F) ++needed_[atom];
}

bool Moves::hopeless(const Position& p) const {
  if (goal_off_) return true;
  std::array<int, atom_count + 1> held{};
  auto count = [&](int code) {
    if (code <= atom_count) ++held[code];
  };
  for (int slot = 0; slot < label_count; ++slot) count(p.symbol(slot));
  // The list's pieces that have not yet gone into the queue.
  for (int i = p.falling_next(); i < std::min(p.falling_count() - 3, pool_size); ++i) count(p.symbol(label_count + i));
  for (int atom : {atom::H, atom::S, atom::F})
    if (held[atom] < needed_[atom]) return true;
  return false;
}

const std::vector<Moves::Converted>& Moves::conversions(const Position& p, bool settled) {
  KernelState here = codec_.unpack(p);
  if (settled) here.changed = 0;
  std::vector<Converted>& found = converted_;
  found.assign(1, {here, AtomGrid(here.labels.data()), p, 0, 0});
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i].keys == most_keys) continue;
    for (int key : conversion_keys) {
      KernelState after = found[i].state;
      if (!kernel_.convert(after, key)) continue;  // refused: nothing changed
      const Position packed = codec_.pack(after);
      // A key that changes no atom only spends energy.
      const bool changed = !packed.same_pieces(found[i].position);
      if (changed && std::none_of(found.begin(), found.end(),
                                  [&](const Converted& c) { return c.position == packed; }))
        found.push_back({after, AtomGrid(after.labels.data()), packed, with_key(found[i].move, found[i].keys, key),
                         found[i].keys + 1});
    }
  }
  return found;
}

}  // namespace pirukan::solve
