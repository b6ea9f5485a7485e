// The editor's start-up check on the game's settings file, its colours and
// the close question.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace pirukan::testing {
namespace {

// Sets indices 3 to 32, thirty entries, all to "#TRUE#" while the completion flag stays false. The
// editor must go by the recorded completion, not by the cleared stages.
std::vector<std::string> with_stages_1_to_30_but_no_completion() {
  std::vector<std::string> l = settings_lines_for(0, 0, false);
  for (int i = 3; i <= 32; ++i) l[i] = "#TRUE#";  // line 3 is element 0
  return l;
}

TEST(EditorStart, RefusesUnlessTheGameRecordedTheCompletedCourse) {
  struct Case {
    const char* name;
    std::vector<std::string> settings;
    const char* refusal;  // null: starts
  };
  // v15 replaces the first line with "1.5". oldest drops the first line and puts a six-field line
  // in its place. Both are refused as incompatible.
  std::vector<std::string> v15 = settings_lines_for(0, 0, true);
  v15[0] = "1.5";
  std::vector<std::string> oldest = settings_lines_for(0, 0, true);
  oldest.erase(oldest.begin());
  oldest[0] = "3,1,0,0,1,0";
  const Case cases[] = {
      {"completed", settings_lines_for(0, 0, true), nullptr},
      {"custom set, completed", settings_lines_for(0, 4, true), nullptr},
      {"not completed", settings_lines_for(0, 0, false), course_not_completed},
      {"custom set, not completed", settings_lines_for(0, 4, false), course_not_completed},
      {"stages 1..30 cleared, completion not recorded", with_stages_1_to_30_but_no_completion(),
       course_not_completed},
      {"version 1.5", v15, incompatible_settings},
      {"oldest layout", oldest, incompatible_settings},
  };
  // A refused start must return false, stay hidden, end, and show exactly one OK box with the
  // editor's title.
  for (const Case& c : cases) {
    EditorFixture f(c.settings);
    EXPECT_EQ(f.editor.load(), c.refusal == nullptr) << c.name;
    EXPECT_EQ(f.editor.visible, c.refusal == nullptr) << c.name;
    EXPECT_EQ(f.ws.ended, c.refusal != nullptr) << c.name;
    if (c.refusal) {
      ASSERT_EQ(f.ws.boxes.size(), 1u) << c.name;
      EXPECT_EQ(f.ws.boxes[0].text, c.refusal) << c.name;
      EXPECT_EQ(f.ws.boxes[0].title, editor_title) << c.name;
      EXPECT_EQ(f.ws.boxes[0].buttons, Buttons::ok) << c.name;
    } else {
      EXPECT_TRUE(f.ws.boxes.empty()) << c.name;
    }
  }
}

TEST(EditorStart, AMissingOrShortSettingsFileIsNamedAndEndsTheEditor) {
  std::vector<std::string> short_file = settings_lines_for(0, 4, true);
  // Cutting the file to 20 lines ends it inside the custom values of set 4.
  short_file.resize(20);  // inside the custom values
  for (const auto& settings : {std::vector<std::string>{}, short_file}) {
    EditorFixture f(settings);
    // The fixture writes a settings file even from an empty list, so it is removed to test a
    // missing file.
    if (settings.empty()) std::filesystem::remove(f.dir() / "設定.dat");
    EXPECT_FALSE(f.editor.load());
    EXPECT_TRUE(f.ws.ended);
    ASSERT_EQ(f.ws.boxes.size(), 1u);
    EXPECT_NE(f.ws.boxes[0].text.find("設定.dat"), std::string::npos) << f.ws.boxes[0].text;
  }
}

TEST(EditorStart, AtomColoursFollowTheGamesSchemesZeroToFour) {
  struct Case { int scheme; Rgb hydrogen, chlorine; };
  // Schemes 5 and 9 lie outside 0 to 4, so every atom, sulfur included, is drawn in black.
  for (Case c : {Case{0, {255, 255, 255}, {128, 128, 0}}, {2, {255, 255, 255}, {255, 128, 0}},
                 {3, {255, 0, 0}, {0, 128, 0}}, {5, black, black}, {9, black, black}}) {
    EditorFixture f(settings_lines_for(c.scheme, 0, true));
    ASSERT_TRUE(f.editor.load());
    EXPECT_EQ(f.editor.colour_scheme, c.scheme);
    // Clicking cell 0 gives H. The 'L' key turns it to Cl and 'S' to S, each recoloured under the
    // scheme.
    f.editor.click(0);
    EXPECT_EQ(f.editor.Label1[0].colour, c.hydrogen) << c.scheme;
    f.editor.key_down('L');
    EXPECT_EQ(f.editor.Label1[0].colour, c.chlorine) << c.scheme;
    f.editor.key_down('S');
    EXPECT_EQ(f.editor.Label1[0].colour, (c.scheme <= 4 ? Rgb{255, 255, 0} : black)) << c.scheme;
  }
}

TEST(EditorStart, TheCloseQuestionEndsOnlyOnYes) {
  EditorFixture f;
  ASSERT_TRUE(f.editor.load());
  // A No to the close question leaves the editor running. A Yes to the 終了 menu item ends it.
  f.ws.answers = {Answer::no};
  f.editor.close_request();
  EXPECT_FALSE(f.ws.ended);
  ASSERT_EQ(f.ws.boxes.size(), 1u);
  EXPECT_EQ(f.ws.boxes[0].title, "終了します");
  EXPECT_EQ(f.ws.boxes[0].text, "終了してもよろしいですか？");
  f.ws.answers = {Answer::yes};
  ASSERT_TRUE(f.editor.menu_bar.click("終了"));
  EXPECT_TRUE(f.ws.ended);
}

TEST(EditorStart, MenusCarryTheirCaptionsAndShortcuts) {
  EditorFixture f;
  MenuItem& bar = f.editor.menu_bar;
  // "&" marks the access character, so 1 gets "&1" and 10 gets "1&0". find returns nullptr for
  // numbers a menu lacks: 0 under 読む0, and 30 under 保存, which starts at 31.
  EXPECT_EQ(bar.at("読む0", 1).caption, "&1");
  EXPECT_EQ(bar.at("読む1", 10).caption, "1&0");
  EXPECT_EQ(bar.at("読む3", 39).caption, "3&9");
  EXPECT_EQ(bar.find("読む0", 0), nullptr);
  EXPECT_EQ(bar.at("保存", 31).shortcut, "Shift+F1");
  EXPECT_EQ(bar.at("保存", 39).shortcut, "Shift+F9");
  EXPECT_EQ(bar.find("保存", 30), nullptr);
  // Chains 1 to 9 carry an access digit, and 10 onwards none.
  EXPECT_EQ(bar.at("連鎖", 9).caption, "&9連鎖");
  EXPECT_EQ(bar.at("連鎖", 10).caption, "10連鎖");
  EXPECT_FALSE(bar.at("解けるか確認").enabled);  // no solver given
  EXPECT_EQ(bar.at("元に戻す").shortcut, "Ctrl+Z");
  EXPECT_EQ(bar.at("やり直す").shortcut, "Ctrl+Y");
  EXPECT_EQ(bar.at("新規").shortcut, "Ctrl+N");
  EXPECT_EQ(bar.at("ヘルプ").shortcut, "Ctrl+H");
}

// The help menu asks the window system for the editor's own document, and
// says so when there is none to open.
TEST(EditorStart, TheHelpMenuOpensTheEditorsDocument) {
  // Records each requested file and returns have, so setting have to false makes the open fail.
  struct HelpShelf : RecordingWindowSystem {
    bool have = true;
    std::vector<std::string> opened;
    bool open_help(const std::string& file) override {
      opened.push_back(file);
      return have;
    }
  } shelf;
  // The editor is not loaded, since the help menu works without settings.
  ステージエディタ editor(shelf, ".");
  ASSERT_TRUE(editor.menu_bar.click("ヘルプ"));
  EXPECT_EQ(shelf.opened, std::vector<std::string>{"PirukanEditor.hlp"});
  EXPECT_TRUE(shelf.boxes.empty());
  shelf.have = false;
  editor.menu_bar.click("ヘルプ");
  ASSERT_EQ(shelf.boxes.size(), 1u);
  EXPECT_EQ(shelf.boxes[0].text, "ヘルプが見つかりません。");
}

}  // namespace
}  // namespace pirukan::testing
