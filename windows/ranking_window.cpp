/*
 * Builds the ranking window's layout and menu, then routes buttons and menu items to five
 * handlers. The `enabled` flag is shared with the result window: show_results clears it and
 * 結果::close_request sets it back and calls activate. While it is clear, close_request does
 * nothing. The category items carry one check mark between them, chosen by matching 消え方's text
 * against the settings dialog's 発生 captions.
 */
#include "windows/ranking_window.h"

#include "windows/game_operations.h"
#include "platform/seam.h"
#include "windows/result_window.h"
#include "windows/settings_dialog.h"

namespace pirukan {
namespace {
const Font mincho{"ＪＳ明朝", 15.75};
}  // namespace

ランキング::ランキング(GameOperations& main) : main_(main) {
  const Font f = window_font;
  表示 = label_at("分子大量生産者", {0, 0, 7095, 615}, f, Align::centre);
  時間 = label_at("", {360, 720, 3375, 495}, mincho, Align::right);
  消え方 = label_at("", {3600, 720, 3375, 615}, mincho, Align::right);
  Label1 = label_at("順位", {0, 1440, 1215, 495}, f);
  Label2 = label_at("名前", {1440, 1440, 1215, 495}, f);
  Label4 = label_at("得点", {4440, 1440, 1215, 495}, f);
  static constexpr std::array<const char*, 5> places{"１：", "２：", "３：", "４：", "５："};
  for (int i = 0; i < 5; ++i) {
    // Each row sits 600 below the one before: place 1 at 2040, place 5 at 4440.
    const int y = 2040 + 600 * i;
    Label3[i] = label_at(places[i], {0, y, 615, 495}, f);
    名前[i] = label_at("", {600, y, 2895, 495}, {"ＪＳＰ明朝", 20.25});
    点[i] = label_at("", {3600, y, 3375, 375}, {"TT-JTCナミキ教科書体P", 18}, Align::right);
  }
  Command1 = {"結果...", {240, 120, 1095, 375}, false, false, [this] { show_results(); }};
  Command2 = {"閉じる", {240, 600, 1095, 375}, true, false, [this] { close_request(); }};

  MenuItem command = menu_item("", "コマンド(&C)");
  MenuItem& results = command.add(menu_item("結果表示", "結果(&R)...", "F1"));
  results.enabled = false;
  results.on_click = [this] { show_results(); };
  command.add(menu_separator());
  command.add(menu_item("初期化", "ランキング初期化(&F)...", "Ctrl+F")).on_click = [this] {
    初期化_click();
  };
  command.add(menu_separator());
  command.add(menu_item("閉じる", "閉じる(&X)", "Ctrl+C")).on_click = [this] { close_request(); };
  MenuItem others = menu_item("", "他のランキング(&E)");
  static constexpr std::array<const char*, 5> sets{"全て(&1)", "安定するもの(&2)", "中学生用(&3)",
                                                   "３つ以上(&4)", "カスタム(&5)"};
  for (int k = 0; k < 5; ++k) {
    MenuItem& item = others.add(
        menu_item("ランキング", sets[k], "Shift+F" + std::to_string(k + 1), k));
    item.checkable = true;
    item.on_click = [this, k] { category(k); };
  }
  menu_bar.add(std::move(command));
  menu_bar.add(std::move(others));
  // These pointers are taken only after both menus are moved into menu_bar, so they point at the
  // items the bar holds, not at the local builders.
  結果表示 = &menu_bar.at("結果表示");
  for (int k = 0; k < 5; ++k) categories[k] = &menu_bar.at("ランキング", k);
}

std::vector<Label*> ランキング::labels() {
  std::vector<Label*> all{&表示, &時間, &消え方, &Label1, &Label2, &Label4};
  for (auto* row : {&Label3, &名前, &点})
    for (Label& l : *row) all.push_back(&l);
  return all;
}

void ランキング::check_category(int k) {
  // Any k outside 0..4, such as -1, leaves every item unchecked.
  for (int i = 0; i < 5; ++i) categories[i]->checked = i == k;
}

// With no caption matching, as with the empty text the constructor gives 消え方, nothing is checked.
// If two captions matched, the later one would win.
void ランキング::activate() {
  int shown = -1;
  for (int k = 0; k < 5; ++k)
    if (消え方.text == main_.settings().発生[k].caption) shown = k;
  check_category(shown);
}

// The marks are cleared before the ranking change and set again after it, so during ランキング変更 no
// category shows as chosen.
void ランキング::category(int k) {
  check_category(-1);
  消え方.text = main_.settings().発生[k].caption;
  main_.ランキング変更(main_.settings().タイムアタック.value, k);
  check_category(k);
}

// The question defaults to No, and only an explicit Yes clears the ranking.
void ランキング::初期化_click() {
  const Answer a = main_.window_system().ask({"初期化します。",
                                              "ランキングデータを消去します。よろしいですか？",
                                              Icon::none, Buttons::yes_no, Answer::no});
  if (a == Answer::yes) main_.ランキング初期化();
}

// This window stays disabled until the result window's close_request enables it again.
void ランキング::show_results() {
  enabled = false;
  main_.result_window().visible = true;
  main_.result_window().activate();
}

void ランキング::close_request() {
  // While the result window has it disabled, its close box is dead.
  if (enabled) main_.destroy_ranking();
}

}  // namespace pirukan
