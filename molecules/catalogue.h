#pragma once
// The 51 molecule kinds: one row each, read by the searches and the
// bookkeeping. A kind's display name and enabled state live in the settings
// dialog (its Check1 box); this table holds what never changes.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/board.h"

namespace pirukan {

// The molecule kinds, numbered as the rows of the catalogue, the settings
// file and the stage files number them.
namespace kind {
inline constexpr int 酸素 = 0;
inline constexpr int 水素 = 1;
inline constexpr int 窒素 = 2;
inline constexpr int 塩素 = 3;
inline constexpr int 塩化水素 = 4;
inline constexpr int 一酸化硫黄 = 5;
inline constexpr int 一硫化炭素 = 6;
inline constexpr int 一酸化窒素 = 7;
inline constexpr int 一酸化塩素 = 8;
inline constexpr int 弗化塩素 = 9;
inline constexpr int 一酸化炭素 = 10;
inline constexpr int シアン化水素 = 11;
inline constexpr int 水 = 12;
inline constexpr int 硫化水素 = 13;
inline constexpr int 二酸化炭素 = 14;
inline constexpr int オゾン = 15;
inline constexpr int 二酸化窒素 = 16;
inline constexpr int 二酸化硫黄 = 17;
inline constexpr int 一酸化二塩素 = 18;
inline constexpr int 二塩化硫黄 = 19;
inline constexpr int 塩化シアン = 20;
inline constexpr int 酸化弗素 = 21;
inline constexpr int 二硫化炭素 = 22;
inline constexpr int 弗化水素 = 23;
inline constexpr int 二酸化塩素 = 24;
inline constexpr int アンモニア = 25;
inline constexpr int 過酸化水素 = 26;
inline constexpr int シアン = 27;
inline constexpr int 三酸化硫黄 = 28;
inline constexpr int アセチレン = 29;
inline constexpr int 一塩化硫黄 = 30;
inline constexpr int クロラミン類 = 31;
inline constexpr int 三酸化窒素 = 32;
inline constexpr int メタン = 33;
inline constexpr int 亜硝酸 = 34;
inline constexpr int クロロメタン類 = 35;
inline constexpr int フロンガス類 = 36;
inline constexpr int 弗素 = 37;
inline constexpr int 酢酸 = 38;
inline constexpr int 水素核融合 = 39;
inline constexpr int 弗化シアン = 40;
inline constexpr int 次亜塩素酸 = 41;
inline constexpr int ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ = 42;
inline constexpr int メタノール = 43;
inline constexpr int 蟻酸 = 44;
inline constexpr int 硝酸 = 45;
inline constexpr int 硫酸 = 46;
inline constexpr int アジ化水素 = 47;
inline constexpr int フラーレン = 48;
inline constexpr int 次亜弗素酸 = 49;
inline constexpr int 四塩化硫黄 = 50;
}  // namespace kind

inline constexpr int last_molecule_kind = kind::四塩化硫黄;
inline constexpr int molecule_kind_count = last_molecule_kind + 1;

struct MoleculeKind {
  std::string_view initial_name;
  std::string_view atoms;       // what vanishes, for the reader
  std::string_view recogniser;  // the search that finds it
  std::uint8_t cells;
  std::int32_t molecule_bonus;
  std::int16_t suppression_drop;
  bool fluorine;  // needs fluorine atoms
};

extern const std::array<MoleculeKind, molecule_kind_count> molecule_catalogue;

// The atoms of a kind as piece codes, read from the catalogue's list
// ("S, 4 O, 2 H"); empty for a kind whose list names no fixed atoms
// (chloramines, fullerene and the like).
std::vector<PieceCode> atoms_of_kind(int kind);

}  // namespace pirukan
