#pragma once
// A QMenuBar built once from the menu model, and kept in step with it.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/menu.h"

class QAction;
class QMenuBar;
class QWidget;

namespace pirukan::qt {

class MenuBinding {
 public:
  // on_trigger runs for a chosen item; the model's structure must not change
  // afterwards, only the state of its items.
  MenuBinding(QMenuBar& bar, MenuItem& root, std::function<void(MenuItem&)> on_trigger);
  void sync();

 private:
  struct Bound {
    MenuItem* item;
    QAction* action;
    int parent;  // index into bound_, -1 for an item of the bar
    std::string caption;
    std::string tip;  // the tip the action shows; empty: none
  };
  void add(QWidget& container, MenuItem& item, int parent);

  std::vector<Bound> bound_;  // parents before their children
  std::function<void(MenuItem&)> on_trigger_;
};

}  // namespace pirukan::qt
