/*
 * Runs the editor's figure-to-problem step on Qt. choose_goal and choose_candidate list their
 * items in a QInputDialog and turn the choice back into an index. build runs the search on a
 * worker thread behind a modal progress dialog that counts the seconds that have passed. The
 * worker and the window thread share cancelled, finished, progress and result. The window thread
 * reads result only after joining the worker.
 */
#include "platform/qt/editor/background_figure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTimer>
#include <cmath>
#include <thread>

#include "platform/qt/editor/input_block.h"

namespace pirukan::qt {
namespace {
// Keeps the order of the items, so a list index is the matching vector index, which chosen()
// relies on.
QStringList texts(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& s : items) list << QString::fromStdString(s);
  return list;
}

// The index of the item chosen in a dialog of `items`; nullopt on a cancel.
std::optional<std::size_t> chosen(QInputDialog& dialog, const QStringList& items) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The index is found by matching text, so when two items have the same text the first one wins;
  // a text that is not in the list gives nullopt.
  const qsizetype at = items.indexOf(dialog.textValue());
  return at < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(at));
}
}  // namespace

const QString BackgroundFigureStep::title = QStringLiteral("図から問題を作る");

std::optional<std::size_t> BackgroundFigureStep::choose_goal(const std::vector<std::string>& goals,
                                                             std::size_t suggested) {
  const QStringList items = texts(goals);
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title);
  dialog.setLabelText(QString::fromStdString(figure_goal_question));
  dialog.setComboBoxItems(items);
  dialog.setComboBoxEditable(false);
  // A suggested index past the end leaves the dialog's own selection as it is.
  if (suggested < goals.size()) dialog.setTextValue(items[qsizetype(suggested)]);
  dialog.setOkButtonText(QStringLiteral("作る"));
  dialog.setCancelButtonText(QStringLiteral("キャンセル"));
  return chosen(dialog, items);
}

FigureResult BackgroundFigureStep::build(const StageRecord& figure, const FigureGoal& goal) {
  std::atomic<bool> cancelled{false}, finished{false};
  FigureProgress progress;
  FigureResult result;
  QEventLoop loop;
  // Rounded up so each whole second gets one step of the bar; for example, 7.5 seconds gives 8
  // steps.
  const int total = int(std::ceil(seconds_));
  QProgressDialog dialog(QString(), QStringLiteral("キャンセル"), 0, total, QApplication::activeWindow());
  dialog.setWindowTitle(title);
  dialog.setWindowModality(Qt::ApplicationModal);
  // With auto-close and auto-reset off, reaching the maximum neither hides nor resets the dialog
  // while the search is still running.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  QElapsedTimer clock;
  clock.start();
  const auto show_progress = [&] {
    // The label gets the raw seconds, while the bar value is capped at total.
    const int elapsed = int(clock.elapsed() / 1000);
    dialog.setLabelText(QString::fromStdString(figure_progress_line(progress.found(), elapsed, total)));
    dialog.setValue(std::min(elapsed, total));
  };
  // Called once before show(), so the dialog never opens with an empty label.
  show_progress();
  dialog.show();
  const InputBlock block(dialog);
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, &dialog, show_progress);
  ticks.start(progress_ms);
  QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });

  std::thread worker([&] {
    result = search_(figure, goal, cancelled, progress);
    finished = true;
    // Queued: the loop quits even when the run ends before it turns.
    QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec();
  // The loop also ends when the program quits: the run is then cancelled,
  // which kills the generator, so the worker is back at once.
  if (!finished) cancelled = true;
  worker.join();
  // The tick lambda refers to this function's locals, so it is stopped before they go.
  ticks.stop();
  // A cancelled run returns an empty result even if the search had found something.
  if (cancelled) result = {};
  return result;
}

std::optional<std::size_t> BackgroundFigureStep::choose_candidate(const std::vector<std::string>& rows) {
  const QStringList items = texts(rows);
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("図から作った問題"));
  dialog.setLabelText(QString::fromStdString(figure_candidates_heading));
  dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
  dialog.setComboBoxItems(items);
  // The first row is preselected, so pressing the button without choosing takes the first row.
  if (!items.isEmpty()) dialog.setTextValue(items.front());
  dialog.setOkButtonText(QStringLiteral("この問題にする"));
  dialog.setCancelButtonText(QStringLiteral("キャンセル"));
  // Wide enough for a row whole.
  dialog.resize(dialog.fontMetrics().horizontalAdvance(items.value(0)) + 80, dialog.sizeHint().height() + 120);
  return chosen(dialog, items);
}

}  // namespace pirukan::qt
