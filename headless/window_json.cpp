/*
 * Renders the headless window system's records as JSON for a dump. boxes_json drains the boxes
 * shown since its last call, so each box appears in one dump only; menus_json walks the menu tree
 * depth first, each parent before its children.
 */
#include "headless/window_json.h"

#include "headless/json.h"

namespace pirukan::sim {
namespace {
// Every named menu item; an item of an array as name(index).
void add_menus(JsonList& o, const MenuItem& item) {
  for (const MenuItem& c : item.items) {
    if (!c.name.empty())
      o.add(c.index < 0 ? c.name : c.name + "(" + std::to_string(c.index) + ")",
            json_object()
                .add("enabled", json_bool(c.enabled))
                .add("visible", json_bool(c.visible))
                .add("checked", json_bool(c.checked))
                .str());
    // Children are visited even when their parent has no name, so named items under an unnamed
    // group still appear.
    add_menus(o, c);
  }
}
}  // namespace

std::string boxes_json(HeadlessWindowSystem& ws) {
  JsonList a = json_array();
  for (const auto& b : ws.take_boxes())
    a.add(json_object()
              .add("title", json_string(b.title))
              .add("text", json_string(b.text))
              .add("answer", json_string(answer_name(b.answer)))
              .str());
  return a.str();
}

std::string menus_json(const MenuItem& bar) {
  JsonList menus = json_object();
  add_menus(menus, bar);
  return menus.str();
}

}  // namespace pirukan::sim
