/*
 * Builds the main window's menu bar as a tree of items and wires each click to a method of the
 * window. Each item has a name, a caption, a shortcut and an index. build_menu fills six local
 * menus, moves them into menu_bar in order, and only then calls bind. bind looks up the items the
 * window later enables, checks or shows, and keeps pointers to them. A repeated name is told apart
 * by its index: 今日の問題 is 0 under the game menu and 1 under the stage menu, and the stage and
 * colour items carry their own number.
 */
#include "game/main_window.h"
#include "game/main_menu.h"
#include "game/stage_menus.h"

namespace pirukan {
void メイン::build_menu() {
  MenuItem game = menu_item("", "Zarumeta(&S)");
  game.add(menu_item("start", "通常モードで開始(&S)", "F2")).on_click = [this] { start(); };
  // Each item is set up before the next is added: adding moves the items
  // already in the menu.
  const std::string quota_tip = "ゲーム中でないときに、設定(Ctrl+O)で「指令モード」にチェックを入れると選べます。";
  // The quota, from-code, new-puzzle and daily items all share this greyed tip and
  // quota_greyed_note.
  MenuItem& quota = game.add(menu_item("ノルマ", "ノルマモードで開始(&N)", "Ctrl+F2"));
  quota.on_click = [this] { ノルマ_click(); };
  quota.greyed_tip = quota_tip;
  quota.greyed_note = quota_greyed_note;
  MenuItem& from_code = game.add(menu_item("コードから遊ぶ", "コードから遊ぶ(&P)..."));
  from_code.on_click = [this] { コードから遊ぶ_click(); };
  from_code.greyed_tip = quota_tip;
  from_code.greyed_note = quota_greyed_note;
  MenuItem& make = game.add(menu_item("新しい問題", "新しい問題(&M)..."));
  make.enabled = false;  // until a puzzle maker is wired in
  make.on_click = [this] { 新しい問題_click(); };
  make.greyed_tip = quota_tip;
  make.greyed_note = quota_greyed_note;
  MenuItem& daily = game.add(menu_item("今日の問題", "今日の問題(&Y)", "", 0));
  daily.enabled = false;
  daily.checkable = true;
  daily.on_click = [this] { 今日の問題_click(); };
  daily.greyed_tip = quota_tip;
  daily.greyed_note = quota_greyed_note;
  MenuItem& demo = game.add(menu_item("お手本", "お手本(&D)"));
  demo.enabled = false;
  demo.on_click = [this] { お手本_click(); };
  demo.greyed_tip = "ノルマモードでステージをクリアするか、ゲームオーバーになると選べます。";
  demo.greyed_note = "ステージのクリアかゲームオーバーの後で選べます";
  game.add(menu_item("ステージ一覧", "ステージ一覧(&L)...")).on_click = [this] { ステージ一覧_click(); };
  game.add(menu_separator());
  game.add(menu_item("exit_", "作成終了(&X)", "Ctrl+C")).on_click = [this] { 終了(); };

  // Stage menus: item index = stage number.
  MenuItem stages = menu_item("ステージ変更", "ステージ変更(&K)");
  // The stage menu starts hidden; bind keeps it as ステージ変更 so the window can reach it.
  stages.visible = false;
  for (int g = 0; g < 4; ++g) {
    MenuItem sub = menu_item("", stage_menu_captions[g]);
    // Submenu g holds stages 1 to 9 for g = 0 and 10g to 10g+9 otherwise, so the four submenus
    // cover 1 to 39 with no stage 0.
    for (int n = g == 0 ? 1 : 10 * g; n <= 10 * g + 9; ++n) {
      std::string digits = std::to_string(n);
      // The access key goes on the last digit: stage 7 reads "&7" and stage 23 reads "2&3".
      std::string cap = g == 0 ? "&" + digits : digits.substr(0, 1) + "&" + digits.substr(1);
      // The index is the stage number; bind finds it again under stage_menu_names[n / 10], so 23
      // is looked up under name 2.
      MenuItem& stage = sub.add(menu_item(stage_menu_names[g], cap, "", n));
      stage.checkable = true;
      stage.on_click = [this, n] { ステージ選択(n); };
    }
    stages.add(std::move(sub));
  }
  stages.add(menu_separator());
  stages.add(menu_item("ステージ説明", "ステージの説明をもう一度(&A)...", "F1")).on_click = [this] {
    ステージ説明_click();
  };
  MenuItem& hint = stages.add(menu_item("ヒント", "ヒント(&H)", "G"));
  hint.enabled = false;  // until a search is wired in
  hint.on_click = [this] { ヒント_click(); };
  stages.add(menu_item("一手戻す", "一手戻す(&U)", "Ctrl+Z")).on_click = [this] { 一手戻す_click(); };
  stages.add(menu_item("やり直し", "やり直し(&R)", "R")).on_click = [this] { やり直し_click(); };
  MenuItem& think = stages.add(menu_item("考える時間", "考える時間(&T)"));
  think.checkable = true;
  think.on_click = [this] { 考える時間_click(); };
  stages.add(menu_separator());
  stages.add(menu_item("コードをコピー", "問題のコードをコピー(&C)")).on_click = [this] { コードをコピー_click(); };
  stages.add(menu_item("コード入力", "コードから遊ぶ(&P)...")).on_click = [this] { コードから遊ぶ_click(); };
  MenuItem& make_here = stages.add(menu_item("問題作成", "新しい問題(&M)..."));
  make_here.enabled = false;
  make_here.on_click = [this] { 新しい問題_click(); };
  MenuItem& daily_here = stages.add(menu_item("今日の問題", "今日の問題(&Y)", "", 1));
  daily_here.enabled = false;
  daily_here.checkable = true;
  daily_here.on_click = [this] { 今日の問題_click(); };
  MenuItem save = menu_item("問題を保存", "この問題を保存(&V)");
  save.enabled = false;
  save.greyed_tip = "コードから遊んでいる問題や作った問題を、ステージ31～39に保存できます。";
  // The save slots run from 31 to last_stage, each keyed by its last digit: stage 35 gets the
  // caption "ステージ35(&5)".
  for (int n = 31; n <= last_stage; ++n)
    save.add(menu_item("保存先", "ステージ" + std::to_string(n) + "(&" + std::to_string(n % 10) + ")", "", n))
        .on_click = [this, n] { 問題を保存_click(n); };
  stages.add(std::move(save));

  MenuItem colours = menu_item("", "原子の色(&C)");
  for (int k = 0; k < colour_scheme_count; ++k) {
    MenuItem& c = colours.add(menu_item("原子の色", std::string(colour_schemes[k].caption),
                                   std::string(colour_schemes[k].shortcut), k));
    c.checkable = true;
    // Only scheme 0 starts checked.
    c.checked = k == 0;
    c.on_click = [this, k] { 色種変更(k); };
  }

  MenuItem view = menu_item("二番目", "表示(&V)");
  view.add(menu_item("ランキング表示", "ランキング(&R)...", "Ctrl+R")).on_click = [this] {
    ランキング表示_click();
  };

  MenuItem options = menu_item("", "オプション(&O)");
  options.add(menu_item("オプション", "設定(&S)...", "Ctrl+O")).on_click = [this] { オプション_click(); };
  MenuItem& shine = options.add(menu_item("輝く", "ダイヤモンドは永遠の輝き(&D)", "Ctrl+D"));
  shine.checkable = true;
  shine.checked = true;
  shine.on_click = [this] { 輝く_click(); };

  MenuItem help = menu_item("", "ヘルプ(&H)");
  help.add(menu_item("indexだよ", "ヘルプ(&H)...", "Ctrl+H")).on_click = [this] {
    ws_.open_help("Pirukan.hlp");
  };
  help.add(menu_separator());
  help.add(menu_item("about", "バージョン情報(&A)...", "F3")).on_click = [this] { about_click(); };

  // Every local is moved-from after this loop. bind must run after the last add, because adding
  // moves the items already in the bar, and pointers taken earlier would no longer point at them.
  for (MenuItem* m : {&game, &stages, &colours, &view, &options, &help}) menu_bar.add(std::move(*m));
  menus.bind(menu_bar);
}

// Each pointer is found by the name given in build_menu, with the index where a name repeats.
void MainMenu::bind(MenuItem& bar) {
  start = &bar.at("start");
  ノルマ = &bar.at("ノルマ");
  コードから遊ぶ = &bar.at("コードから遊ぶ");
  コード入力 = &bar.at("コード入力");
  新しい問題 = &bar.at("新しい問題");
  問題作成 = &bar.at("問題作成");
  今日の問題 = {&bar.at("今日の問題", 0), &bar.at("今日の問題", 1)};
  コードをコピー = &bar.at("コードをコピー");
  問題を保存 = &bar.at("問題を保存");
  お手本 = &bar.at("お手本");
  ヒント = &bar.at("ヒント");
  一手戻す = &bar.at("一手戻す");
  やり直し = &bar.at("やり直し");
  考える時間 = &bar.at("考える時間");
  ステージ変更 = &bar.at("ステージ変更");
  二番目 = &bar.at("二番目");
  オプション = &bar.at("オプション");
  輝く = &bar.at("輝く");
  for (int k = 0; k < colour_scheme_count; ++k) 原子の色[k] = &bar.at("原子の色", k);
  // The loop starts at 1 because the stage items begin at stage 1.
  for (int n = 1; n < int(stages.size()); ++n) stages[n] = &bar.at(stage_menu_names[n / 10], n);
}

}  // namespace pirukan
