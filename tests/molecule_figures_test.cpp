// The help's molecule figures come from the searches: every kind has at
// least one, each of them forms its kind on a real board, and the shapes the
// help once told wrongly are shown as the searches take them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "molecules/catalogue.h"
#include "molecules/molecule_figures.h"
#include "molecules/search.h"

namespace pirukan {
namespace {

// A figure drawn as rows from the top, "/" between rows, cells between
// spaces, "." for an empty cell.
Figure figure(const std::string& picture) {
  std::vector<std::vector<std::string>> grid;
  std::istringstream rows_in(picture);
  for (std::string row; std::getline(rows_in, row, '/');) {
    grid.emplace_back();
    std::istringstream cells(row);
    for (std::string cell; cells >> cell;) grid.back().push_back(cell);
  }
  std::vector<FigureCell> cells;
  for (std::size_t r = 0; r < grid.size(); ++r)
    for (std::size_t x = 0; x < grid[r].size(); ++x)
      if (const int n = 原子数字変換(grid[r][x]))
        cells.push_back({int(x), int(grid.size() - 1 - r), PieceCode(n)});
  return turned(Figure{0, 0, cells}, 0);
}

bool among_figures(int kind, const Figure& f) {
  const std::vector<Figure> all = molecule_figures(kind);
  return std::find(all.begin(), all.end(), f) != all.end();
}

TEST(MoleculeFigures, EveryKindHasFiguresThatARealBoardTakesAsIt) {
  for (int kind = 0; kind < molecule_kind_count; ++kind) {
    SCOPED_TRACE(molecule_catalogue[kind].initial_name);
    const std::vector<Figure> figures = molecule_figures(kind);
    ASSERT_FALSE(figures.empty());
    for (const Figure& f : figures) {
      // At the top right, not at the corner where the figures were tried.
      const int dx = columns - f.width, dy = rows - f.height;
      std::array<PieceCode, cell_count> codes{};
      std::vector<int> placed;
      for (const FigureCell& c : f.cells) {
        placed.push_back(cell_index(c.x + 1 + dx, c.y + 1 + dy));
        codes[std::size_t(placed.back())] = c.atom;
      }
      const std::optional<Found> found = 分子検索(AtomGrid(codes.data()), KindSwitches::all());
      ASSERT_TRUE(found);
      EXPECT_EQ(found->kind, kind);
      std::vector<int> taken;
      for (Cell c : found->cells) taken.push_back(cell_index(c.x, c.y));
      std::sort(placed.begin(), placed.end());
      std::sort(taken.begin(), taken.end());
      EXPECT_EQ(taken, placed);
    }
  }
}

TEST(MoleculeFigures, ShowOnlyTheShapesTheSearchesTake) {
  struct Case {
    int kind;
    const char* picture;
    bool shown;
  };
  const Case cases[] = {
      // Hydrogen cyanide: around the N in any way, or straight through the C.
      {kind::シアン化水素, "H N/. C", true},
      {kind::シアン化水素, "H C N", true},
      {kind::シアン化水素, "N/C/H", true},
      {kind::シアン化水素, "H ./C N", false},  // the C at the corner
      // Fusion: a square or a T of four H; a row or an L is pairs.
      {kind::水素核融合, "H H/H H", true},
      {kind::水素核融合, "H H H/. H .", true},
      {kind::水素核融合, "H H H H", false},
      {kind::水素核融合, "H ./H ./H H", false},
      // Sulfuric acid: two H on the lower O, not on the upper (water first).
      {kind::硫酸, ". O ./O S O/H O H", true},
      {kind::硫酸, "H O H/O S O/. O .", false},
      // Acetic acid lies across the beaker only.
      {kind::酢酸, ". H O . ./H C C O H/. H . . .", true},
      {kind::酢酸, ". H ./H C H/. C O/. O ./. H .", false},
      // A partial set of atoms is not the molecule.
      {kind::メタン, ". H ./H C H/. H .", true},
      {kind::メタン, ". H ./H C H", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(among_figures(c.kind, figure(c.picture)), c.shown);
  }
}

TEST(MoleculeFigures, TheGalleryTurnsFiguresOnlyWhereEveryTurnForms) {
  const Gallery cyanide = molecule_gallery(kind::シアン化水素);
  EXPECT_TRUE(cyanide.turns_alike);
  EXPECT_EQ(cyanide.accepted, 16);  // 12 around the N, 4 straight through the C
  EXPECT_EQ(cyanide.shown.size(), 3u);
  const Gallery acetic = molecule_gallery(kind::酢酸);
  EXPECT_FALSE(acetic.turns_alike);
  EXPECT_EQ(acetic.shown.size(), 4u);  // mirrored, the double O above or below
  // The variable kinds show every choice of atoms: CH3Cl to CCl4.
  EXPECT_EQ(molecule_gallery(kind::クロロメタン類).shown.size(), 5u);
}

}  // namespace
}  // namespace pirukan
