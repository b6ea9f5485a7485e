#include "platform/qt/common/fresh_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace pirukan::qt {

FreshKeysOnly::FreshKeysOnly(QWidget& box) : box_(box) {
  // On the application: the keys go to the box's buttons, not to the box.
  qApp->installEventFilter(this);
}

bool FreshKeysOnly::eventFilter(QObject* receiver, QEvent* e) {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
  const auto* w = qobject_cast<QWidget*>(receiver);
  if (!w || w->window() != &box_) return false;
  const auto* key = static_cast<QKeyEvent*>(e);
  if (e->type() == QEvent::KeyPress && !key->isAutoRepeat()) pressed_.insert(key->key());
  return !pressed_.contains(key->key());
}

}  // namespace pirukan::qt
