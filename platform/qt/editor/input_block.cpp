#include "platform/qt/editor/input_block.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace pirukan::qt {
namespace {
bool is_input(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}
}  // namespace

InputBlock::InputBlock(const QWidget& open_to) : open_to_(open_to) { qApp->installEventFilter(this); }

InputBlock::~InputBlock() { qApp->removeEventFilter(this); }

bool InputBlock::eventFilter(QObject* target, QEvent* e) {
  if (!is_input(e->type())) return false;
  // Events reach a window's widgets through it: the widgets decide.
  if (target->isWindowType()) return false;
  // A shortcut is an object of its own under its widget: the dialog's Esc,
  // which cancels it, must reach it.
  const QObject* owner = target;
  while (owner && !owner->isWidgetType()) owner = owner->parent();
  if (const auto* w = qobject_cast<const QWidget*>(owner); w && (w == &open_to_ || open_to_.isAncestorOf(w)))
    return false;
  e->ignore();  // a close asked for is refused, not carried out
  return true;
}

}  // namespace pirukan::qt
