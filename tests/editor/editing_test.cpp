// Editing a stage: clicks on cells and slots, letter keys, the goal menus
// and the hand-over of the comment window.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace pirukan::testing {
namespace {

// Each test starts from an editor that loaded its data; the ASSERT in SetUp stops the test when
// loading fails.
class Editing : public EditorFixture, public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(editor.load()); }
};

TEST_F(Editing, NineClicksCycleTheBottomCellAndTheTenthEmptiesIt) {
  // The bottom cell of column 2: nine clicks take it through the listed symbols in order, and the
  // column's next free row stays 2 while the cell holds any of them.
  const int bottom = cell_index(2, 1);
  const char* expected[] = {"H", "C", "O", "N", "S", "Cl", "F", "◆", "◇"};
  for (const char* symbol : expected) {
    editor.click(bottom);
    EXPECT_EQ(editor.Label1[bottom].text, symbol);
    EXPECT_EQ(editor.next_free_row[2], 2);
    EXPECT_EQ(editor.selected_cell, bottom);
  }
  EXPECT_EQ(editor.Label1[bottom].colour, black);  // ◆ → ◇ keeps black
  // The tenth click empties the cell, so the column's next free row drops back to 1 and the
  // selection is cleared.
  editor.click(bottom);
  EXPECT_EQ(editor.Label1[bottom].text, "");
  EXPECT_EQ(editor.next_free_row[2], 1);
  EXPECT_EQ(editor.selected_cell, no_selection);
}

TEST_F(Editing, ADiamondBelowTheTopBecomesHydrogen) {
  clicks(cell_index(1, 1), 9);  // ◇
  editor.click(cell_index(1, 2));  // H above it
  // With an atom now above it, the ◇ at the bottom goes to H (white) on the next click instead of
  // on round, and column 1 keeps its next free row of 3.
  editor.click(cell_index(1, 1));
  EXPECT_EQ(editor.Label1[cell_index(1, 1)].text, "H");
  EXPECT_EQ(editor.Label1[cell_index(1, 1)].colour, (Rgb{255, 255, 255}));
  EXPECT_EQ(editor.next_free_row[1], 3);
}

TEST_F(Editing, ColumnThreeTakesSevenAtomsTheOthersEight) {
  // One click per cell, each column bottom up, so each click lands on that column's lowest empty
  // cell.
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) editor.click(cell_index(x, y));
  // Index 0 is unused; 9 means eight atoms in a column, and column 3 stops at 8, seven atoms.
  EXPECT_EQ(editor.next_free_row, (std::array<int, 6>{0, 9, 9, 8, 9, 9}));
  EXPECT_EQ(editor.Label1[cell_index(3, 8)].text, "");
  editor.click(cell_index(3, 7));
  ASSERT_EQ(editor.selected_cell, cell_index(3, 7));
  // Row 8 of column 3 can hold no atom: the click clears the selection and the cell stays empty,
  // while row 7 keeps the C of its second click.
  editor.click(cell_index(3, 8));
  EXPECT_EQ(editor.selected_cell, no_selection);
  EXPECT_EQ(editor.Label1[cell_index(3, 8)].text, "");
  EXPECT_EQ(editor.Label1[cell_index(3, 7)].text, "C");
}

TEST_F(Editing, ClicksAboveTheLowestEmptyCellChangeNothing) {
  editor.click(cell_index(4, 1));
  // Row 3 is above column 4's lowest empty row 2, so the click changes no cell and drops the
  // selection the first click made.
  editor.click(cell_index(4, 3));
  EXPECT_EQ(editor.next_free_row[4], 2);
  EXPECT_EQ(editor.Label1[cell_index(4, 3)].text, "");
  EXPECT_EQ(editor.selected_cell, no_selection);
}

TEST_F(Editing, ListSlotsGrowAtTheEndAndShrinkFromIt) {
  const int slot = first_slot - 1;  // slot k is Label1(slot + k)
  // Slots 1 to 3 fill; a click on slot 5 would leave a gap, so it changes nothing and clears the
  // selection.
  for (int k = 1; k <= 3; ++k) editor.click(slot + k);
  editor.click(slot + 5);
  EXPECT_EQ(editor.falling_count, 3);
  EXPECT_EQ(editor.Label1[slot + 5].text, "");
  EXPECT_EQ(editor.selected_cell, no_selection);
  editor.click(slot + 4);
  EXPECT_EQ(editor.falling_count, 4);
  EXPECT_EQ(editor.Label1[slot + 4].text, "H");
  EXPECT_EQ(editor.selected_cell, slot + 4);

  clicks(slot + 2, 8);  // ◇, but not the last entry: it goes on round
  EXPECT_EQ(editor.Label1[slot + 2].text, "◇");
  // A ninth click on an entry that is not the last goes round to H, and the count stays 4.
  editor.click(slot + 2);
  EXPECT_EQ(editor.Label1[slot + 2].text, "H");
  EXPECT_EQ(editor.falling_count, 4);
  clicks(slot + 4, 9);  // the last entry: ◇, then gone
  EXPECT_EQ(editor.falling_count, 3);
  EXPECT_EQ(editor.selected_cell, no_selection);
  // Slots 4 to 20 are added one at a time, so the count reaches 20.
  for (int k = 4; k <= 20; ++k) editor.click(slot + k);
  EXPECT_EQ(editor.falling_count, 20);
}

TEST_F(Editing, LetterKeysChangeTheSelectedLabelOnly) {
  editor.click(cell_index(2, 1));
  // 'L' gives Cl, shown in olive (128, 128, 0).
  editor.key_down('L');
  EXPECT_EQ(editor.Label1[cell_index(2, 1)].text, "Cl");
  EXPECT_EQ(editor.Label1[cell_index(2, 1)].colour, (Rgb{128, 128, 0}));
  struct Case { int key; const char* symbol; };
  // Each key sets its symbol on the selected cell; 'D' gives ◇ and 'K' gives ◆, while 'X' and '1'
  // have none and leave the S before them.
  for (Case c : {Case{'C', "C"}, {'D', "◇"}, {'F', "F"}, {'H', "H"}, {'K', "◆"}, {'N', "N"},
                 {'O', "O"}, {'S', "S"}, {'X', "S"}, {'1', "S"}}) {
    editor.key_down(c.key);
    EXPECT_EQ(editor.Label1[cell_index(2, 1)].text, c.symbol) << char(c.key);
  }
  EXPECT_EQ(editor.next_free_row[2], 2);
  EXPECT_EQ(editor.selected_cell, cell_index(2, 1));

  // Row 5 of column 2 is above its next free row 2, so the selection is cleared and the key
  // changes no label.
  editor.click(cell_index(2, 5));  // above the top: no selection
  const auto before = texts();
  editor.key_down('O');
  EXPECT_EQ(texts(), before);
}

TEST_F(Editing, GoalMenusMoveTheOneCheckMark) {
  MenuItem& bar = editor.menu_bar;
  EXPECT_TRUE(bar.at("全消し").checked);
  // The second argument picks sub-item 7 of the chain menu: the goal becomes a chain of 7 and the
  // clear item loses its mark.
  ASSERT_TRUE(bar.click("連鎖", 7));
  EXPECT_EQ(editor.goal_type, GoalType::chain);
  EXPECT_EQ(editor.goal_target, 7);
  EXPECT_FALSE(bar.at("全消し").checked);
  ASSERT_TRUE(bar.click("連鎖", 20));
  // Of the twenty chain items only the last one chosen, 20, carries the mark.
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(bar.at("連鎖", n).checked, n == 20) << n;
  ASSERT_TRUE(bar.click("全消し"));
  EXPECT_EQ(editor.goal_type, GoalType::clear);
  EXPECT_EQ(editor.goal_target, 0);
  EXPECT_TRUE(bar.at("全消し").checked);
  EXPECT_FALSE(bar.at("連鎖", 20).checked);
}

TEST_F(Editing, TheCommentWindowHandsItsTextOverWhenItCloses) {
  // Opening the comment window disables the editor and fills the box with the stage's comment.
  ASSERT_TRUE(editor.menu_bar.click("コメント編集"));
  EXPECT_FALSE(editor.enabled);
  EXPECT_TRUE(editor.comment_window.visible);
  EXPECT_EQ(editor.comment_window.Text1.text, new_stage_comment);

  editor.comment_window.set_text("");
  editor.comment_window.type("最短2手：水を作れ");
  // comment_text follows each change in the box, while stage_comment waits for the close request.
  EXPECT_EQ(editor.comment_text, "最短2手：水を作れ");
  EXPECT_EQ(editor.stage_comment, new_stage_comment);  // not before the window closes
  editor.comment_window.close_request();
  EXPECT_TRUE(editor.enabled);
  EXPECT_FALSE(editor.comment_window.visible);
  EXPECT_EQ(editor.stage_comment, "最短2手：水を作れ");
}

TEST_F(Editing, TheCommentBoxRefusesWhatTheStageFileCannotHold) {
  editor.コメント編集_click();
  editor.comment_window.set_text("ab");
  editor.comment_window.type("\"c\u00e9\U0001F600\td");  // quote, é, emoji, tab are dropped
  EXPECT_EQ(editor.comment_window.Text1.text, "abcd");
  // set_text returns false for a text holding a quote or a newline.
  EXPECT_FALSE(editor.comment_window.set_text("a\"b"));
  EXPECT_FALSE(editor.comment_window.set_text("a\nb"));
  // ～ and ① are characters CP932 holds, so this text is taken whole and handed over.
  EXPECT_TRUE(editor.comment_window.set_text("ヒント～①"));
  EXPECT_EQ(editor.comment_text, "ヒント～①");
}

}  // namespace
}  // namespace pirukan::testing
