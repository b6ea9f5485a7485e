/*
 * Turns a failed lookup into an exception naming the missing item, so callers always get a
 * reference.
 */
#include "windows/window_parts.h"

#include <stdexcept>

namespace pirukan {

MenuItem& menu_item_of(MenuItem& bar, const std::string& name, int index) {
  MenuItem* item = bar.find(name, index);
  if (!item) throw std::logic_error("no menu item " + name);
  return *item;
}

}  // namespace pirukan
