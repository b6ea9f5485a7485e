#include "platform/qt/common/qt_window_system.h"

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>
#include <chrono>

#include "platform/qt/common/box_text.h"
#include "platform/qt/common/fresh_keys.h"
#include "platform/qt/common/help_viewer.h"
#include "platform/qt/common/system_information.h"

namespace pirukan::qt {
namespace {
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

// A box sizes itself by its text alone, and a desktop cuts a title wider than
// its box ("Zaru…ora~"): a strut as wide as the title, with room for the
// title bar's icon and buttons, keeps the whole title in view.
void widen_for_title(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics title(title_font());
  const int width = title.horizontalAdvance(box.windowTitle()) + title_bar_room(title);
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}
}  // namespace

int title_bar_room(const QFontMetrics& title) { return 8 * title.height(); }

QFont title_font() {
  // Desktops draw titles bold, and often larger than the windows' text.
  QFont f = QApplication::font("QMdiSubWindowTitleBar");
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.1);
  return f;
}

QString local_path(const std::string& game_path) {
  return QString::fromStdString(game_path).replace(u'\\', u'/');
}

Answer QtWindowSystem::ask(const MessageBox& box) {
  if (before_modal) before_modal();
  QMessageBox mb(QApplication::activeWindow());
  mb.setWindowTitle(QString::fromStdString(box.title.empty() ? program_title : box.title));
  mb.setTextFormat(Qt::PlainText);
  mb.setText(breakable(QString::fromStdString(box.text), mb.fontMetrics(), box_text_width(mb.parentWidget())));
  mb.setIcon(to_qicon(box.icon));
  if (box.buttons == Buttons::yes_no) {
    mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    mb.setDefaultButton(box.default_answer == Answer::no ? QMessageBox::No : QMessageBox::Yes);
  } else {
    mb.setStandardButtons(QMessageBox::Ok);
  }
  widen_for_title(mb);
  const FreshKeysOnly fresh_keys(mb);  switch (mb.exec()) {
    case QMessageBox::Yes: return Answer::yes;
    case QMessageBox::No: return Answer::no;
    default: return Answer::ok;
  }
}

QtWindowSystem::QtWindowSystem(Installation installation)
    : installation_(std::move(installation)),
      sounds_(module_backend(QString::fromStdString(installation_.sound_module().value_or("").string()))) {}
QtWindowSystem::~QtWindowSystem() {
  if (help_) help_->hide();  // open at the end: its place is kept all the same
}

QString QtWindowSystem::installed(const std::string& game_path) const {
  const auto file = installation_.find(local_path(game_path).toStdString());
  return file ? QString::fromStdString(file->string()) : QString();
}

void QtWindowSystem::play_sound(Sound sound) {
  if (sounds_on_) sounds_.play(installed(sound_file(sound)));
}

bool QtWindowSystem::open_help(const std::string& file) {
  const QString document = installed(help_document_name(file));
  if (document.isEmpty()) return false;
  if (!help_) help_ = std::make_unique<HelpViewer>(preferences);
  help_->open(document);
  return true;
}

bool QtWindowSystem::show_system_information() {
  if (before_modal) before_modal();
  show_system_report(QApplication::activeWindow(),
                     system_report({data_folder, preferences, runtime_folder, QCoreApplication::applicationDirPath()}));
  return true;
}

void QtWindowSystem::wait(int ms) {
  // The sound plays from this thread's event loop, so the wait keeps it
  // turning; the player's input waits until the wait is over.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWindowSystem::end_program() { QCoreApplication::exit(0); }

CalendarDay QtWindowSystem::today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

unsigned long long QtWindowSystem::random_seed() {
  return static_cast<unsigned long long>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace pirukan::qt
