/*
 * Shows the figures of a finished game and turns them into a one-line verdict. activate reads the
 * numbers back from the value labels' text. It picks a form of address by score and a title by the
 * first threshold met, then joins them. show_details disables this window while the molecule
 * window is up. close_request re-enables the ranking window, if one exists, and hides this one.
 */
#include "windows/result_window.h"

#include <charconv>

#include "windows/game_operations.h"
#include "windows/generated_molecules_window.h"
#include "windows/ranking_window.h"

namespace pirukan {
namespace {
const Font gothic{"ＭＳ Ｐゴシック", 14.25};

// from_chars reads leading digits only: "123abc" gives 123. Text with no number, or a value out of
// range, leaves v at 0.
std::int64_t number_in(const Label& l) {
  std::int64_t v = 0;
  std::from_chars(l.text.data(), l.text.data() + l.text.size(), v);
  return v;
}

// The bounds are strict. A score of exactly 100000 fails the second test and gets "君は", and 10000
// falls through to "あんたは".
const char* address(std::int64_t s) {
  if (s > 9999999) return "　先生は、";
  if (s > 100000) return "　あなたは、";
  if (s > 30000) return "　君は、";
  if (s > 10000) return "　御前は、";
  return "　あんたは、";
}

// The first test that holds wins. For example, gamer 11 with chain 6 gives "ゲーマー", and a low score
// reads as "未熟者" only when every other test fails.
const char* title(std::int64_t s, std::int64_t chain, std::int64_t gamer, std::int64_t danger,
                  std::int64_t mania) {
  if (gamer > 10) return "ゲーマー";
  if (chain > 5) return "連鎖のスペシャリスト";
  if (mania > 100) return "ヲタク";
  if (mania > 50) return "オタク";
  if (mania > 30) return "マニア";
  if (danger > 100) return "危険人物";
  if (s < 5000) return "未熟者";
  return "凡人";
}
}  // namespace

std::string result_comment(std::int64_t score, std::int64_t max_chain, std::int64_t gamer,
                           std::int64_t danger, std::int64_t mania) {
  return std::string(address(score)) + title(score, max_chain, gamer, danger, mania) + "です。";
}

結果::結果(GameOperations& main) : main_(main) {
  static constexpr std::array<const char*, 7> captions{
      "得点:", "最高連鎖数:", "ゲーマー度:", "危険度　　:", "マニア度　:", "発生物質数:", "全消し回数:"};
  // The captions are listed in a different order from the screen. rows puts each one level with
  // its value: 発生物質数 at 960 and ゲーマー度 at 1920.
  static constexpr std::array<int, 7> rows{0, 480, 1920, 2400, 2880, 960, 1440};
  for (int i = 0; i < 7; ++i) Label2[i] = label_at(captions[i], {0, rows[i], 1575, 375}, gothic);
  得点の表示 = label_at("0", {720, 0, 2175, 375}, gothic, Align::right);
  int row = 1;
  // row++ places the six values at 480, 960 and so on down to 2880, in the order listed.
  for (Label* value : {&最高連鎖数表示, &発生物質数, &全消し回数, &ゲーマー, &危険, &マニア})
    *value = label_at("0", {1680, 480 * row++, 1095, 375}, gothic);
  Label1 = label_at("", {0, 3360, 2775, 975}, {"HG丸ｺﾞｼｯｸM-PRO", 14.25});
  Command1 = {"詳細...", {120, 4320, 1215, 375}, true, false, [this] { show_details(); }};
  Command2 = {"閉じる", {1560, 4320, 1215, 375}, true, false, [this] { close_request(); }};
  MenuItem command = menu_item("", "コマンド(&C)");
  command.add(menu_item("更に詳しく", "詳細(&D)...", "F1")).on_click = [this] { show_details(); };
  command.add(menu_separator());
  command.add(menu_item("閉じる", "閉じる(&X)", "Ctrl+C")).on_click = [this] { close_request(); };
  menu_bar.add(std::move(command));
}

std::vector<Label*> 結果::labels() {
  std::vector<Label*> all;
  for (Label& l : Label2) all.push_back(&l);
  for (Label* l : {&得点の表示, &最高連鎖数表示, &発生物質数, &全消し回数, &ゲーマー, &危険, &マニア, &Label1})
    all.push_back(l);
  return all;
}

// The verdict is rebuilt on every activation, so it follows whatever the value labels hold at that
// moment.
void 結果::activate() {
  Label1.text = result_comment(number_in(得点の表示), number_in(最高連鎖数表示), number_in(ゲーマー),
                               number_in(危険), number_in(マニア));
}

void 結果::show_details() {
  enabled = false;
  main_.molecule_window().visible = true;
  main_.molecule_window().activate();
}

// This runs only while enabled; the molecule window's closing restores that.
void 結果::close_request() {
  if (!enabled) return;  // the molecule list has it disabled
  if (ランキング* r = main_.ranking_window()) {
    r->enabled = true;
    r->activate();
  }
  visible = false;
}

}  // namespace pirukan
