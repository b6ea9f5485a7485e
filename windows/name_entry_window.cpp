#include "windows/name_entry_window.h"

#include <algorithm>
#include <utility>

#include "datafiles/cp932.h"
#include "windows/game_operations.h"
#include "platform/seam.h"

namespace pirukan {
namespace {
constexpr int longest_name = 7;

// Characters an input method types whose code page 932 byte reads back as
// a look-alike: the name takes the look-alike at once, so that it does not
// change between the ranking on screen and the score file.
constexpr std::pair<std::string_view, std::string_view> cp932_twins[] = {
    {"〜", "～"},  // U+301C wave dash, U+FF5E
    {"−", "－"},  // U+2212 minus sign, U+FF0D
    {"‖", "∥"},  // U+2016, U+2225
    {"—", "―"},  // U+2014 em dash, U+2015
    {"¢", "￠"}, {"£", "￡"}, {"¬", "￢"},
};

// The length of the UTF-8 sequence that starts with byte b (1 for a stray
// continuation byte, which the code page 932 check then refuses).
std::size_t sequence_length(unsigned char b) {
  if (b >= 0xf0) return 4;
  if (b >= 0xe0) return 3;
  if (b >= 0xc0) return 2;
  return 1;
}

std::string_view twin_of(std::string_view c) {
  for (const auto& [typed, twin] : cp932_twins)
    if (c == typed) return twin;
  return c;
}
}  // namespace

名前入力::名前入力(GameOperations& main) : main_(main) {
  Label1 = label_at("あなたの名前をどうぞ", {0, 0, 3735, 495}, {"ＪＳ明朝", 18});
  Text1 = {"", {120, 600, 2895, 510}, {"ＪＳＰ明朝", 18}, longest_name};
  Command1 = {"OK", {3120, 600, 615, 495}, true, true, [this] { exit_(); }};
  MenuItem command = menu_item("", "コマンド(&C)");
  command.add(menu_item("OK", "ＯＫ(&O)...")).on_click = [this] { exit_(); };
  menu_bar.add(std::move(command));
}

std::optional<std::string> 名前入力::as_typed(std::string_view typed) {
  std::string shown;
  int characters = 0;
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t n = std::min(sequence_length(typed[i]), typed.size() - i);
    const std::string_view c = typed.substr(i, n);
    i += n;
    if (++characters > longest_name) return std::nullopt;
    const unsigned char first = c[0];
    if (first == '"' || first < 0x20 || first == 0x7f) return std::nullopt;
    shown += twin_of(c);
  }
  // The score file must give back exactly the name on screen: this refuses
  // "¥" (it comes back as a backslash), "‾" (as "~") and whatever code
  // page 932 lacks.
  const std::optional<std::string> bytes = cp932::from_utf8(shown);
  if (!bytes || cp932::to_utf8(*bytes) != shown) return std::nullopt;
  return shown;
}

void 名前入力::type(std::string_view keys) {
  for (std::size_t i = 0; i < keys.size();) {
    const std::size_t n = std::min(sequence_length(keys[i]), keys.size() - i);
    if (auto shown = as_typed(Text1.text + std::string(keys.substr(i, n)))) Text1.text = *shown;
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
  main_.dialog_closed();
  visible = false;
  main_.name_entered();
}

}  // namespace pirukan
