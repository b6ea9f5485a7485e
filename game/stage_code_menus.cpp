// The menus of stage codes: the code of the stage in play copied, a code
// typed or pasted and played, and a stage played from a code kept in one
// of the player's stage files.
#include <filesystem>

#include "datafiles/field_reader.h"
#include "datafiles/stage_code.h"
#include "game/main_window.h"

namespace pirukan {
namespace {
constexpr const char* code_title = "問題のコード";
// How a stage played from a code is announced.
constexpr const char* coded_stage_title = "コードの問題";

// The clipboard's text when it looks like a code, so that a paste needs no
// keys; anything else is not offered.
std::string offered_code(const std::string& clipboard) {
  std::string start;
  for (char c : clipboard) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    start += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (start.size() == stage_code_mark.size()) break;
  }
  if (start != stage_code_mark || clipboard.size() > longest_stage_code) return "";
  const std::size_t first = clipboard.find_first_not_of(" \t\r\n");
  const std::size_t last = clipboard.find_last_not_of(" \t\r\n");
  return clipboard.substr(first, last - first + 1);
}
}  // namespace

Answer メイン::ask_holding_fall(const MessageBox& box) {
  const bool falls = 落下タイマー.running();
  落下タイマー.stop();
  const Answer a = ws_.ask(box);
  if (falls && enabled && window_active && !demo_) 落下タイマー.start();
  return a;
}

std::optional<std::string> メイン::stage_code_in_play() const {
  if (!play.state().quota_mode) return std::nullopt;
  try {
    return stage_code(stage_in_play_);
  } catch (const StageCodeError&) {
    return std::nullopt;
  }
}

void メイン::コードをコピー_click() {
  if (!play.state().quota_mode || demo_) return;
  try {
    const std::string code = stage_code(stage_in_play_);
    ws_.set_clipboard(code);
    ask_holding_fall({code_title, "この問題のコードをコピーしました。\r\n" + code +
                                      "\r\n「コードから遊ぶ」に貼り付けると、この問題を遊べます。",
                      Icon::information, Buttons::ok, Answer::ok});
  } catch (const StageCodeError& e) {
    ask_holding_fall({code_title, e.what(), Icon::exclamation, Buttons::ok, Answer::ok});
  }
}

void メイン::コードから遊ぶ_click() {
  // From the game menu between games, under the rule of ノルマ; from the
  // stage menus between pieces.
  if (!menu_may_give_stage()) return;
  const bool falls = 落下タイマー.running();
  落下タイマー.stop();
  const std::optional<std::string> typed = ws_.ask_text(
      {"コードから遊ぶ", "問題のコードを入力して下さい（PK1- で始まる文字列）。", offered_code(ws_.clipboard())});
  if (!typed || !play_code(*typed))
    if (falls && enabled && window_active) 落下タイマー.start();
}

bool メイン::play_code(std::string_view code) {
  StageRecord stage;
  try {
    stage = read_stage_code(code);
  } catch (const StageCodeError& e) {
    ws_.ask({"コードから遊ぶ", std::string("このコードでは遊べません。\r\n") + e.what(), Icon::exclamation,
             Buttons::ok, Answer::ok});
    return false;
  }
  return play_given_stage(stage, coded_stage_title);
}

void メイン::問題を保存_click(int n) {
  if (!play.plays_given_stage() || !given_ || demo_ || n < 31 || n > last_stage) return;
  const std::string name = "ステージ" + std::to_string(n);
  if (std::filesystem::exists(stage_file_path(data_dir_, n)) &&
      ask_holding_fall({"保存", name + "を、この問題で置き換えます。よろしいですか？", Icon::question,
                        Buttons::yes_no, Answer::no}) != Answer::yes)
    return;
  try {
    write_stage(data_dir_, n, given_->stage);
    forget_stage_record(n);
    ask_holding_fall({"保存", name + "に保存しました。ステージ変更メニューから遊べます。", Icon::information,
                      Buttons::ok, Answer::ok});
  } catch (const DataFileError& e) {
    ask_holding_fall({"保存", e.what(), Icon::exclamation, Buttons::ok, Answer::ok});
  }
}

}  // namespace pirukan
