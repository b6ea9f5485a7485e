#include "platform/qt/editor/background_check.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <thread>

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

// While it lives, no window but `open_to` takes input, a close included.
// The progress dialog is modal only once it shows; until then a click would
// change the stage that the check and the save describe, and a close would
// ask its question under the dialog.
class InputBlock : public QObject {
 public:
  explicit InputBlock(const QWidget& open_to) : open_to_(open_to) { qApp->installEventFilter(this); }
  ~InputBlock() override { qApp->removeEventFilter(this); }
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 protected:
  bool eventFilter(QObject* target, QEvent* e) override {
    if (!is_input(e->type())) return false;
    // Events reach a window's widgets through it: the widgets decide.
    if (target->isWindowType()) return false;
    if (const auto* w = qobject_cast<const QWidget*>(target); w && (w == &open_to_ || open_to_.isAncestorOf(w)))
      return false;
    e->ignore();  // a close asked for is refused, not carried out
    return true;
  }

 private:
  const QWidget& open_to_;
};
}  // namespace

const QString BackgroundCheck::progress_text = QStringLiteral("クリアできるか調べています…");

StageVerdict BackgroundCheck::check(const StageRecord& stage) {
  std::atomic<bool> cancelled{false}, finished{false};
  StageVerdict verdict;
  QEventLoop loop;
  QProgressDialog dialog(progress_text, QStringLiteral("キャンセル"), 0, 0, QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("解けるか確認"));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(0);
  dialog.hide();
  const InputBlock block(dialog);
  QTimer::singleShot(moment_ms, &dialog, &QProgressDialog::show);
  QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });

  std::thread worker([&] {
    verdict = search_(stage, cancelled);
    finished = true;
    // Queued: the loop quits even when the search ends before it turns.
    QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec();
  // The loop also ends when the program quits: the search is then
  // cancelled, which kills the solver, so the worker is back at once.
  if (!finished) cancelled = true;
  worker.join();
  if (cancelled) verdict = {StageVerdict::Kind::cancelled, 0, ""};
  return verdict;
}

}  // namespace pirukan::qt
