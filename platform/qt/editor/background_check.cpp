#include "platform/qt/editor/background_check.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <thread>

namespace pirukan::qt {

const QString BackgroundCheck::progress_text = QStringLiteral("クリアできるか調べています…");

StageVerdict BackgroundCheck::check(const StageRecord& stage) {
  std::atomic<bool> cancelled{false};
  StageVerdict verdict;
  QEventLoop loop;
  QProgressDialog dialog(progress_text, QStringLiteral("キャンセル"), 0, 0, QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("解けるか確認"));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(0);
  dialog.hide();
  QTimer::singleShot(moment_ms, &dialog, &QProgressDialog::show);
  QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });

  std::thread worker([&] {
    verdict = search_(stage, cancelled);
    // Queued: the loop quits even when the search ends before it turns.
    QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  if (cancelled) verdict = {StageVerdict::Kind::cancelled, 0, ""};
  return verdict;
}

}  // namespace pirukan::qt
