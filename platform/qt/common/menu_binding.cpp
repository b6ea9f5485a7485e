/*
 * Builds Qt actions for a menu model tree once, depth first, recording each in bound_ with its
 * parent's index, and sync() then copies each item's enabled, visible, checked, tip and caption
 * state onto its action, touching only what changed. Because add() records a parent before walking
 * its children, sync() settles every item's usability in one forward pass.
 */
#include "platform/qt/common/menu_binding.h"

#include <QMenu>
#include <QMenuBar>

namespace pirukan::qt {

MenuBinding::MenuBinding(QMenuBar& bar, MenuItem& root, std::function<void(MenuItem&)> on_trigger)
    : on_trigger_(std::move(on_trigger)) {
  for (MenuItem& item : root.items) add(bar, item, -1);
  sync();
}

void MenuBinding::add(QWidget& container, MenuItem& item, int parent) {
  const QString caption = QString::fromStdString(item.caption);
  QAction* action;
  // An item with children becomes a submenu; only leaves get a shortcut, a checkable state and a
  // trigger connection.
  if (!item.items.empty()) {
    auto* menu = new QMenu(caption, &container);
    menu->setToolTipsVisible(true);  // the tips of greyed items
    action = menu->menuAction();
  } else {
    action = new QAction(caption, &container);
    action->setSeparator(item.separator);
    if (!item.shortcut.empty())
      action->setShortcut(
          QKeySequence(QString::fromStdString(item.shortcut), QKeySequence::PortableText));
    action->setCheckable(item.checkable);
    // The lambda captures the model item by reference, so the model must outlive the binding and
    // keep its structure.
    QObject::connect(action, &QAction::triggered, [this, &item] { on_trigger_(item); });
  }
  container.addAction(action);
  bound_.push_back({&item, action, parent, item.caption, {}});
  const int self = int(bound_.size()) - 1;
  if (QMenu* menu = action->menu())
    for (MenuItem& child : item.items) add(*menu, child, self);
}

void MenuBinding::sync() {
  // An item under a disabled or hidden menu is disabled too, so that its
  // shortcut cannot reach it either.
  std::vector<bool> usable(bound_.size());
  for (std::size_t i = 0; i < bound_.size(); ++i) {
    Bound& b = bound_[i];
    const MenuItem& m = *b.item;
    // An enabled leaf under a disabled top menu gets above false: its action is disabled, and it
    // counts as unusable for any children of its own.
    const bool above = b.parent < 0 || usable[b.parent];
    usable[i] = above && m.enabled && m.visible;
    if (b.action->isEnabled() != (above && m.enabled)) b.action->setEnabled(above && m.enabled);
    if (b.action->isVisible() != m.visible) b.action->setVisible(m.visible);
    if (b.action->isChecked() != m.checked) b.action->setChecked(m.checked);
    if (const std::string& tip = m.enabled ? std::string() : m.greyed_tip; b.tip != tip) {
      b.tip = tip;
      b.action->setToolTip(QString::fromStdString(tip));
    }
    // A greyed item says why after its caption, where the keyboard sees it.
    if (const std::string caption = m.enabled || m.greyed_note.empty() ? m.caption : m.caption + "　（" + m.greyed_note + "）";
        b.caption != caption) {
      b.caption = caption;
      b.action->setText(QString::fromStdString(caption));
    }
  }
}

}  // namespace pirukan::qt
