#pragma once
// The comment window 編集コメント ("コメント編集"): one text box for the
// stage's hint and no buttons. Every change of the box hands the text to the
// editor window; its close box gives the editor window back.
#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/text_box.h"

namespace pirukan {

class 編集コメント {
 public:
  static constexpr Rect client_area{0, 0, 6735, 375};
  std::string caption = "コメント編集";
  bool visible = false;
  TextBox Text1{"", {0, 0, 6735, 375}, {"ＭＳ Ｐゴシック", 12}, 0};

  // Set by the editor window: where a change of Text1 goes, and what the
  // close box does.
  std::function<void(const std::string&)> on_change;
  std::function<void()> on_close;

  // Whether the box takes a text: one the stage file can store, within
  // the stage's length of a hint.
  static bool acceptable(std::string_view text);
  // The whole text, as the box on screen reports it after an edit; a text
  // the box does not take is refused whole and false returned, so the view
  // puts the previous text back.
  bool set_text(std::string_view text);
  // Types the text key by key; each refused key is dropped.
  void type(std::string_view keys);
  void close_request();
};

}  // namespace pirukan
