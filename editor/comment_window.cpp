/*
 * The box's text changes only through set_text, which takes a whole text or nothing and passes
 * each taken text to on_change.
 */
#include "editor/comment_window.h"

#include <algorithm>

#include "datafiles/stage_file.h"
#include "datafiles/storable_text.h"

namespace pirukan {

bool 編集コメント::acceptable(std::string_view text) { return storable_text(text) && stage_text_fits(text); }

bool 編集コメント::set_text(std::string_view text) {
  if (!acceptable(text)) return false;
  Text1.text = text;
  if (on_change) on_change(Text1.text);
  return true;
}

void 編集コメント::type(std::string_view keys) {
  for (std::size_t i = 0; i < keys.size();) {
    // n is cut to the bytes left, so a sequence broken at the end is not read past. Each character
    // is offered alone, so a refused one, such as a double quote, is dropped while the rest are
    // typed on.
    const std::size_t n = std::min(utf8_sequence_length(keys[i]), keys.size() - i);
    set_text(Text1.text + std::string(keys.substr(i, n)));
    i += n;
  }
}

void 編集コメント::close_request() {
  visible = false;
  if (on_close) on_close();
}

}  // namespace pirukan
