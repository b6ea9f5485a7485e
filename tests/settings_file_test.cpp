// The settings file: its three layouts read into the dialog in the order a
// player would have clicked, the 1.6 layout written back at a confirmed
// quit, and damaged files reported by file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "data_folder_copy.h"
#include "play_setup.h"
#include "datafiles/cp932.h"
#include "datafiles/field_reader.h"
#include "game/main_window.h"
#include "recording_window_system.h"
#include "windows/settings_dialog.h"

namespace pirukan {
namespace {

namespace fs = std::filesystem;

std::string lines(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& p : parts) text += p + "\r\n";
  return text;
}
std::string repeat(const std::string& line, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += line + "\r\n";
  return text;
}
// Custom values 0..count-1: every third kind off.
std::string custom(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += (k % 3 == 0 ? "0" : "1") + std::string("\r\n");
  return text;
}
std::string stages(int cleared_up_to) {
  std::string text;
  for (int i = 0; i <= 40; ++i) text += (i >= 1 && i <= cleared_up_to ? "#TRUE#" : "#FALSE#") + std::string("\r\n");
  return text;
}

// One run of the game on a data folder whose settings file is given.
struct GameRun {
  testing::DataFolderCopy data;
  設定 settings;
  testing::RecordingWindowSystem ws;
  メイン game{settings, ws, data.path()};

  explicit GameRun(const std::string& settings_text) {
    std::ofstream(data.path() / "設定.dat", std::ios::binary) << *cp932::from_utf8(settings_text);
    game.load();
  }
  std::string file() const {
    std::ifstream in(data.path() / "設定.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return *cp932::to_utf8(bytes.str());
  }
  void quit() {
    ws.answers = {Answer::yes};
    game.終了();
  }
};

// What the dialog shows: values, captions and enabled states of every box.
std::string dialog_state(設定& s) {
  std::string state = std::to_string(s.発生_selected) + s.発生_tag + "|";
  const auto box = [&](const CheckBox& b) {
    state += std::to_string(b.value) + b.caption + (b.enabled ? "" : "(off)") + ",";
  };
  for (auto [name, b] : s.option_boxes()) box(*b);
  for (const CheckBox& b : s.Check1) box(b);
  return state;
}

TEST(SettingsFile, ThreeLayoutsReadToTheSameDialog) {
  // Colour scheme 2, no sparkle, time match, command mode, fluorine, the
  // custom set, katakana spelling; stages 1..3 cleared.
  GameRun oldest(lines({"2", "0,1,1,1,4"}) + custom(46) + stages(3));
  GameRun v15(lines({"1.5", "2,0,1,1,1,4,0"}) + custom(46) + stages(3));
  GameRun v16(lines({"1.6", "2,0,1,1,1,4,0"}) + custom(46) + repeat("1", 5) + stages(3) + "0\r\n");
  for (GameRun* r : {&oldest, &v15, &v16}) {
    EXPECT_EQ(dialog_state(r->settings), dialog_state(v16.settings));
    EXPECT_EQ(r->game.colour_scheme, 2);
    EXPECT_TRUE(r->game.menu_bar.at("原子の色", 2).checked);
    EXPECT_EQ(r->game.caption, "タイムマッチ");
    EXPECT_TRUE(r->game.残り時間表示.visible);
    EXPECT_TRUE(r->game.指令表示.visible);
    EXPECT_FALSE(r->game.menu_bar.at("輝く").checked);
    EXPECT_FALSE(r->game.ダイヤの輝き.running());
    EXPECT_TRUE(r->game.menu_bar.at("変更あ", 3).checked);
    EXPECT_FALSE(r->game.menu_bar.at("変更あ", 4).checked);
  }
  EXPECT_EQ(v16.settings.Check1[3].value, 0);
  EXPECT_EQ(v16.settings.Check1[21].caption, "フッ化酸素");
  // The newer layouts end with the command rule: ノルマ follows 指令モード.
  EXPECT_FALSE(oldest.game.menu_bar.at("ノルマ").enabled);
  EXPECT_TRUE(v15.game.menu_bar.at("ノルマ").enabled);
  EXPECT_TRUE(v16.game.menu_bar.at("ノルマ").enabled);
}

TEST(SettingsFile, OlderCustomListKeepsTheLaterKindsAndIsWrittenAsTheNewest) {
  GameRun r(lines({"1.5", "0,1,0,0,1,4,1"}) + custom(46) + stages(0));
  for (int k = 46; k <= 50; ++k) EXPECT_EQ(r.settings.Check1[k].value, 1) << k;
  EXPECT_EQ(r.settings.Check1[45].value, 0);
  r.quit();
  EXPECT_TRUE(r.ws.ended);
  EXPECT_EQ(r.file(), lines({"1.6", "0,1,0,0,1,4,1"}) + custom(46) + repeat("1", 5) + stages(0) + "0\r\n");
}

TEST(SettingsFile, WriteThenReadGivesBackTheSameFile) {
  const std::string text =
      lines({"1.6", "4,0,1,1,0,4,0"}) + custom(51) + stages(7) + "1\r\n";
  GameRun first(text);
  testing::mark_cleared(first.game.play, {40});  // carried along
  first.quit();
  const std::string written = first.file();
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 95);

  GameRun second(written);
  EXPECT_EQ(dialog_state(second.settings), dialog_state(first.settings));
  EXPECT_EQ(second.game.play.cleared_stages(), first.game.play.cleared_stages());
  EXPECT_EQ(second.settings.勉強モード.value, 1);
  second.quit();
  EXPECT_EQ(second.file(), written);
}

TEST(SettingsFile, ShippedFileIsTheDialogsInitialState) {
  GameRun r(lines({"1.6", "0,1,0,0,1,0,1"}) + stages(0) + "0\r\n");
  設定 initial;
  EXPECT_EQ(dialog_state(r.settings), dialog_state(initial));
  // The command rule ran last, so quota mode waits for a change of options.
  EXPECT_FALSE(r.game.menu_bar.at("ノルマ").enabled);

  testing::DataFolderCopy shipped;
  std::ifstream in(shipped.path() / "設定.dat", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string file = bytes.str();
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 44);
  r.quit();
  EXPECT_EQ(r.file(), file);
}

TEST(SettingsFile, OldestLayoutSwitchesTheKanjiOff) {
  GameRun r(lines({"3", "1,0,0,1,0"}) + stages(0));
  EXPECT_EQ(r.game.colour_scheme, 3);
  EXPECT_EQ(r.settings.フッ素.value, 0);
  EXPECT_EQ(r.settings.Check1[37].caption, "フッ素");
  // No command rule at the end: the set's own rule stands.
  EXPECT_TRUE(r.game.menu_bar.at("ノルマ").enabled);
}

TEST(SettingsFile, ColourSchemeOutOfRangeKeepsTheColoursAndChecksNoItem) {
  GameRun r(lines({"1.6", "7,1,0,0,1,0,1"}) + stages(0) + "0\r\n");
  EXPECT_EQ(r.game.colour_scheme, 7);
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(r.game.menu_bar.at("原子の色", k).checked) << k;
  EXPECT_EQ(r.game.atom_colours[1], (Rgb{255, 255, 255}));  // scheme 0, as created
  r.quit();
  EXPECT_EQ(r.file().substr(0, 7), "1.6\r\n7,");
}

TEST(SettingsFile, DamagedFilesNameTheFileAndTheLine) {
  const std::string good_tail = stages(0) + "0\r\n";
  const struct {
    const char* what;
    std::string text;
    const char* where;
  } cases[] = {
      {"short", lines({"1.6", "0,1,0,0,1,0,1"}) + repeat("#FALSE#", 10), "設定.dat の 13 行目"},
      {"not a number", lines({"1.6", "0,1,x,0,1,0,1"}) + good_tail, "設定.dat の 2 行目"},
      {"set outside 0..4", lines({"1.6", "0,1,0,0,1,5,1"}) + good_tail, "設定.dat の 2 行目"},
      {"check value 2", lines({"1.6", "0,1,0,0,2,0,1"}) + good_tail, "設定.dat の 2 行目"},
      {"custom value -1", lines({"1.6", "0,1,0,0,1,4,1"}) + repeat("1", 9) + "-1\r\n" + custom(41) + good_tail,
       "設定.dat の 12 行目"},
      {"study mode 3", lines({"1.6", "0,1,0,0,1,0,1"}) + stages(0) + "3\r\n", "設定.dat の 44 行目"},
      {"empty", "", "設定.dat の 1 行目"},
  };
  for (const auto& c : cases) {
    try {
      GameRun r(c.text);
      ADD_FAILURE() << c.what << " loaded";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(SettingsFile, IsReadFirstAndRequired) {
  testing::DataFolderCopy data;
  設定 settings;
  testing::RecordingWindowSystem ws;
  メイン game{settings, ws, data.path()};
  const auto load_error = [&]() -> std::string {
    try {
      game.load();
    } catch (const DataFileError& e) {
      return e.what();
    }
    return "loaded";
  };
  fs::remove(data.path() / "設定.dat");
  EXPECT_NE(load_error().find("設定.dat"), std::string::npos);
  // Before the atom table: with both damaged, the settings file is named.
  fs::remove(data.path() / "原子.dat");
  std::ofstream(data.path() / "設定.dat") << "1.6\r\n";
  EXPECT_NE(load_error().find("設定.dat の 2 行目"), std::string::npos);
}

TEST(SettingsFile, FailedWriteAtQuitAsksWhetherToQuitAnyway) {
  GameRun r(lines({"1.6", "0,1,0,0,1,0,1"}) + stages(0) + "0\r\n");
  r.game.start();
  r.game.ranking_table.list(0, 0)[0] = {"Ann", 42};
  // A folder in the file's place: the new file cannot replace it.
  fs::remove(r.data.path() / "設定.dat");
  fs::create_directories(r.data.path() / "設定.dat" / "in the way");
  r.ws.answers = {Answer::yes, Answer::no};
  r.game.終了();
  EXPECT_FALSE(r.ws.ended);
  EXPECT_FALSE(r.game.ended);
  ASSERT_EQ(r.ws.boxes.size(), 2u);
  const MessageBox& box = r.ws.boxes[1];
  EXPECT_NE(box.text.find("設定.dat を保存できません：同じ名前のフォルダーがあります。"), std::string::npos)
      << box.text;
  EXPECT_EQ(box.text.find("スコア.dat"), std::string::npos) << "the score file was saved";
  EXPECT_EQ(box.buttons, Buttons::yes_no);
  EXPECT_EQ(box.default_answer, Answer::no);
  // No: the game goes on, nothing lost, and the next quit tries again.
  EXPECT_TRUE(r.game.落下タイマー.running());
  EXPECT_TRUE(r.game.カウントタイマー.running());
  EXPECT_EQ(r.game.ranking_table.list(0, 0)[0], (RankingEntry{"Ann", 42}));
  r.ws.answers = {Answer::yes, Answer::yes};
  r.game.終了();
  EXPECT_TRUE(r.ws.ended);
  EXPECT_EQ(r.ws.boxes.size(), 4u);
}

}  // namespace
}  // namespace pirukan
