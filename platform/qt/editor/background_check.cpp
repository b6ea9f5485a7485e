#include "platform/qt/editor/background_check.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <thread>

#include "platform/qt/editor/input_block.h"

namespace pirukan::qt {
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
