// The seven board searches, each on small board pictures: which molecule a
// search takes first, and its cells in the order they vanish.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/board_picture.h"
#include "molecules/catalogue.h"
#include "molecules/search.h"

namespace pirukan {

// Prints a cell as (x,y) when gtest reports a failed comparison, such as two vanishing orders in
// expect_found that differ. x counts columns from the left and y counts rows from the bottom: in
// the Square case below, the H pair in the fifth picture row from the top sits at y = 4.
static void PrintTo(const Cell& c, std::ostream* os) {
  *os << '(' << c.x << ',' << c.y << ')';
}

namespace {

using testing::board_of;
using testing::Picture;

// Builds the switches for one case: every kind on, then each kind in off turned off, then the
// stable preset chosen or not. An empty off with stable false gives the same switches as all_on.
KindSwitches switches(const std::set<int>& off, bool stable) {
  KindSwitches k = KindSwitches::all();
  for (int kind : off) k.enable(kind, false);
  k.choose_stable_set(stable);
  return k;
}

// Every kind enabled and no preset, shared by the tests that call a search directly rather than
// through a Case.
const KindSwitches all_on = KindSwitches::all();

// Marks "no molecule" in Case::kind and in expect_found. Kind indices count up from 0, so -1 names
// none of them.
constexpr int nothing = -1;

// One board picture and what a search must make of it. Cases are written positionally (name,
// board, kind, cells, subname) or with designated initialisers, which C++ requires in declaration
// order, so the members must keep this order. A case giving only a name and a board expects
// nothing to be found.
struct Case {
  std::string_view name;
  Picture board;
  int kind = nothing;
  std::vector<Cell> cells = {};  // in vanishing order
  std::string subname = {};
  std::set<int> off = {};        // disabled kinds
  bool stable = false;           // the preset "安定するもの" is chosen
  // Left null in the literals; with() fills it in for a whole list.
  Search search = nullptr;
};

// Lets gtest print a parameter as its name instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Takes the list by value, stamps each case with the search under test and returns the copy. One
// list per search can then be written without repeating the search in every case.
std::vector<Case> with(Search search, std::vector<Case> cases) {
  for (Case& c : cases) c.search = search;
  return cases;
}

// Checks one search result. With kind == nothing it expects no molecule; otherwise kind, subname,
// vanishing order and cell count must all match. The subname defaults to empty for kinds that have
// none.
void expect_found(const std::optional<Found>& found, int kind,
                  const std::vector<Cell>& cells,
                  const std::string& subname = {}) {
  if (kind == nothing) {
    // gtest builds the streamed message only when the check fails, that is only when found holds a
    // value, so found->kind is read only then.
    EXPECT_FALSE(found) << "found kind " << found->kind;
    return;
  }
  // On failure ASSERT_TRUE returns from this helper alone, so the comparisons below never read an
  // empty result.
  ASSERT_TRUE(found) << "expected kind " << kind;
  EXPECT_EQ(found->kind, kind);
  EXPECT_EQ(found->subname, subname);
  EXPECT_EQ(found->cells, cells);
  // Ties each result to the catalogue: the search must take exactly as many cells as the catalogue
  // gives for the kind, for example 8 for acetic acid. This holds even where a case's expected
  // list is itself off by one.
  EXPECT_EQ(found->cells.size(), molecule_catalogue[found->kind].cells);
}

// Parameterised fixture; each INSTANTIATE_TEST_SUITE_P below runs the one test over a list of
// cases.
class SearchFinds : public ::testing::TestWithParam<Case> {};

// Runs the case's search over the whole board, passing every_cell as the set of cells to look
// near, and checks the first molecule it takes.
TEST_P(SearchFinds, FirstMoleculeWithItsCellsInVanishingOrder) {
  const Case& c = GetParam();
  expect_found(c.search(board_of(c.board), switches(c.off, c.stable), every_cell), c.kind,
               c.cells, c.subname);
}

// Names each instantiated test after its case. gtest requires these names to be unique within one
// instantiation and made of letters, digits and underscores, so a name like BottomRowDoesNotWrap
// may recur only under different prefixes.
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.name);
}

// Eight rows of five carbons, filling the board. It serves the fullerene case here, and the Pass
// case where the fullerene kind is turned off.
constexpr Picture full_carbon{
    "C C C C C", "C C C C C", "C C C C C", "C C C C C",
    "C C C C C", "C C C C C", "C C C C C", "C C C C C",
};

// Builds the expected order: rows from the top (y = rows) down to 1, each read left to right. The
// first two cells are (1, rows) and (2, rows), and the last is (columns, 1).
TEST(FullereneSearch, WholeBoardOfCarbonVanishesRowByRowFromTheTop) {
  std::vector<Cell> cells;
  for (int y = rows; y >= 1; --y)
    for (int x = 1; x <= columns; ++x) cells.push_back({x, y});
  // Called without a cell mask, as are the other direct calls below.
  expect_found(フラーレン検索(board_of(full_carbon), all_on), kind::フラーレン,
               cells);
}

// ---------------------------------------------------------------- 水素核融合

const std::vector<Case> fusion_cases = with(水素核融合検索, {
    {"Square",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". . H H .",
      ". . H H .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     39, {{3, 4}, {4, 4}, {3, 5}, {4, 5}}},
    {"HigherSquareFirst",
     {". . . . .",
      ". . . H H",
      ". . . H H",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      "H H . . .",
      "H H . . ."},
     39, {{4, 6}, {5, 6}, {4, 7}, {5, 7}}},
    {"LeftSquareFirstInARow",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      "H H . H H",
      "H H . H H",
      ". . . . .",
      ". . . . ."},
     39, {{1, 3}, {2, 3}, {1, 4}, {2, 4}}},
    {"SquareLowBeatsStarHigh",
     {". H H H .",
      ". . H . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      "H H . . .",
      "H H . . ."},
     39, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
    // The centre and its left, right and lower neighbours; the H above stays.
    {"PlusTakesLeftRightBelow",
     {". . . . .",
      ". . . . .",
      ". . H . .",
      ". H H H .",
      ". . H . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     39, {{3, 5}, {2, 5}, {4, 5}, {3, 4}}},
    {"TeeCollectsLeftRightAbove",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . H . .",
      ". H H H ."},
     39, {{3, 1}, {2, 1}, {4, 1}, {3, 2}}},
    {"SidewaysTeeCollectsRightBelowAbove",
     {". . . . .",
      ". . . . .",
      ". H . . .",
      ". H H . .",
      ". H . . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     39, {{2, 5}, {3, 5}, {2, 4}, {2, 6}}},
    {"RowOfFourIsNoFusion",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", "H H H H ."}},
    {"LIsNoFusion",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", "H . . . .", "H . . . .", "H H . . ."}},
    {.name = "Disabled",
     .board = {". . . . .", ". . . . .", ". . . . .", ". . . . .",
               ". . . . .", ". . . . .", "H H . . .", "H H . . ."},
     .off = {39}},
});
// Hydrogen fusion, kind 39. Squares are tried before any T over the whole board, higher squares
// before lower ones, and the left square first within a row. A square's cells vanish lower left,
// lower right, upper left, upper right. For a T or a plus the centre goes first, then three
// neighbours in the order left, right, below, above. So the plus takes (2,5), (4,5) and (3,4) and
// leaves the H above, while the T at the bottom edge, lacking a cell below, takes the one above.
INSTANTIATE_TEST_SUITE_P(HydrogenFusion, SearchFinds,
                         ::testing::ValuesIn(fusion_cases), case_name);

// ---------------------------------------------------------------- 酢酸

const std::vector<Case> acetic_cases = with(酢酸検索, {
    {"MethylLeftCarbonylAbove",
     {". . . . .",
      ". . . . .",
      ". H O . .",
      "H C C O H",
      ". H . . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     38, {{1, 5}, {2, 5}, {2, 6}, {2, 4}, {3, 5}, {4, 5}, {5, 5}, {3, 6}}},
    {"MethylRightCarbonylBelow",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . H .",
      "H O C C H",
      ". . O H .",
      ". . . . ."},
     38, {{5, 3}, {4, 3}, {4, 4}, {4, 2}, {3, 3}, {2, 3}, {1, 3}, {3, 2}}},
    {"CarbonylAboveWinsOverBelow",
     {". . . . .",
      ". . . . .",
      ". H O . .",
      "H C C O H",
      ". H O . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     38, {{1, 5}, {2, 5}, {2, 6}, {2, 4}, {3, 5}, {4, 5}, {5, 5}, {3, 6}}},
    {"NoCarbonylNoAcid",
     {". . . . .", ". . . . .", ". H . . .", "H C C O H",
      ". H . . .", ". . . . .", ". . . . .", ". . . . ."}},
    {"LowestRowFirst",
     {". . . . .",
      ". H O . .",
      "H C C O H",
      ". H . . .",
      ". . . . .",
      ". H O . .",
      "H C C O H",
      ". H . . ."},
     38, {{1, 2}, {2, 2}, {2, 3}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {3, 3}}},
    {"MethylLeftBeforeRight",
     {". . . . .",
      ". H O . .",
      "H C C O H",
      ". H . . .",
      ". . . . .",
      ". . O H .",
      "H O C C H",
      ". . . H ."},
     38, {{1, 6}, {2, 6}, {2, 7}, {2, 5}, {3, 6}, {4, 6}, {5, 6}, {3, 7}}},
    {.name = "Disabled",
     .board = {". . . . .", ". . . . .", ". H O . .", "H C C O H",
               ". H . . .", ". . . . .", ". . . . .", ". . . . ."},
     .off = {38}},
});
// Acetic acid, kind 38, lying across the board. Cells vanish from the methyl end: the end H, the
// methyl C, its upper then lower H, the second C, the O, its H, and last the double O. Every
// placement with the methyl on the left is taken before any with it on the right, whatever the
// heights. Within one side the lower row comes first, and a double O above wins over one below.
INSTANTIATE_TEST_SUITE_P(AceticAcid, SearchFinds,
                         ::testing::ValuesIn(acetic_cases), case_name);

// ---------------------------------------------------------------- 直線型

const std::vector<Case> linear_cases = with(直線型検索, {
    {"CyanogenInColumns1To4",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      "N C C N .", ". . . . .", ". . . . .", ". . . . ."},
     27, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
    {"CyanogenInColumns2To5",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". N C C N", ". . . . .", ". . . . .", ". . . . ."},
     27, {{2, 4}, {3, 4}, {4, 4}, {5, 4}}},
    {"AcetyleneUpwardsInAColumn",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". . H . .",
      ". . C . .",
      ". . C . .",
      ". . H . .",
      ". . . . ."},
     29, {{3, 2}, {3, 3}, {3, 4}, {3, 5}}},
    {"HydrazoicAcidHFirst",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", "H N N N ."},
     47, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    {"HydrazoicAcidHLast",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . H",
      ". . . . N",
      ". . . . N",
      ". . . . N",
      ". . . . ."},
     47, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
    {"FourNitrogenIsNothing",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", "N N N N ."}},
    {"DifferentEndsAroundCarbonIsNothing",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", "N C C H ."}},
    {"OxygenEndsIsNothing",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", "O C C O ."}},
    {"HorizontalLowBeatsVerticalHigh",
     {"N . . . .",
      "C . . . .",
      "C . . . .",
      "N . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". H C C H"},
     29, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    {"TopRowFirst",
     {". . . . .",
      "H C C H .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      "N C C N .",
      ". . . . ."},
     29, {{1, 7}, {2, 7}, {3, 7}, {4, 7}}},
    {"LeftRunFirstInARow",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", "H N N N H", ". . . . .", ". . . . ."},
     47, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
    {"LowerVerticalFirst",
     {"N . . . .",
      "C . . . .",
      "C . . . .",
      "N . . . .",
      ". . . . H",
      ". . . . C",
      ". . . . C",
      ". . . . H"},
     29, {{5, 1}, {5, 2}, {5, 3}, {5, 4}}},
    // The azide test then fails on the C middle cells.
    {.name = "CyanogenDisabled",
     .board = {". . . . .", ". . . . .", ". . . . .", ". . . . .",
               ". . . . .", ". . . . .", ". . . . .", "N C C N ."},
     .off = {27}},
});
// Four-cell straight runs: cyanogen 27, acetylene 29 and hydrazoic acid 47. Horizontal runs are
// taken before vertical ones: horizontal runs from the top row, leftmost first in a row, and
// vertical runs lowest first. Cells vanish left to right or bottom up, whichever end holds the H,
// as HydrazoicAcidHLast shows by taking its H at (5, 5) last.
INSTANTIATE_TEST_SUITE_P(Linear, SearchFinds,
                         ::testing::ValuesIn(linear_cases), case_name);

// ---------------------------------------------------------------- あるもの

const std::vector<Case> carbon_centre_cases = with(あるもの検索, {
    {"Methane",
     {". . . . .",
      ". . . . .",
      ". . H . .",
      ". H C H .",
      ". . H . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     33, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}},
    {.name = "MethaneDisabled",
     .board = {". . . . .", ". . . . .", ". . H . .", ". H C H .",
               ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     .off = {33}},
    // The O's H: left before right before above before below.
    {"MethanolHydroxylRightBeforeAbove",
     {". . . . .",
      ". . . . .",
      ". . H H .",
      ". H C O H",
      ". . H . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     43, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}, {5, 5}}},
    {"MethanolHydroxylAboveBeforeBelow",
     {". . . . .",
      ". . . . .",
      ". . H H .",
      ". H C O .",
      ". . H H .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     43, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}, {4, 6}}},
    // The O above the C is looked at first; without water it finds nothing.
    {.name = "MethanolHydroxylLeftBeforeRight",
     .board = {". . . . .",
               ". . . . .",
               ". H O H .",
               ". H C H .",
               ". . H . .",
               ". . . . .",
               ". . . . .",
               ". . . . ."},
     .kind = 43,
     .cells = {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}, {2, 6}},
     .off = {12}},
    // The third H stays.
    {"MethanolWithoutHydroxylIsFormaldehyde",
     {". . . . .",
      ". . . . .",
      ". . H . .",
      ". H C O .",
      ". . H . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     42, {{3, 5}, {3, 6}, {2, 5}, {4, 5}}},
    {"Chloromethane",
     {". . . . .", ". . . . .", ". . H . .", ". H C Cl .",
      ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     35, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, ""},
    {"Dichloromethane",
     {". . . . .", ". . . . .", ". . Cl . .", ". H C Cl .",
      ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     35, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, "ジ"},
    {"Trichloromethane",
     {". . . . .", ". . . . .", ". . Cl . .", ". Cl C Cl .",
      ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     35, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, "トリ"},
    {"Tetrachloromethane",
     {". . . . .", ". . . . .", ". . Cl . .", ". Cl C Cl .",
      ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     35, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, "テトラ"},
    {"FluorocarbonCCl2F2Is12",
     {". . . . .", ". . . . .", ". . Cl . .", ". F C F .",
      ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     36, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, "12"},
    {"FluorocarbonCH2F2Is32",
     {". . . . .", ". . . . .", ". . H . .", ". F C F .",
      ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     36, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, "32"},
    {"FluorocarbonCF4Is14",
     {". . . . .", ". . . . .", ". . F . .", ". F C F .",
      ". . F . .", ". . . . .", ". . . . .", ". . . . ."},
     36, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, "14"},
    {"FluorocarbonCCl3FIs11",
     {". . . . .", ". . . . .", ". . Cl . .", ". Cl C Cl .",
      ". . F . .", ". . . . .", ". . . . .", ". . . . ."},
     36, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}, "11"},
    {"FormicAcid",
     {". . . . .",
      ". . H . .",
      ". . O . .",
      ". H C O .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     44, {{3, 5}, {2, 5}, {3, 6}, {4, 5}, {3, 7}}},
    // The carrier, the third O, takes the place of O2; the left O stays.
    {"FormicAcidCarrierReplacesSecondO",
     {". . . . .",
      ". . . . .",
      ". . O . .",
      ". O C O H",
      ". . H . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     44, {{3, 5}, {3, 4}, {3, 6}, {4, 5}, {5, 5}}},
    {"TwoOWithoutPartnerIsFormaldehyde",
     {". . . . .",
      ". . . . .",
      ". . O . .",
      ". H C H .",
      ". . O . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     42, {{3, 5}, {2, 5}, {4, 5}, {3, 6}}},
});
// Carbon centres through あるもの検索: methane 33, the chlorinated kind 35, the fluorinated kind 36,
// methanol 43, formaldehyde 42 and formic acid 44. The centre vanishes first; for the five-cell
// kinds the neighbours follow as right, left, above, below. The subname follows from which
// halogens surround the C, for example two Cl and two H give the Dichloromethane subname. With too
// few atoms for a bigger kind the smaller kind is taken and the rest stay.
INSTANTIATE_TEST_SUITE_P(CarbonCentre, SearchFinds,
                         ::testing::ValuesIn(carbon_centre_cases), case_name);

// Nitrogen centres, same search: ammonia 25, nitric acid 45, nitrogen trioxide 32, nitrous acid
// 34, nitrogen dioxide 16, hydrogen cyanide 11 bent at a corner, and the chlorinated kind 31 told
// apart by subname. Under the stable preset an N with one Cl and two H, or ringed by four Cl,
// forms nothing, while three Cl with an H still forms kind 31.
const std::vector<Case> nitrogen_centre_cases = with(あるもの検索, {
    {"AmmoniaOnTheEdge",
     {". . . . .",
      ". . . . .",
      "H . . . .",
      "N H . . .",
      "H . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     25, {{1, 5}, {1, 6}, {2, 5}, {1, 4}}},
    {"AmmoniaLeavesTheChlorine",
     {". . . . .", ". . . . .", ". . H . .", ". H N Cl .",
      ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     25, {{3, 5}, {3, 6}, {2, 5}, {3, 4}}},
    {"NitricAcid",
     {". . . . .",
      ". . H . .",
      ". . O . .",
      ". O N O .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     45, {{3, 5}, {3, 6}, {2, 5}, {4, 5}, {3, 7}}},
    // The carrier, the fourth O, takes the place of O3; the right O stays.
    {"NitricAcidCarrierReplacesThirdO",
     {". . . . .",
      ". . . . .",
      ". . O . .",
      ". O N O .",
      ". . O . .",
      ". . H . .",
      ". . . . .",
      ". . . . ."},
     45, {{3, 5}, {3, 6}, {2, 5}, {3, 4}, {3, 3}}},
    {"NitrogenTrioxideWithoutPartner",
     {". . . . .", ". . . . .", ". . O . .", ". O N O .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     32, {{3, 5}, {3, 6}, {2, 5}, {4, 5}}},
    {"NitrousAcid",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      "H O N . .",
      ". . O . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     34, {{3, 5}, {2, 5}, {3, 4}, {1, 5}}},
    {.name = "NitrousAcidCarrierReplacesSecondO",
     .board = {". . . . .", ". . . . .", ". . O . .", ". O N O H",
               ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     .kind = 34,
     .cells = {{3, 5}, {3, 6}, {4, 5}, {5, 5}},
     .off = {45, 32}},
    {"NitrogenDioxide",
     {". . . . .", ". . . . .", ". . . . .", ". O N . .",
      ". . O . .", ". . . . .", ". . . . .", ". . . . ."},
     16, {{3, 5}, {2, 5}, {3, 4}}},
    {"HydrogenCyanideAtACorner",
     {". . . . .", ". . . . .", ". . H . .", ". . N C .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     11, {{3, 5}, {3, 6}, {4, 5}}},
    {"Chloramine",
     {". . . . .", ". . . . .", ". . Cl . .", ". H N H .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     31, {{3, 5}, {3, 6}, {2, 5}, {4, 5}}, "クロラミン"},
    {"Dichloramine",
     {". . . . .", ". . . . .", ". . Cl . .", ". Cl N . .",
      ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     31, {{3, 5}, {3, 6}, {2, 5}, {3, 4}}, "ジクロラミン"},
    {"NitrogenTrichloride",
     {". . . . .", ". . . . .", ". . . . .", ". Cl N Cl .",
      ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     31, {{3, 5}, {2, 5}, {4, 5}, {3, 4}}, "塩化窒素"},
    // The fourth Cl stays.
    {"FourChlorineTakesTheFirstThree",
     {". . . . .", ". . . . .", ". . Cl . .", ". Cl N Cl .",
      ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     31, {{3, 5}, {3, 6}, {2, 5}, {4, 5}}, "塩化窒素"},
    {"OneChlorineOneHydrogenIsTooFew",
     {". . . . .", ". . . . .", ". . Cl . .", ". H N . .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."}},
    {.name = "StableSetRefusesChloramine",
     .board = {". . . . .", ". . . . .", ". . Cl . .", ". H N H .",
               ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     .stable = true},
    {.name = "StableSetRefusesFourChlorine",
     .board = {". . . . .", ". . . . .", ". . Cl . .", ". Cl N Cl .",
               ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     .stable = true},
    {.name = "StableSetTakesThreeChlorine",
     .board = {". . . . .", ". . . . .", ". . Cl . .", ". Cl N Cl .",
               ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     .kind = 31,
     .cells = {{3, 5}, {3, 6}, {2, 5}, {4, 5}},
     .subname = "塩化窒素",
     .stable = true},
});
// AmmoniaOnTheEdge shows that a centre in column 1 needs no cell to its left.
INSTANTIATE_TEST_SUITE_P(NitrogenCentre, SearchFinds,
                         ::testing::ValuesIn(nitrogen_centre_cases), case_name);

// Nitrous acid around an N at (3, 5): which O carries the H and which H
// around it is taken (right, left, above, below of the carrier).
const std::vector<Case> partner_cases = with(あるもの検索, {
    {"CarrierRightBeforeLeft",
     {". . . . .",
      ". . . . .",
      ". . O . .",
      ". . N . .",
      ". H O H .",
      ". . H . .",
      ". . . . .",
      ". . . . ."},
     34, {{3, 5}, {3, 6}, {3, 4}, {4, 4}}},
    {"CarrierLeftBeforeBelow",
     {". . . . .",
      ". . . . .",
      ". . O . .",
      ". . N . .",
      ". H O . .",
      ". . H . .",
      ". . . . .",
      ". . . . ."},
     34, {{3, 5}, {3, 6}, {3, 4}, {2, 4}}},
    {"CarrierRightBeforeAbove",
     {". . . . .",
      ". . . . .",
      ". . . H .",
      ". . N O H",
      ". . O . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     34, {{3, 5}, {4, 5}, {3, 4}, {5, 5}}},
    {"CarrierAboveBeforeBelow",
     {". . . . .",
      ". . . . .",
      ". . . H .",
      ". . N O .",
      ". . O H .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     34, {{3, 5}, {4, 5}, {3, 4}, {4, 6}}},
    {"FirstOInNeighbourOrderCarries",
     {". . . . .",
      ". . . . .",
      ". H O . .",
      ". . N . .",
      ". . O H .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     34, {{3, 5}, {3, 6}, {3, 4}, {2, 6}}},
});
// With the N at (3, 5), FirstOInNeighbourOrderCarries has an O above and below, each with an H
// beside it. The H taken is (2, 6), beside the upper O, so the O above acts as carrier.
INSTANTIATE_TEST_SUITE_P(PartnerSearch, SearchFinds,
                         ::testing::ValuesIn(partner_cases), case_name);

// Sulfur centres: sulfuric acid 46, and sulfur trioxide 28 when an H is short, sulfur
// tetrachloride 50, disulfur dichloride 30, sulfur dioxide 17, hydrogen sulfide 13 and sulfur
// dichloride 19. Sulfuric acid's two H vanish after the five centre cells.
const std::vector<Case> sulfur_centre_cases = with(あるもの検索, {
    // Both H touch the lower O.
    {"SulfuricAcid",
     {". . . . .",
      ". . . . .",
      ". . O . .",
      ". O S O .",
      ". H O H .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     46, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}, {2, 4}, {4, 4}}},
    // Two steps away comes before the corners: the H at (4, 4) stays.
    {"SulfuricAcidHydrogenOrder",
     {". . . . .",
      ". . . . .",
      ". . O . .",
      "H O S O .",
      ". . O H .",
      ". . H . .",
      ". . . . .",
      ". . . . ."},
     46, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}, {1, 5}, {3, 3}}},
    {"SulfuricAcidTwoStepsAwayInOrder",
     {". . . . .",
      ". . H . .",
      ". . O . .",
      ". O S O H",
      ". . O . .",
      ". . H . .",
      ". . . . .",
      ". . . . ."},
     46, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}, {3, 7}, {5, 5}}},
    {"SulfuricAcidWithOneHIsSulfurTrioxide",
     {". . . . .",
      ". . H . .",
      ". . O . .",
      ". O S O .",
      ". . O . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     28, {{3, 5}, {3, 6}, {2, 5}, {4, 5}}},
    {"SulfurTetrachloride",
     {". . . . .", ". . . . .", ". . Cl . .", ". Cl S Cl .",
      ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     50, {{3, 5}, {4, 5}, {2, 5}, {3, 6}, {3, 4}}},
    // The S above carries no Cl; the one on the right does.
    {"DisulfurDichloride",
     {". . . . .",
      ". . . . .",
      ". . S . .",
      ". . S S Cl",
      ". . Cl . .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     30, {{3, 5}, {4, 5}, {3, 4}, {5, 5}}},
    {"SulfurDioxide",
     {". . . . .", ". . . . .", ". . O . .", ". . S . .",
      ". . O . .", ". . . . .", ". . . . .", ". . . . ."},
     17, {{3, 5}, {3, 6}, {3, 4}}},
    {"HydrogenSulfide",
     {". . . . .", ". . . . .", ". . . . .", ". H S H .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     13, {{3, 5}, {2, 5}, {4, 5}}},
    {"SulfurDichloride",
     {". . . . .", ". . . . .", ". . . . .", ". Cl S . .",
      ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     19, {{3, 5}, {2, 5}, {3, 4}}},
});
// In SulfuricAcidHydrogenOrder the H two steps left, at (1, 5), and two steps below, at (3, 3),
// are taken. The H at (4, 4), diagonal to the centre, stays.
INSTANTIATE_TEST_SUITE_P(SulfurCentre, SearchFinds,
                         ::testing::ValuesIn(sulfur_centre_cases), case_name);

// Oxygen and chlorine centres: peroxide 26 ahead of water 12, ozone 15, chlorine monoxide 18,
// hypochlorous acid 41, oxygen difluoride 21, hypofluorous acid 49 and chlorine dioxide 24. The
// two hypofluorous cases share one board: with kind 41 off it forms kind 49, and with 49 off
// nothing forms.
const std::vector<Case> oxygen_and_chlorine_centre_cases = with(あるもの検索, {
    // Water would be the centre and the two H beside it; the left H stays.
    {"HydrogenPeroxideBeforeWater",
     {". . . . .",
      ". . . . .",
      ". . H . .",
      ". H O . .",
      ". . O H .",
      ". . . . .",
      ". . . . .",
      ". . . . ."},
     26, {{3, 5}, {3, 4}, {3, 6}, {4, 4}}},
    {"Ozone",
     {". . . . .", ". . . . .", ". . . . .", ". O O O .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     15, {{3, 5}, {2, 5}, {4, 5}}},
    // The first two H in neighbour order; the one below stays.
    {"WaterTakesTheFirstTwoH",
     {". . . . .", ". . . . .", ". . . . .", ". H O H .",
      ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     12, {{3, 5}, {2, 5}, {4, 5}}},
    {"ChlorineMonoxide",
     {". . . . .", ". . . . .", ". . Cl . .", ". . O . .",
      ". . Cl . .", ". . . . .", ". . . . .", ". . . . ."},
     18, {{3, 5}, {3, 6}, {3, 4}}},
    {"HypochlorousAcid",
     {". . . . .", ". . . . .", ". . Cl . .", ". . O H .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     41, {{3, 5}, {4, 5}, {3, 6}}},
    {"OxygenDifluoride",
     {". . . . .", ". . . . .", ". . . . .", ". F O F .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     21, {{3, 5}, {2, 5}, {4, 5}}},
    {.name = "HypofluorousAcidWithHypochlorousDisabled",
     .board = {". . . . .", ". . . . .", ". . F . .", ". . O . .",
               ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     .kind = 49,
     .cells = {{3, 5}, {3, 4}, {3, 6}},
     .off = {41}},
    {.name = "HypofluorousAcidDisabled",
     .board = {". . . . .", ". . . . .", ". . F . .", ". . O . .",
               ". . H . .", ". . . . .", ". . . . .", ". . . . ."},
     .off = {49}},
    {"ChlorineDioxide",
     {". . . . .", ". . . . .", ". . O . .", ". . Cl O .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     24, {{3, 5}, {3, 6}, {4, 5}}},
});
// In HydrogenPeroxideBeforeWater the O at (3, 5) with H on two sides could be water, yet the O-O
// pair with one H on each is taken.
INSTANTIATE_TEST_SUITE_P(OxygenAndChlorineCentre, SearchFinds,
                         ::testing::ValuesIn(oxygen_and_chlorine_centre_cases),
                         case_name);

// Which centre is tried first: the highest row even when a bigger molecule waits lower, then the
// leftmost in a row. The bottom row does not wrap into the top of the next column.
const std::vector<Case> centre_scan_cases = with(あるもの検索, {
    {"HighestCentreWinsOverABiggerMoleculeLower",
     {"H O H . .",
      ". . . . .",
      ". . . . .",
      ". . H . .",
      ". H C H .",
      ". . H . .",
      ". . . . .",
      ". . . . ."},
     12, {{2, 8}, {1, 8}, {3, 8}}},
    {"LeftmostCentreFirstInARow",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      "H . . . .",
      "O . . H O",
      "H . . . H",
      ". . . . ."},
     12, {{1, 3}, {1, 4}, {1, 2}}},
    // Below (2, 1) is off the board, not the top of column 1.
    {"BottomRowDoesNotWrap",
     {"H . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", ". O H . ."}},
});
// LeftmostCentreFirstInARow takes the water in column 1 as centre, above, below: (1,3), (1,4),
// (1,2).
INSTANTIATE_TEST_SUITE_P(CentreScan, SearchFinds,
                         ::testing::ValuesIn(centre_scan_cases), case_name);

// ---------------------------------------------------------------- 三個炭素, 二個

struct Atoms {
  // The two atoms of a pair or the two ends of a carbon run.
  std::string_view a, b;
  // The kind the search must report for them.
  int kind;
};

// Every product names its pair whichever atom comes first.
TEST(PairSearch, EveryPairInBothDirections) {
  // Each pair once; the loop sets it both side by side and stacked.
  const Atoms pairs[] = {
      {"H", "H", 1},   {"O", "O", 0},   {"N", "N", 2},   {"O", "N", 7},
      {"O", "S", 5},   {"C", "S", 6},   {"O", "C", 10},  {"O", "Cl", 8},
      {"Cl", "Cl", 3}, {"H", "Cl", 4},  {"F", "F", 37},  {"H", "F", 23},
      {"Cl", "F", 9},
  };
  // Every pair must be found in both layouts, horizontal and vertical.
  for (const Atoms& p : pairs) {
    // Names the pair in any failure message.
    SCOPED_TRACE(std::string(p.a) + " " + std::string(p.b));
    // A fresh board: a on the left at (2, 5), b on its right, and the cells expected left then
    // right.
    Board side_by_side;
    side_by_side.set(cell_index(2, 5), p.a);
    side_by_side.set(cell_index(3, 5), p.b);
    // The direct call scans the whole board.
    expect_found(二個検索(side_by_side, all_on), p.kind, {{2, 5}, {3, 5}});
    // Stacked in column 4: b on top at (4, 3), a below at (4, 2), and the upper cell expected
    // first.
    Board stacked;
    stacked.set(cell_index(4, 3), p.b);
    stacked.set(cell_index(4, 2), p.a);
    expect_found(二個検索(stacked, all_on), p.kind, {{4, 3}, {4, 2}});
  }
}

// Three-cell runs X-C-Y, each entry set across and upright.
TEST(CarbonRunSearch, EveryRunInBothDirections) {
  const Atoms runs[] = {
      {"H", "N", 11}, {"N", "F", 40}, {"N", "Cl", 20},
      {"O", "O", 14}, {"S", "S", 22},
  };
  for (const Atoms& r : runs) {
    SCOPED_TRACE(std::string(r.a) + " C " + std::string(r.b));
    // b on the left at (3, 6), C in the middle, a on the right, with cells expected left to right.
    Board across;
    across.set(cell_index(3, 6), r.b);
    across.set(cell_index(4, 6), "C");
    across.set(cell_index(5, 6), r.a);
    expect_found(三個炭素化合物検索(across, all_on), r.kind,
                 {{3, 6}, {4, 6}, {5, 6}});
    // a at the top of column 1, C below it, b on the corner cell (1, 1). Cells are expected bottom
    // up, so b comes first in both layouts.
    Board upright;
    upright.set(cell_index(1, 3), r.a);
    upright.set(cell_index(1, 2), "C");
    upright.set(cell_index(1, 1), r.b);
    expect_found(三個炭素化合物検索(upright, all_on), r.kind,
                 {{1, 1}, {1, 2}, {1, 3}});
  }
}

// At one C a horizontal run is taken before a vertical one, and the topmost C first. In
// VerticalWhenNoHorizontalRun the across O-C-Cl forms nothing, so the upright H-C-N is taken
// bottom up. The bottom row does not wrap, and turning kind 14 off leaves an O-C-O run with
// nothing.
const std::vector<Case> carbon_run_cases = with(三個炭素化合物検索, {
    {"HorizontalBeforeVerticalAtOneCarbon",
     {". . . . .", ". . . . .", ". . S . .", ". O C O .",
      ". . S . .", ". . . . .", ". . . . .", ". . . . ."},
     14, {{2, 5}, {3, 5}, {4, 5}}},
    {"VerticalWhenNoHorizontalRun",
     {". . . . .", ". . . . .", ". H . . .", "O C Cl . .",
      ". N . . .", ". . . . .", ". . . . .", ". . . . ."},
     11, {{2, 4}, {2, 5}, {2, 6}}},
    {"TopmostCarbonFirst",
     {". . . . .", "S C S . .", ". . . . .", ". . . . .",
      ". . . . .", ". O C O .", ". . . . .", ". . . . ."},
     22, {{1, 7}, {2, 7}, {3, 7}}},
    // Below (2, 1) is off the board, not the top of column 1.
    {"BottomRowDoesNotWrap",
     {"O . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". O . . .", ". C . . ."}},
    {.name = "DisabledRunIsSkipped",
     .board = {". . . . .", ". . . . .", ". . . . .", ". . . . .",
               "O C O . .", ". . . . .", ". . . . .", ". . . . ."},
     .off = {14}},
});
// TopmostCarbonFirst takes S-C-S at y = 7 over O-C-O at y = 3.
INSTANTIATE_TEST_SUITE_P(CarbonRuns, SearchFinds,
                         ::testing::ValuesIn(carbon_run_cases), case_name);

// Pairs: the upper anchor first, with the O pair taken upper cell first even though an H pair lies
// lower. At one anchor a horizontal pair comes before a vertical one, and HCl from the first H
// before Cl2 further right. A disabled pair lets the scan go on to the next pair, and the ◇ and ◆
// pieces pair with nothing.
const std::vector<Case> pair_cases = with(二個検索, {
    {"UpperAnchorFirst",
     {". . . . .",
      ". . . . .",
      ". . . . .",
      ". O . . .",
      ". O . . .",
      ". . . . .",
      "H H . . .",
      ". . . . ."},
     0, {{2, 5}, {2, 4}}},
    // The H below stays.
    {"HorizontalBeforeVerticalAtOneAnchor",
     {". . . . .", ". . . . .", ". H H . .", ". H . . .",
      ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     1, {{2, 6}, {3, 6}}},
    // The second Cl stays.
    {"HydrogenChlorideBeforeChlorine",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", "H Cl Cl . .", ". . . . ."},
     4, {{1, 2}, {2, 2}}},
    {.name = "DisabledPairLetsTheScanGoOn",
     .board = {". . . . .", ". . . . .", ". H H . .", ". . . . .",
               ". . . . .", ". . O O .", ". . . . .", ". . . . ."},
     .kind = 0,
     .cells = {{3, 3}, {4, 3}},
     .off = {1}},
    {"BottomRowDoesNotWrap",
     {"H . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", ". H . . ."}},
    {"DiamondAndGraphiteAreNoAtoms",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", "◇ O . . .", "O ◆ . . ."}},
});
// In DisabledPairLetsTheScanGoOn the H pair at y = 6 is off, so the lower O pair at (3, 3) and (4,
// 3) forms kind 0.
INSTANTIATE_TEST_SUITE_P(Pairs, SearchFinds,
                         ::testing::ValuesIn(pair_cases), case_name);

// ---------------------------------------------------------------- 分子検索

const std::vector<Case> pass_cases = with(分子検索, {
    {"FusionBeforeCentreSearch",
     {"H O H . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", "H H . . .", "H H . . ."},
     39, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
    {"AceticAcidBeforeLinear",
     {". . . . .",
      "N C C N .",
      ". . . . .",
      ". . . . .",
      ". . . . .",
      ". H O . .",
      "H C C O H",
      ". H . . ."},
     38, {{1, 2}, {2, 2}, {2, 3}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {3, 3}}},
    {"LinearBeforeCentreSearch",
     {"H O H . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", "H C C H ."},
     29, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    {"CentreSearchBeforeCarbonRuns",
     {". . . . .", "O C O . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", "H O H . .", ". . . . ."},
     12, {{2, 2}, {1, 2}, {3, 2}}},
    // The N in a straight H-C-N has no H beside it.
    {"StraightHydrogenCyanideIsARun",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", "H C N . .", ". . . . .", ". . . . ."},
     11, {{1, 3}, {2, 3}, {3, 3}}},
    {"CarbonDioxideBeforeCarbonMonoxide",
     {". . . . .", ". . . . .", ". . . . .", ". . . . .",
      "O C O . .", ". . . . .", ". . . . .", ". . . . ."},
     14, {{1, 4}, {2, 4}, {3, 4}}},
    {.name = "CarbonMonoxideWhenDioxideDisabled",
     .board = {". . . . .", ". . . . .", ". . . . .", ". . . . .",
               "O C O . .", ". . . . .", ". . . . .", ". . . . ."},
     .kind = 10,
     .cells = {{1, 4}, {2, 4}},
     .off = {14}},
    {.name = "WaterDisabledLeavesAHydrogenPair",
     .board = {". . . . .", ". . . . .", ". . H . .", "H H O . .",
               ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
     .kind = 1,
     .cells = {{1, 5}, {2, 5}},
     .off = {12}},
    {.name = "FullCarbonWithFullereneDisabled",
     .board = full_carbon,
     .off = {48}},
    {"ThirtyNineCarbonsAreJustCarbon",
     {"C C C C C", "C C C C C", "C C C C C", "C C O C C",
      "C C C C C", "C C C C C", "C C C C C", "C C C C C"},
     10, {{3, 6}, {3, 5}}},
    {"EdgesDoNotWrap",
     {"H . . . .", ". . . . .", ". . . . .", ". . . . .",
      ". . . . .", ". . . . .", ". . . . .", ". O H . ."}},
});
// These cases settle which molecule 分子検索 takes when several searches could. Fusion beats a centre,
// acetic acid beats a higher linear run, a linear run beats a centre, a centre beats a carbon run,
// and CO2 beats CO. With fullerene off a full carbon board forms nothing. One O among 39 carbons
// gives CO from the C above it, (3,6) then (3,5).
INSTANTIATE_TEST_SUITE_P(Pass, SearchFinds,
                         ::testing::ValuesIn(pass_cases), case_name);

// Labels 40 to 42 follow cell 39 but lie beside no cell.
TEST(MoleculeSearch, PiecesOutsideTheBoardAreNoNeighbours) {
  // An O at (5, 2) over an H at (5, 1), which on their own form nothing, as the expectation below
  // requires.
  Board b = board_of({". . . . .", ". . . . .", ". . . . .", ". . . . .",
                      ". . . . .", ". . . . .", ". . . . O", ". . . . H"});
  // The pieces outside the board all hold H; counted as neighbours of board cells, any of them
  // could complete a molecule with the O.
  for (int piece : {second_next_atom, next_atom, falling_atom})
    b.set(piece, "H");
  // Whole-board scan, nothing expected.
  expect_found(分子検索(b, all_on), nothing, {});
}

// A board where the searches found nothing, then a few cells changed: told
// only those cells, the searches find what the whole scan finds, on
// thousands of random boards thick with atoms (and under both presets).
TEST(MoleculeSearch, SearchingNearTheChangedCellsFindsWhatTheWholeScanFinds) {
  // Fixed seed, so every run sees the same 40000 boards, and the index streamed with each failure
  // identifies the board.
  std::mt19937 rng(7);
  // Piece codes with repeats acting as weights: code 1 is drawn three times in eleven, code 3
  // twice, and the others once.
  constexpr std::array<int, 11> pieces{1, 1, 1, 2, 3, 3, 4, 5, 6, 7, 0};
  // Picks one of the eleven entries uniformly.
  auto piece = [&] { return PieceCode(pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)]); };
  // Counts boards that reached the comparison and boards where a molecule formed, checked against
  // floors at the end.
  int compared = 0, found = 0;
  for (int i = 0; i < 40000; ++i) {
    // Every kind on; odd iterations choose the stable preset, even ones do not.
    const KindSwitches on = switches({}, i % 2 == 1);
    Board b;
    // Each cell holds a drawn piece with probability 0.3 and is otherwise empty.
    for (int c = 0; c < cell_count; ++c) b.set(c, std::bernoulli_distribution(0.3)(rng) ? piece() : no_piece);
    // Only boards that form nothing go on, matching the setting the near search is tested for:
    // nothing found, then a few cells changed.
    if (分子検索(b, on)) continue;
    // Bit c of the mask marks cell c, the same kind of cell set as every_cell.
    CellMask changed = 0;
    // One to four changes. The same cell may be drawn twice, in which case its bit is set once and
    // its last piece stays.
    for (int n = std::uniform_int_distribution<int>(1, 4)(rng); n > 0; --n) {
      const int c = std::uniform_int_distribution<int>(0, cell_count - 1)(rng);
      b.set(c, piece());
      changed |= CellMask(1) << c;
    }
    // whole scans every cell; near is told only the changed cells, and the two must agree.
    const std::optional<Found> whole = 分子検索(b, on), near = 分子検索(b, on, changed);
    // Stops at the first disagreement on whether anything formed, since comparing contents would
    // read an empty result.
    ASSERT_EQ(whole.has_value(), near.has_value()) << i;
    ++compared;
    if (!whole) continue;
    ++found;
    // The same molecule must come first: same kind, same cells in the same vanishing order, same
    // subname.
    EXPECT_EQ(whole->kind, near->kind) << i;
    EXPECT_EQ(whole->cells, near->cells) << i;
    EXPECT_EQ(whole->subname, near->subname) << i;
  }
  // Floors on the counts, so the test cannot pass while checking little. Without them, boards that
  // nearly always formed something before any change, or nothing after one, would leave few or no
  // comparisons.
  EXPECT_GT(compared, 1000);
  EXPECT_GT(found, 500);
}

}  // namespace
}  // namespace pirukan
