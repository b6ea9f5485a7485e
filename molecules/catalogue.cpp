/*
 * Holds the constant row of every molecule kind, indexed by the kind numbers in the header, and
 * reads a kind's atom list into piece codes. Rows follow MoleculeKind's field order, and the
 * trailing row comments give each index, which must match the kind constants. atoms_of_kind reads
 * only the atoms column, so changing a list's wording changes what it returns.
 */
#include "molecules/catalogue.h"

#include <cctype>
#include <string>

namespace pirukan {

// Where a list names fixed atoms, the cells column is their total: "S, 4 O, 2 H" counts 1 + 4 + 2
// = 7, and "2 C, 4 H, 2 O" counts 8.
const std::array<MoleculeKind, molecule_kind_count> molecule_catalogue{{
    {"酸素", "O, O", "二個検索", 2, 0, -200, false},                          // 0
    {"水素", "H, H", "二個検索", 2, 0, -10, false},                           // 1
    {"窒素", "N, N", "二個検索", 2, 0, -50, false},                           // 2
    {"塩素", "Cl, Cl", "二個検索", 2, 0, 10, false},                          // 3
    {"塩化水素", "H, Cl", "二個検索", 2, 0, 8, false},                        // 4
    {"一酸化硫黄", "S, O", "二個検索", 2, 0, 3, false},                       // 5
    {"一硫化炭素", "C, S", "二個検索", 2, 0, 3, false},                       // 6
    {"一酸化窒素", "N, O", "二個検索", 2, 0, 10, false},                      // 7
    {"一酸化塩素", "Cl, O", "二個検索", 2, 0, 10, false},                     // 8
    {"弗化塩素", "Cl, F", "二個検索", 2, 0, 30, true},                        // 9
    {"一酸化炭素", "C, O", "二個検索", 2, 0, 50, false},                      // 10
    {"シアン化水素", "H, C, N", "三個炭素化合物検索; あるもの検索", 3, 10, 100, false},  // 11
    {"水", "O, 2 H", "あるもの検索", 3, 250, -300, false},                    // 12
    {"硫化水素", "S, 2 H", "あるもの検索", 3, 100, 10, false},                // 13
    {"二酸化炭素", "C, 2 O", "三個炭素化合物検索", 3, 2000, 0, false},        // 14
    {"オゾン", "3 O", "あるもの検索", 3, 1500, 25, false},                    // 15
    {"二酸化窒素", "N, 2 O", "あるもの検索", 3, 1000, 12, false},             // 16
    {"二酸化硫黄", "S, 2 O", "あるもの検索", 3, 300, 8, false},               // 17
    {"一酸化二塩素", "O, 2 Cl", "あるもの検索", 3, 300, 15, false},           // 18
    {"二塩化硫黄", "S, 2 Cl", "あるもの検索", 3, 50, 12, false},              // 19
    {"塩化シアン", "Cl, C, N", "三個炭素化合物検索", 3, 100, 25, false},      // 20
    {"酸化弗素", "O, 2 F", "あるもの検索", 3, 400, 30, true},                 // 21
    {"二硫化炭素", "C, 2 S", "三個炭素化合物検索", 3, 300, 15, false},        // 22
    {"弗化水素", "H, F", "二個検索", 2, 0, 80, true},                         // 23
    {"二酸化塩素", "Cl, 2 O", "あるもの検索", 3, 500, 10, false},             // 24
    {"アンモニア", "N, 3 H", "あるもの検索", 4, 1000, 30, false},             // 25
    {"過酸化水素", "2 O, 2 H", "あるもの検索", 4, 2000, 0, false},            // 26
    {"シアン", "2 N, 2 C", "直線型検索", 4, 1000, 50, false},                 // 27
    {"三酸化硫黄", "S, 3 O", "あるもの検索", 4, 2000, 30, false},             // 28
    {"アセチレン", "2 H, 2 C", "直線型検索", 4, 1000, 0, false},              // 29
    {"一塩化硫黄", "2 S, 2 Cl", "あるもの検索", 4, 1000, 30, false},          // 30
    {"クロラミン類", "N with Cl and H", "あるもの検索", 4, 1000, 20, false},  // 31
    {"三酸化窒素", "N, 3 O", "あるもの検索", 4, 10000, 15, false},            // 32
    {"メタン", "C, 4 H", "あるもの検索", 5, 5000, 0, false},                  // 33
    {"亜硝酸", "N, 2 O, H", "あるもの検索", 4, 8000, 20, false},              // 34
    {"クロロメタン類", "C, 4 of H/Cl", "あるもの検索", 5, 5000, 0, false},    // 35
    {"フロンガス類", "C, 4 of H/Cl/F", "あるもの検索", 5, 5000, 0, true},     // 36
    {"弗素", "F, F", "二個検索", 2, 0, 90, true},                             // 37
    {"酢酸", "2 C, 4 H, 2 O", "酢酸検索", 8, 100000, -30, false},             // 38
    {"水素核融合", "4 H", "水素核融合検索", 4, 50000, -1000, false},          // 39
    {"弗化シアン", "F, C, N", "三個炭素化合物検索", 3, 100, 25, true},        // 40
    {"次亜塩素酸", "O, H, Cl", "あるもの検索", 3, 200, 10, false},            // 41
    {"ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ", "C, 2 H, O", "あるもの検索", 4, 5000, 10, false},          // 42
    {"メタノール", "C, 4 H, O", "あるもの検索", 6, 30000, 20, false},         // 43
    {"蟻酸", "C, 2 H, 2 O", "あるもの検索", 5, 10000, 20, false},             // 44
    {"硝酸", "N, 3 O, H", "あるもの検索", 5, 30000, 10, false},               // 45
    {"硫酸", "S, 4 O, 2 H", "あるもの検索", 7, 300000, 30, false},            // 46
    {"アジ化水素", "H, 3 N", "直線型検索", 4, 1000, 100, false},              // 47
    {"フラーレン(^^)", "40 C", "フラーレン検索", 40, 100000, -300, false},    // 48
    {"次亜弗素酸", "O, H, F", "あるもの検索", 3, 200, 30, true},              // 49
    {"四塩化硫黄", "S, 4 Cl", "あるもの検索", 5, 3000, 50, false},            // 50
}};

// Splits the list at each ", " and reads an optional leading count: "S, 4 O, 2 H" gives one S
// code, then four O codes, then two H codes, in list order.
std::vector<PieceCode> atoms_of_kind(int kind) {
  std::vector<PieceCode> atoms;
  // kind must lie in 0..last_molecule_kind; the array index is not checked.
  const std::string_view list = molecule_catalogue[kind].atoms;
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find(", ", at);
    if (end == std::string_view::npos) end = list.size();
    std::string_view part = list.substr(at, end - at);
    // Jumps past the separator; after the last part this passes the list's end and stops the loop.
    at = end + 2;
    int count = 1;
    // Only a part starting with a digit carries a count, which ends at its first space.
    if (!part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
      const std::size_t space = part.find(' ');
      // std::stoi reads the digits before the space, e.g. 4 from "4 O".
      count = std::stoi(std::string(part.substr(0, space)));
      part = part.substr(space + 1);
    }
    const int number = 原子数字変換(part);
    // One bad part discards everything gathered so far: "40 C" names an atom, but its count of 40
    // is above 8, so fullerene yields an empty list.
    if (number == 0 || count > 8) return {};  // "N with Cl and H", "40 C"
    // The piece code is the atom number itself, repeated count times.
    atoms.insert(atoms.end(), count, PieceCode(number));
  }
  return atoms;
}

}  // namespace pirukan
