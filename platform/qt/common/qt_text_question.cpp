// The window system's line of text to type and its clipboard on Qt.
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>

#include "platform/qt/common/fresh_keys.h"
#include "platform/qt/common/qt_window_system.h"

namespace pirukan::qt {

std::optional<std::string> QtWindowSystem::ask_text(const TextQuestion& question) {
  if (before_modal) before_modal();
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(question.title.empty() ? program_title : question.title));
  box.setLabelText(QString::fromStdString(question.prompt));
  box.setTextValue(QString::fromStdString(question.text));
  box.setOkButtonText("OK");
  box.setCancelButtonText("キャンセル");
  // Wide enough for a whole code of 64 characters at a glance.
  box.resize(box.fontMetrics().horizontalAdvance(QString(72, '0')), box.sizeHint().height());
  const FreshKeysOnly fresh_keys(box);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdString();
}

std::string QtWindowSystem::clipboard() { return QApplication::clipboard()->text().toStdString(); }

void QtWindowSystem::set_clipboard(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace pirukan::qt
