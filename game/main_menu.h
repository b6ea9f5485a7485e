#pragma once
// The items of the main window's menu that the rules enable, check or show,
// bound once after the menu is built, so that no rule looks one up by name.
#include <array>

#include "board/colours.h"
#include "platform/controls/menu.h"

namespace pirukan {

// Why the quota item is greyed, in few enough words to fit between the
// beaker's walls: after the item, and on the message line when Ctrl+F2 is
// pressed between games.
inline constexpr const char* quota_greyed_note = "設定の指令モードで選べます";

struct MainMenu {
  MenuItem* start = nullptr;
  MenuItem* ノルマ = nullptr;
  MenuItem* コードから遊ぶ = nullptr;  // under the rule of ノルマ, between games
  MenuItem* コード入力 = nullptr;      // the same in the stage menus, during quota mode
  MenuItem* 新しい問題 = nullptr;      // as コードから遊ぶ, with a puzzle maker
  MenuItem* 問題作成 = nullptr;        // the same in the stage menus
  std::array<MenuItem*, 2> 今日の問題{};  // the game menu's, the stage menus'; checked once cleared today
  MenuItem* コードをコピー = nullptr;
  MenuItem* 問題を保存 = nullptr;      // the submenu of stages 31..39, for a stage given whole
  MenuItem* お手本 = nullptr;  // the demonstration of the last stage cleared or lost
  MenuItem* ヒント = nullptr;
  MenuItem* 一手戻す = nullptr;
  MenuItem* やり直し = nullptr;
  MenuItem* 考える時間 = nullptr;
  MenuItem* ステージ変更 = nullptr;  // the stage submenus, shown during quota mode
  MenuItem* 二番目 = nullptr;        // the view menu
  MenuItem* オプション = nullptr;
  MenuItem* 輝く = nullptr;
  std::array<MenuItem*, colour_scheme_count> 原子の色{};
  std::array<MenuItem*, 40> stages{};  // [1..39]

  // Takes the items from a finished menu bar; it must not change shape after.
  void bind(MenuItem& bar);
};

}  // namespace pirukan
