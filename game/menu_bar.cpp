#include "game/main_window.h"

namespace pirukan {
namespace {
MenuItem item(std::string name, std::string caption, std::string shortcut = "", int index = -1) {
  MenuItem m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  m.shortcut = std::move(shortcut);
  m.index = index;
  return m;
}
MenuItem separator() {
  MenuItem m;
  m.separator = true;
  return m;
}
}  // namespace

void メイン::build_menu() {
  MenuItem game = item("", "Zarumeta(&S)");
  game.add(item("start", "通常モードで開始(&S)", "F2")).on_click = [this] { start(); };
  game.add(item("ノルマ", "ノルマモードで開始(&N)", "Ctrl+F2"));
  game.add(separator());
  game.add(item("exit_", "作成終了(&X)", "Ctrl+C")).on_click = [this] { 終了(); };

  // Stage menus: item index = stage number.
  MenuItem stages = item("ステージ変更", "ステージ変更(&K)");
  stages.visible = false;
  const std::array<std::pair<const char*, const char*>, 4> groups{
      {{"変更あ", "1～9"}, {"変更い", "10～19"}, {"変更う", "20～29"}, {"変更え", "30～39"}}};
  for (int g = 0; g < 4; ++g) {
    MenuItem sub = item("", groups[g].second);
    for (int n = g == 0 ? 1 : 10 * g; n <= 10 * g + 9; ++n) {
      std::string digits = std::to_string(n);
      std::string cap = g == 0 ? "&" + digits : digits.substr(0, 1) + "&" + digits.substr(1);
      MenuItem& stage = sub.add(item(groups[g].first, cap, "", n));
      stage.checkable = true;
    }
    stages.add(std::move(sub));
  }

  MenuItem colours = item("", "原子の色(&C)");
  for (int k = 0; k < colour_scheme_count; ++k) {
    MenuItem& c = colours.add(item("原子の色", std::string(colour_schemes[k].caption),
                                   std::string(colour_schemes[k].shortcut), k));
    c.checkable = true;
    c.checked = k == 0;
    c.on_click = [this, k] { 色種変更(k); };
  }

  MenuItem view = item("二番目", "表示(&V)");
  view.add(item("ランキング表示", "ランキング(&R)...", "Ctrl+R")).on_click = [this] {
    ランキング表示_click();
  };

  MenuItem options = item("", "オプション(&O)");
  options.add(item("オプション", "設定(&S)...", "Ctrl+O")).on_click = [this] { オプション_click(); };
  MenuItem& shine = options.add(item("輝く", "ダイヤモンドは永遠の輝き(&D)", "Ctrl+D"));
  shine.checkable = true;
  shine.checked = true;
  shine.on_click = [this] { 輝く_click(); };

  MenuItem help = item("", "ヘルプ(&H)");
  help.add(item("indexだよ", "ヘルプ(&H)...", "Ctrl+H")).on_click = [this] {
    ws_.open_help("Pirukan.hlp");
  };
  help.add(separator());
  help.add(item("about", "バージョン情報(&A)...", "F3")).on_click = [this] { about_click(); };

  for (MenuItem* m : {&game, &stages, &colours, &view, &options, &help}) menu_bar.add(std::move(*m));
}

}  // namespace pirukan
