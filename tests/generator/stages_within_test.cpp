// Stages found inside a walk, and a candidate lengthened by a move, on the
// shipped course's longer stages: what the walk says of a position is what
// the solver's own rating of the stage made from it says.
#include <gtest/gtest.h>

#include <filesystem>

#include "generator/sources.h"
#include "generator/stages_within.h"
#include "solver/rating.h"
#include "solver/search.h"

namespace pirukan::generator {
namespace {

const std::filesystem::path course = std::filesystem::path(PIRUKAN_SOURCE_DIR) / "データ";
// Stages of seven and eight pieces, with chains, clears and molecules.
constexpr int first_long_stage = 26, last_long_stage = 32;

StageRecord course_stage(int n) { return read_stage_file(stage_file_path(course, n), most_falling_for_editor); }

solve::StageRating rating_of(const Sketch& s) {
  const StageRecord r = record_of(s);
  solve::StagePlay play(r, std::nullopt);
  return solve::rate(play, r.falling_count(), solve::Limits{});
}

TEST(StagesWithin, RateOnTheirOwnAsTheWalkSaid) {
  int found = 0;
  for (int n = first_long_stage; n <= last_long_stage; ++n) {
    const StageRecord record = course_stage(n);
    solve::StagePlay play(record, std::nullopt);
    const solve::StageGraph g = solve::Solver(play, record.falling_count(), solve::Limits{}).walk();
    ASSERT_FALSE(g.cut_short) << "stage " << n;
    // Each band on its own, so that a stage built a move off (a piece of
    // the list lost or doubled, the board of another position) shows.
    for (int moves = 2; moves <= 7; ++moves) {
      Filters f;
      f.moves = {moves, moves};
      f.max_first = 1;
      f.max_random = 0.05;
      for (const Sketch& s : stages_within(play, g, sketch_of(record), f, 3)) {
        ++found;
        const solve::StageRating r = rating_of(s);
        EXPECT_EQ(r.verdict, solve::Verdict::solved) << "stage " << n;
        EXPECT_TRUE(passes(r, f)) << "stage " << n << ", " << moves << " moves: rated " << r.least_moves << " moves, "
                                  << r.winning_first_moves << " winning first, chance " << r.random_win;
      }
    }
  }
  EXPECT_GT(found, 10) << "too few stages within to show anything";
}

TEST(OneMoreTaken, PutsATopAtomBeforeTheListAndAddsAtMostAMove) {
  Rng rng(7);
  int lengthened = 0;
  for (int n = first_long_stage; n <= last_long_stage; ++n) {
    const Sketch s = sketch_of(course_stage(n));
    const std::optional<Sketch> longer = one_more_taken(s, rng);
    if (!longer) continue;
    ++lengthened;
    ASSERT_EQ(longer->falling.size(), s.falling.size() + 1);
    EXPECT_TRUE(std::equal(s.falling.begin(), s.falling.end(), longer->falling.begin() + 1)) << "stage " << n;
    EXPECT_NE(longer->falling.front(), diamond_code);
    const int least = rating_of(s).least_moves;
    const solve::StageRating r = rating_of(*longer);
    ASSERT_EQ(r.verdict, solve::Verdict::solved) << "stage " << n;
    EXPECT_LE(r.least_moves, least + 1) << "stage " << n;
    EXPECT_FALSE(r.start_holds_molecule) << "stage " << n;
  }
  EXPECT_GT(lengthened, 3);
}

}  // namespace
}  // namespace pirukan::generator
