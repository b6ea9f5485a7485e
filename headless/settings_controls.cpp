/*
 * Finds an option box by its script name, or returns nullptr.
 */
#include "headless/settings_controls.h"

namespace pirukan::sim {

CheckBox* option_box(設定& s, const std::string& name) {
  for (auto [n, box] : s.option_boxes())
    if (name == n) return box;
  return nullptr;
}

}  // namespace pirukan::sim
