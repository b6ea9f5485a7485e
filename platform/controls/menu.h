#pragma once
// A menu bar as a plain model: captions, shortcuts, check marks and enabled
// states, and a click handler per item.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pirukan {

struct MenuItem {
  std::string name;   // the control's name; items of an array share it
  int index = -1;     // index within its control array, -1 for none
  std::string caption;
  std::string shortcut;  // as Qt's portable text, e.g. "Ctrl+F2"
  bool separator = false;
  bool enabled = true;
  bool checked = false;
  bool checkable = false;
  bool visible = true;
  std::string greyed_tip;  // shown on the item while it is greyed: how it opens
  // The same in a few words, after the caption while the item is greyed:
  // a tip shows only under the mouse, this where the keyboard goes too.
  std::string greyed_note;
  std::vector<MenuItem> items;  // a submenu when not empty
  std::function<void()> on_click;

  MenuItem& add(MenuItem item) {
    items.push_back(std::move(item));
    return items.back();
  }
  // Depth-first search by name (and index for arrays).
  MenuItem* find(const std::string& n, int i = -1);
  // The same, for an item that must exist: std::logic_error otherwise.
  MenuItem& at(const std::string& n, int i = -1);
  // Clicking does nothing on a disabled or hidden item or under one.
  bool click(const std::string& n, int i = -1);
};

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

}  // namespace pirukan
