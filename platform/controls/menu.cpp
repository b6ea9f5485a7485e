/*
 * Searches a menu tree depth-first by name and array index. find and at reach every item. click
 * searches only through enabled, visible items, so a greyed parent blocks its whole submenu.
 */
#include "platform/controls/menu.h"

#include <stdexcept>

namespace pirukan {
namespace {
MenuItem* find_usable(MenuItem& m, const std::string& n, int i) {
  if (!m.enabled || !m.visible) return nullptr;
  if (m.name == n && m.index == i) return &m;
  for (MenuItem& c : m.items)
    if (MenuItem* f = find_usable(c, n, i)) return f;
  return nullptr;
}
}  // namespace

MenuItem* MenuItem::find(const std::string& n, int i) {
  if (name == n && index == i) return this;
  for (MenuItem& c : items)
    if (MenuItem* f = c.find(n, i)) return f;
  return nullptr;
}

MenuItem& MenuItem::at(const std::string& n, int i) {
  MenuItem* item = find(n, i);
  if (!item) throw std::logic_error("no menu item " + n);
  return *item;
}

bool MenuItem::click(const std::string& n, int i) {
  // The root itself is never clicked, only items below it. A found item without a handler still
  // counts as clicked.
  for (MenuItem& c : items) {
    if (MenuItem* f = find_usable(c, n, i)) {
      if (f->on_click) f->on_click();
      return true;
    }
  }
  return false;
}

}  // namespace pirukan
