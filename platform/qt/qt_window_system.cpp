/*
 * Implements the window system on Qt: message boxes, sound, help files, waits, ending the program
 * and a random seed. Paths from the game have their backslashes turned into slashes before use.
 */
#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QUrl>
#include <chrono>

namespace pirukan::qt {
namespace {
// Icon::none gets no icon.
QMessageBox::Icon to_qicon(Icon i) {
  switch (i) {
    case Icon::information: return QMessageBox::Information;
    case Icon::question: return QMessageBox::Question;
    case Icon::exclamation: return QMessageBox::Warning;
    case Icon::critical: return QMessageBox::Critical;
    case Icon::none: break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

QString local_path(const std::string& game_path) {
  return QString::fromStdString(game_path).replace(u'\\', u'/');
}

Answer QtWindowSystem::ask(const MessageBox& box) {
  // The views sync first, so the box opens over the windows as the model now has them.
  if (before_modal) before_modal();
  // Parented to the active window, if there is one.
  QMessageBox mb(QApplication::activeWindow());
  mb.setWindowTitle(QString::fromStdString(box.title.empty() ? program_title : box.title));
  mb.setTextFormat(Qt::PlainText);
  mb.setText(QString::fromStdString(box.text));
  mb.setIcon(to_qicon(box.icon));
  if (box.buttons == Buttons::yes_no) {
    mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    mb.setDefaultButton(box.default_answer == Answer::no ? QMessageBox::No : QMessageBox::Yes);
  } else {
    mb.setStandardButtons(QMessageBox::Ok);
  }
  switch (mb.exec()) {
    case QMessageBox::Yes: return Answer::yes;
    case QMessageBox::No: return Answer::no;
    // Any result other than Yes or No counts as ok.
    default: return Answer::ok;
  }
}

void QtWindowSystem::play_sound(const std::string& path) { sounds_.play(local_path(path)); }

bool QtWindowSystem::open_help(const std::string& file) {
  const QFileInfo help(local_path(file));
  // A help file that does not exist gives false and opens nothing.
  if (!help.isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(help.absoluteFilePath()));
}

// Blocks the calling thread, so no events are handled while it waits.
void QtWindowSystem::wait(int ms) { QThread::msleep(ms); }

void QtWindowSystem::end_program() { QCoreApplication::exit(0); }

unsigned long long QtWindowSystem::random_seed() {
  return static_cast<unsigned long long>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace pirukan::qt
