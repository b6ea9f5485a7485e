// The settings dialog's handlers, through changes made the way a click or
// the loader makes them, on a game loaded from the shipped data.
#include <gtest/gtest.h>

#include <set>

#include "game_fixture.h"

namespace pirukan {
namespace {

using testing::GameTest;

std::set<int> kinds(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> s;
  for (auto [a, b] : spans)
    for (int k = a; k <= b; ++k) s.insert(k);
  return s;
}

class SettingsDialog : public GameTest {
 protected:
  std::set<int> checked() const {
    std::set<int> s;
    for (int k = 0; k <= last_molecule_kind; ++k)
      if (settings.Check1[k].value == 1) s.insert(k);
    return s;
  }
  bool quota_item() { return game.menu_bar.at("ノルマ").enabled; }
  void click(CheckBox& box) { settings.set(box, 1 - box.value); }
};

TEST_F(SettingsDialog, PresetsCheckTheirKindsAndNameTheChloramines) {
  const struct {
    int set;
    std::set<int> kinds;
    const char* chloramines;
  } cases[] = {
      {1,
       kinds({{0, 5}, {9, 9}, {11, 14}, {16, 23}, {25, 25}, {27, 27}, {29, 29}, {31, 31}, {33, 38},
              {41, 46}, {48, 48}}),
       "塩化窒素"},
      {2, kinds({{0, 4}, {10, 10}, {12, 17}, {25, 26}, {37, 37}, {46, 46}}), "クロラミン類"},
      // Everything but the two-atom kinds.
      {3, kinds({{11, 22}, {24, 36}, {38, 50}}), "クロラミン類"},
      {0, kinds({{0, 50}}), "クロラミン類"},
  };
  for (const auto& c : cases) {
    settings.select(c.set);
    EXPECT_EQ(checked(), c.kinds) << c.set;
    EXPECT_EQ(settings.発生_selected, c.set);
    EXPECT_EQ(settings.発生_tag, std::to_string(c.set));
    EXPECT_EQ(settings.Check1[31].caption, c.chloramines) << c.set;
    // Applying a set is not a player's change: the selection stays.
    EXPECT_EQ(quota_item(), c.set == 0) << c.set;
  }
}

TEST_F(SettingsDialog, CustomKeepsEveryBoxAndAllRestoresThem) {
  settings.select(1);
  const std::set<int> stable = checked();
  settings.select(4);
  EXPECT_EQ(checked(), stable);
  EXPECT_EQ(settings.発生_tag, "4");
  EXPECT_EQ(settings.Check1[31].caption, "クロラミン類");
  EXPECT_FALSE(quota_item());

  settings.select(0);
  EXPECT_EQ(checked().size(), 51u);
  EXPECT_TRUE(quota_item());
}

TEST_F(SettingsDialog, OneMoleculeBoxSwitchesToCustom) {
  settings.select(1);
  std::set<int> expected = checked();
  click(settings.Check1[12]);  // water, in set 1
  expected.erase(12);
  EXPECT_EQ(settings.発生_selected, 4);
  EXPECT_EQ(settings.発生_tag, "4");
  EXPECT_EQ(settings.Check1[31].caption, "クロラミン類");
  EXPECT_EQ(checked(), expected);
  EXPECT_FALSE(quota_item());

  // Setting a box to the value it has is no change.
  settings.select(0);
  settings.z(5, 1);
  EXPECT_EQ(settings.発生_selected, 0);
}

TEST_F(SettingsDialog, FluorineAtomsGreyTheirKindsButKeepTheirValues) {
  const std::set<int> fluorine{37, 23, 9, 40, 21, 36, 49};
  settings.z(40, 0);
  click(settings.F原子);
  for (int k = 0; k <= last_molecule_kind; ++k)
    EXPECT_EQ(settings.Check1[k].enabled, !fluorine.contains(k)) << k;
  EXPECT_EQ(settings.Check1[40].value, 0);
  EXPECT_EQ(settings.Check1[37].value, 1);
  EXPECT_FALSE(quota_item());

  // A set chosen now still writes the greyed boxes.
  settings.select(3);
  EXPECT_EQ(settings.Check1[37].value, 0);
  EXPECT_EQ(settings.Check1[40].value, 1);
  EXPECT_FALSE(settings.Check1[40].enabled);

  click(settings.F原子);
  for (int k : fluorine) EXPECT_TRUE(settings.Check1[k].enabled) << k;
}

// The play reads its options as a value taken from the dialog: every kind
// of change, by a box or a preset, reaches it at once.
TEST_F(SettingsDialog, EveryChangeReachesThePlaysOptions) {
  const PlayOptions& o = game.play.options();
  settings.select(1);
  EXPECT_TRUE(o.kinds.stable_set_chosen());
  EXPECT_EQ(o.names[kind::クロラミン類], "塩化窒素");
  click(settings.Check1[0]);
  EXPECT_FALSE(o.kinds.enabled(0));
  EXPECT_FALSE(o.kinds.stable_set_chosen());
  click(settings.F原子);
  for (int k = 0; k <= last_molecule_kind; ++k)
    EXPECT_EQ(o.orderable[std::size_t(k)], settings.Check1[k].value == 1 && settings.Check1[k].enabled) << k;
  click(settings.勉強モード);
  click(settings.指令モード);
  click(settings.タイムアタック);
  EXPECT_EQ(o.study_mode, settings.勉強モード.value == 1);
  EXPECT_EQ(o.command_mode, settings.指令モード.value == 1);
  EXPECT_EQ(o.time_match_chosen, settings.タイムアタック.value == 1);
  EXPECT_EQ(o.fluorine, settings.F原子.value);
  EXPECT_TRUE(o == play_options(settings));
}

TEST_F(SettingsDialog, TimeMatchFlipsTheRemainingTimeAndSetsTheCaption) {
  Label& left = game.残り時間表示;
  left.text = "残り12秒";
  click(settings.タイムアタック);
  EXPECT_TRUE(left.visible);
  EXPECT_EQ(left.text, "残り60秒");
  EXPECT_EQ(game.caption, "タイムマッチ");
  EXPECT_FALSE(quota_item());
  click(settings.タイムアタック);
  EXPECT_FALSE(left.visible);
  EXPECT_EQ(game.caption, "Zarumeta～Kesupora～");
  EXPECT_TRUE(quota_item());

  // A flip, not a copy: out of step, the label stays out of step.
  left.visible = true;
  click(settings.タイムアタック);
  EXPECT_FALSE(left.visible);
}

TEST_F(SettingsDialog, QuotaItemFollowsWhicheverRuleRanLast) {
  settings.select(4);
  click(settings.指令モード);
  EXPECT_TRUE(game.指令表示.visible);
  EXPECT_TRUE(quota_item());  // the command rule
  click(settings.F原子);
  EXPECT_FALSE(quota_item());  // quota_menu_rule
  click(settings.指令モード);
  EXPECT_FALSE(game.指令表示.visible);
  click(settings.指令モード);
  EXPECT_TRUE(quota_item());
  click(settings.タイムアタック);
  EXPECT_FALSE(quota_item());

  // Selecting the selected set runs its handler all the same.
  click(settings.タイムアタック);
  click(settings.F原子);
  settings.select(0);
  click(settings.指令モード);  // off: the command rule disables
  EXPECT_FALSE(quota_item());
  settings.select(0);
  EXPECT_TRUE(quota_item());
  // A click on the selected option is no change.
  click(settings.指令モード);
  click(settings.指令モード);  // on and off again: disabled
  settings.click_option(0);
  EXPECT_FALSE(quota_item());
}

TEST_F(SettingsDialog, SpellingRenamesTheFluorineCaptions) {
  EXPECT_EQ(settings.Check1[21].caption, "酸化弗素");  // until the spelling first changes
  click(settings.フッ素);
  const std::pair<int, const char*> katakana[] = {{37, "フッ素"},       {23, "フッ化水素"},
                                                  {9, "フッ化塩素"},    {40, "フッ化シアン"},
                                                  {21, "フッ化酸素"},   {49, "次亜フッ素酸"}};
  for (auto [k, name] : katakana) EXPECT_EQ(settings.Check1[k].caption, name) << k;
  EXPECT_EQ(settings.フッ素.caption, "フッ素を漢字表記");
  EXPECT_EQ(settings.F原子.caption, "フッ素原子を落とす");
  EXPECT_EQ(settings.Check1[36].caption, "フロンガス類");

  click(settings.フッ素);
  EXPECT_EQ(settings.Check1[21].caption, "弗化酸素");
  EXPECT_EQ(settings.Check1[49].caption, "次亜弗素酸");
  EXPECT_EQ(settings.フッ素.caption, "弗素を漢字表記");
  EXPECT_EQ(settings.F原子.caption, "弗素原子を落とす");
}

TEST_F(SettingsDialog, SparkleBoxAndMenuItemShareOneState) {
  game.play.set_up([&](PlayState& ps) { ps.board.set(cell_index(1, 1), "◇"); });
  game.Label1[cell_index(1, 1)].colour = {1, 2, 3};
  click(settings.ダイヤモンド);
  EXPECT_FALSE(game.menu_bar.at("輝く").checked);
  EXPECT_FALSE(game.ダイヤの輝き.running());
  EXPECT_EQ(game.Label1[cell_index(1, 1)].colour, black);

  // The menu item switches it back while the dialog is away; opening the
  // dialog brings the box in line.
  game.menu_bar.click("輝く");
  EXPECT_EQ(settings.ダイヤモンド.value, 0);
  game.menu_bar.click("オプション");
  EXPECT_EQ(settings.ダイヤモンド.value, 1);
  EXPECT_TRUE(game.ダイヤの輝き.running());
}

TEST_F(SettingsDialog, OpensOnlyWhileNoGameRunsAndClosingGivesInputBack) {
  game.menu_bar.click("オプション");
  EXPECT_TRUE(settings.visible);
  EXPECT_FALSE(game.enabled);
  settings.close();
  EXPECT_FALSE(settings.visible);
  EXPECT_TRUE(game.enabled);

  game.start();
  game.menu_bar.click("オプション");
  EXPECT_FALSE(settings.visible);
  EXPECT_TRUE(game.enabled);
}

}  // namespace
}  // namespace pirukan
