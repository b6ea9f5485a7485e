#include "windows/settings_dialog.h"

#include <cstdlib>

namespace pirukan {
namespace {
// The molecule boxes stand in four columns, top to bottom.
constexpr std::array<std::array<int, 14>, 4> box_columns{{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 37, 23, 9, 11},
    {12, 13, 14, 15, 16, 17, 18, 19, 20, 40, 22, 24, 21, 41},
    {49, 25, 26, 27, 28, 29, 47, 30, 31, 32, 33, 34, 35, 36},
    {50, 43, 42, 44, 45, 46, 38, 39, 48, -1, -1, -1, -1, -1},
}};
constexpr std::array<int, 4> box_column_left{240, 1560, 3000, 4560};
}  // namespace

設定::設定()
    : ダイヤモンド{"ダイヤモンドは永遠の輝き", 1, true, {3720, 0, 2295, 240}},
      タイムアタック{"タイムマッチ", 0, true, {3720, 240, 2295, 240}},
      指令モード{"指令モード", 0, true, {3720, 480, 2295, 240}},
      F原子{"弗素原子を落とす", 1, true, {3720, 720, 2295, 240}},
      フッ素{"弗素を漢字表記", 1, true, {3720, 960, 2295, 240}},
      勉強モード{"勉強モード", 0, true, {3720, 1200, 2295, 240}},
      発生{{{"全て", {240, 1560, 795, 255}},
            {"安定するもの", {1080, 1560, 1395, 255}},
            {"中学生用", {2520, 1560, 1155, 255}},
            {"３つ以上", {3720, 1560, 1035, 255}},
            {"カスタム", {4800, 1560, 1095, 255}}}} {
  for (int k = 0; k <= last_molecule_kind; ++k) {
    Check1[k].caption = molecule_catalogue[k].initial_name;
    Check1[k].value = 1;
  }
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 14; ++r)
      if (int k = box_columns[c][r]; k >= 0)
        Check1[k].place = {box_column_left[c], 2040 + 360 * r, 1335, 255};
}

int 設定::generation_set() const { return std::atoi(発生_tag.c_str()); }

}  // namespace pirukan
