// The title window's creation and the about box: what they show, the
// sounds they play, and the system-information button on desktops with and
// without such a program.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "windows/title_window.h"

namespace pirukan::testing {
namespace {

// Two generators seeded alike would give the same first value, so a differing value after load
// shows that load reseeded the game's generator.
TEST(TitleWindow, CreationPlaysTheStartUpSoundAndSeedsTheGame) {
  RecordingWindowSystem ws;
  Random game_random(0);
  const double unseeded = Random(0).next();
  タイトル title;
  title.load(ws, game_random);
  EXPECT_EQ(ws.sounds, std::vector<std::string>{"効果音\\起動音.WAV"});
  EXPECT_NE(game_random.next(), unseeded);
  EXPECT_EQ(title.メインタイトル.text, "Zarumeta");
  EXPECT_EQ(title.サブタイトル.text, "～Kesupora～");
  EXPECT_EQ(title.Label1.text, "Push any Key...");
  EXPECT_TRUE(title.visible);
  title.dismiss();
  EXPECT_FALSE(title.visible);
}

// Adds nothing to GameTest; the name only groups the about-box tests.
class AboutBoxTest : public GameTest {};

TEST_F(AboutBoxTest, ShowsTitleAndVersionAndPausesTheGame) {
  game.start();
  game.about_click();
  ASSERT_TRUE(game.about_box);
  const frmAbout& about = *game.about_box;
  EXPECT_EQ(about.caption, "Zarumeta～Kesupora～のﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(about.lblTitle.text, "Zarumeta～Kesupora～");
  EXPECT_EQ(about.lblVersion.text, "ﾊﾞｰｼﾞｮﾝ 3.25.0");
  EXPECT_EQ(about.cmdSysInfo.caption, "ｼｽﾃﾑ情報(&S)...");
  EXPECT_TRUE(about.visible);
  // While the box is open the main window takes no input and neither the fall nor the count timer
  // runs.
  EXPECT_FALSE(game.enabled);
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_FALSE(game.カウントタイマー.running());
  EXPECT_TRUE(game.play.state().falling_active);  // so activation resumes the game
}

TEST_F(AboutBoxTest, SoundsOnActivationAndOnEitherWayOfClosing) {
  game.about_click();
  game.about_box->activate();
  // OK only hides the box, so about_box still holds it and a later about_click can show it again.
  game.about_box->cmdOK_click();  // hides, keeps the window
  ASSERT_TRUE(game.about_box);
  EXPECT_FALSE(game.about_box->visible);
  EXPECT_TRUE(game.enabled);

  game.about_click();
  game.close_about_box();  // destroys it
  EXPECT_FALSE(game.about_box);
  EXPECT_TRUE(game.enabled);
  // Three sounds for two closes and one activation: the second about_click, with no activate, adds
  // none, so each close adds one 空 sound.
  EXPECT_EQ(ws.sounds, (std::vector<std::string>{"効果音\\バージョン情報.WAV", "効果音\\空.WAV",
                                                 "効果音\\空.WAV"}));
}

TEST_F(AboutBoxTest, SystemInformationShowsTheReportOrSaysItCannot) {
  game.about_click();
  // The recording window system pretends a system-information program exists; the click counts one
  // showing and opens no message box.
  ws.system_information = true;
  game.about_box->cmdSysInfo_click();
  EXPECT_EQ(ws.system_information_shown, 1);
  EXPECT_TRUE(ws.boxes.empty());

  // Without the program the click opens a single OK-only box under the program's title instead.
  ws.system_information = false;
  game.about_box->cmdSysInfo_click();
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
  EXPECT_EQ(ws.boxes[0].title, "Zarumeta～Kesupora～");
  EXPECT_EQ(ws.boxes[0].buttons, Buttons::ok);
}

}  // namespace
}  // namespace pirukan::testing
