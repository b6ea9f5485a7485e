#include "stages_within.h"

#include "solver/graph_figures.h"

namespace pirukan::generator {
namespace {
// A position is the start of a stage only while what it holds is what a
// stage file sets up: no energy yet, the goal armed as at a start, and the
// list not used up, so that the rest of it still lies in the pool as a
// stage's list is laid out there.
bool starts_a_stage(const solve::KernelState& s, const solve::KernelState& start) {
  return s.energy == start.energy && s.goal_armed == start.goal_armed && s.falling_count == start.falling_count;
}

Sketch stage_at(const solve::KernelState& s, const Sketch& from) {
  Sketch k;
  k.goal = from.goal;
  k.source = from.source + "+moves in";
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y < s.free_row[x]; ++y) k.stacks[x - 1].push_back(s.labels[cell_index(x, y)]);
  k.falling = {s.labels[falling_atom], s.labels[next_atom], s.labels[second_next_atom]};
  for (int i = s.falling_next; i < int(s.falling_count) - 3; ++i) k.falling.push_back(s.pool[i]);
  return k;
}
}  // namespace

std::vector<Sketch> stages_within(const solve::StagePlay& play, const solve::StageGraph& g, const Sketch& from,
                                  const Filters& filters, std::size_t most) {
  std::vector<Sketch> found;
  if (g.cut_short || g.size() < 2) return found;
  const std::vector<int> to_goal = solve::moves_to_goal(g, false);
  const std::vector<double> chance = solve::random_wins(g, true);
  const solve::PositionCodec codec(play.start());
  const solve::KernelState start = codec.unpack(g.positions[0]);
  for (std::uint32_t i = 1; i < g.size() && found.size() < most; ++i) {
    if (to_goal[i] < filters.moves.least || to_goal[i] > filters.moves.most || chance[i] > filters.max_random) continue;
    if (solve::count_moves(g, i, to_goal).winning > filters.max_first) continue;
    const solve::KernelState s = codec.unpack(g.positions[i]);
    if (starts_a_stage(s, start)) found.push_back(stage_at(s, from));
  }
  return found;
}

}  // namespace pirukan::generator
