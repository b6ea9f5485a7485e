#include "windows/name_entry_window.h"

#include "datafiles/cp932.h"
#include "game/main_window.h"

namespace pirukan {
namespace {
constexpr int longest_name = 7;

// The length of the UTF-8 sequence that starts with byte b (1 for a stray
// continuation byte, which the CP932 check then refuses).
std::size_t sequence_length(unsigned char b) {
  if (b >= 0xf0) return 4;
  if (b >= 0xe0) return 3;
  if (b >= 0xc0) return 2;
  return 1;
}
}  // namespace

名前入力::名前入力(メイン& main) : main_(main) {
  Label1 = label_at("あなたの名前をどうぞ", {0, 0, 3735, 495}, {"ＪＳ明朝", 18});
  Text1 = {"", {120, 600, 2895, 510}, {"ＪＳＰ明朝", 18}, longest_name};
  Command1 = {"OK", {3120, 600, 615, 495}, true, true, [this] { exit_(); }};
  MenuItem command = menu_item("", "コマンド(&C)");
  command.add(menu_item("OK", "ＯＫ(&O)...")).on_click = [this] { exit_(); };
  menu_bar.add(std::move(command));
}

bool 名前入力::accepts(std::string_view text) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); i += sequence_length(text[i])) ++characters;
  if (characters > longest_name) return false;
  for (char c : text)
    if (c == '"' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7f) return false;
  return cp932::from_utf8(text).has_value();
}

void 名前入力::type(std::string_view keys) {
  for (std::size_t i = 0; i < keys.size();) {
    const std::size_t n = std::min(sequence_length(keys[i]), keys.size() - i);
    const std::string candidate = Text1.text + std::string(keys.substr(i, n));
    if (accepts(candidate)) Text1.text = candidate;
    i += n;
  }
}

void 名前入力::activate() { Text1.text.clear(); }

void 名前入力::exit_() {
  WindowSystem& ws = main_.window_system();
  const std::string& t = Text1.text;
  if (!t.empty()) {
    if (ws.ask({t + "さん", "名前は、『" + t + "』でよろしいですか？", Icon::none, Buttons::yes_no,
                Answer::yes}) != Answer::yes)
      return;
  } else {
    if (ws.ask({std::string(anonymous_name) + "さん", "名前が入力されていませんがよろしいですか？",
                Icon::none, Buttons::yes_no, Answer::no}) != Answer::yes)
      return;
    Text1.text = anonymous_name;
  }
  main_.enabled = true;
  visible = false;
  main_.β();
}

}  // namespace pirukan
