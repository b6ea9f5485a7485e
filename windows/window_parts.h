#pragma once
// Small builders shared by the models of the secondary windows.
#include <string>

#include "board/label.h"
#include "platform/menu.h"

namespace pirukan {

inline Label label_at(std::string text, Rect place, Font font, Align align = Align::left) {
  Label l;
  l.text = std::move(text);
  l.place = place;
  l.font = std::move(font);
  l.align = align;
  return l;
}

inline MenuItem menu_item(std::string name, std::string caption, std::string shortcut = "",
                          int index = -1) {
  MenuItem m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  m.shortcut = std::move(shortcut);
  m.index = index;
  return m;
}

inline MenuItem menu_separator() {
  MenuItem m;
  m.separator = true;
  return m;
}

// A menu item by name, or std::logic_error.
MenuItem& menu_item_of(MenuItem& bar, const std::string& name, int index = -1);

}  // namespace pirukan
