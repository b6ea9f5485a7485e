// The stage editor's windows on screen, driven by real clicks, keys, menu
// choices and typing: the widgets must show what the model holds, and the
// events must reach the model.
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "editor/editor_window.h"
#include "platform/qt/editor/background_check.h"
#include "platform/qt/editor/background_figure.h"
#include "platform/qt/editor/edit_marks.h"
#include "platform/qt/editor/editor_view.h"
#include "tests/editor/editor_fixture.h"
#include "tests/qt/offscreen.h"

using namespace pirukan;
using pirukan::qt::EditorView;
using pirukan::testing::find_action;

// Presses キャンセル on the check's progress dialog as soon as it shows: on
// its show event, not after a guess at the time it takes.
class CancelOnShow : public QObject {
 public:
  QString label;  // the dialog's text, once it has shown

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    if (dialog && e->type() == QEvent::Show && label.isNull()) {
      label = dialog->labelText();
      QMetaObject::invokeMethod(
          dialog, [dialog] { QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton); },
          Qt::QueuedConnection);
    }
    return false;
  }
};

// Answers each of the next dialogs of choice as it shows with its keys, and
// keeps the choices each offered.
class KeysOnShow : public QObject {
 public:
  explicit KeysOnShow(std::vector<std::vector<Qt::Key>> keys) : keys_(std::move(keys)) {}
  std::vector<QStringList> offered;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* dialog = qobject_cast<QInputDialog*>(watched);
    if (dialog && e->type() == QEvent::Show && offered.size() < keys_.size()) {
      offered.push_back(dialog->comboBoxItems());
      QMetaObject::invokeMethod(
          dialog,
          [dialog, keys = keys_[offered.size() - 1]] {
            for (Qt::Key k : keys) QTest::keyClick(dialog->focusWidget(), k);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::vector<std::vector<Qt::Key>> keys_;
};

// Two stages of one falling H each, on a board of one O in column 1 or 2.
FigureResult two_candidates() {
  FigureResult r{FigureResult::Kind::built, {}, ""};
  for (int x = 1; x <= 2; ++x) {
    FigureCandidate c;
    c.stage = empty_stage();
    c.stage.goal_type = GoalType::molecule;
    c.stage.goal_target = 12;
    c.stage.board[cell_index(x, 1)] = "O";
    c.stage.next_free_row[x - 1] = 2;
    c.stage.falling_list = {"H"};
    c.least_moves = x;
    c.first_moves = 5;
    c.winning_first_moves = x;
    c.random_win = 0.5;
    r.candidates.push_back(c);
  }
  return r;
}

// A run that goes on until it is cancelled (a minute at most) and then
// says, through `stopped_by_cancel`, whether the cancel stopped it.
auto until_cancelled(std::atomic<bool>& stopped_by_cancel) {
  return [&stopped_by_cancel](const StageRecord&, const FigureGoal&, const std::atomic<bool>& cancelled,
                              FigureProgress&) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!cancelled && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    stopped_by_cancel = bool(cancelled);
    return two_candidates();
  };
}

class EditorWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::EditorFixture> f_;
  std::unique_ptr<EditorView> view_;

  ステージエディタ& editor() { return f_->editor; }
  EditorView& view() { return *view_; }
  void click(int label) { QTest::mouseClick(&view().widget_of(label), Qt::LeftButton); }
  QAction& action(const QString& caption) {
    QAction* a = find_action(*view().menuBar(), caption);
    if (!a) qFatal("no menu item %s", qPrintable(caption));
    return *a;
  }

  // The editor as it starts for a player with the 改良色 colours.
  void open(StageCheck* check = nullptr, FigureStep* figure = nullptr) {
    f_ = std::make_unique<testing::EditorFixture>(testing::settings_lines_for(3, 0, true), check, figure);
    QVERIFY(editor().load());
    view_ = std::make_unique<EditorView>(editor());
    view().show_placed(std::nullopt);
    QVERIFY(QTest::qWaitForWindowActive(&view()));
  }

 private slots:
  void cleanup() {
    view_.reset();
    f_.reset();
  }

  void clicks_and_keys_edit_the_labels_in_the_schemes_colours() {
    open();
    QCOMPARE(view().windowTitle(), QString("Zarumeta～Kesupora～　ステージエディタ"));
    click(cell_index(1, 1));
    QLabel& bottom = view().widget_of(cell_index(1, 1));
    QCOMPARE(bottom.text(), QString("H"));
    QCOMPARE(bottom.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!bottom.autoFillBackground());  // see-through, over the beaker
    QTest::keyClick(&view(), Qt::Key_O);
    QCOMPARE(bottom.text(), QString("O"));
    QCOMPARE(bottom.palette().color(QPalette::WindowText), QColor(0, 0, 128));

    click(cell_index(1, 5));  // above the column: the selection goes
    QTest::keyClick(&view(), Qt::Key_N);
    QCOMPARE(bottom.text(), QString("O"));
    QCOMPARE(editor().selected_cell, no_selection);

    click(first_slot);
    click(first_slot);
    QCOMPARE(view().widget_of(first_slot).text(), QString("C"));
    QCOMPARE(editor().falling_count, 1);
  }

  // Whether a label's top edge (its first three rows of pixels) shows the
  // colour somewhere: where a frame around it runs.
  bool framed(int label, const QColor& colour) {
    const QImage drawn = view().centralWidget()->grab().toImage();
    // The picture has the screen's pixels: two a side at scale 2.
    const qreal ratio = drawn.devicePixelRatio();
    const QRect logical = view().widget_of(label).geometry();
    const QRect place(logical.topLeft() * ratio, logical.size() * ratio);
    for (int y = place.top(); y < place.top() + 3; ++y)
      for (int x = place.left(); x <= place.right(); ++x)
        if (drawn.pixelColor(x, y) == colour) return true;
    return false;
  }

  void the_selection_and_the_empty_slots_are_framed() {
    open();
    const QColor selection = qt::EditMarks::selection_colour, slot = qt::EditMarks::slot_colour;
    QVERIFY(!framed(cell_index(2, 1), selection));
    click(cell_index(2, 1));
    QVERIFY(framed(cell_index(2, 1), selection));
    click(cell_index(2, 5));  // nothing there to select
    QVERIFY(!framed(cell_index(2, 1), selection));

    // Each empty slot shows its outline; a filled one its atom instead.
    QVERIFY(framed(first_slot, slot));
    QVERIFY(framed(editor_label_count - 1, slot));
    click(first_slot);
    QVERIFY(framed(first_slot, selection));
    QVERIFY(!framed(first_slot, slot));
    click(first_slot + 5);  // past the list's end: no selection
    QVERIFY(!framed(first_slot, selection));
    QVERIFY(framed(first_slot + 1, slot));
  }

  void the_status_line_shows_the_goal_and_the_last_save() {
    open();
    QCOMPARE(view().status_line().text(), QString("指令：全消しすべし。"));
    action("&5連鎖").trigger();
    QCOMPARE(view().status_line().text(), QString("指令：5連鎖すべし。　保存していない変更があります。"));
    f_->ws.answers = {Answer::yes};
    QTest::keyClick(&view(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(view().status_line().text(), QString("指令：5連鎖すべし。　ステージ33に保存しました。"));
    QVERIFY(view().status_line().isVisible());
    QCOMPARE(view().windowTitle(), QString("Zarumeta～Kesupora～　ステージエディタ"));
    click(cell_index(1, 1));  // an edit after the save is not in the file
    QCOMPARE(view().status_line().text(), QString("指令：5連鎖すべし。　保存していない変更があります。"));
    QCOMPARE(view().windowTitle(), QString("*Zarumeta～Kesupora～　ステージエディタ"));
  }

  void ctrl_z_and_ctrl_y_undo_and_redo() {
    open();
    QVERIFY(!action("元に戻す(&U)").isEnabled());
    click(cell_index(1, 1));
    QTest::keyClick(&view(), Qt::Key_O);
    action("&3連鎖").trigger();
    QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(action("全消し(&A)").isChecked());
    QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view().widget_of(cell_index(1, 1)).text(), QString("H"));
    QVERIFY(action("やり直す(&R)").isEnabled());
    QTest::keyClick(&view(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(view().widget_of(cell_index(1, 1)).text(), QString("O"));
    QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view().widget_of(cell_index(1, 1)).text(), QString(""));
    QCOMPARE(view().windowTitle(), QString("Zarumeta～Kesupora～　ステージエディタ"));
  }

  void goal_menus_show_one_check_mark() {
    open();
    QVERIFY(action("全消し(&A)").isChecked());
    action("&5連鎖").trigger();
    QCOMPARE(editor().goal_type, pirukan::GoalType::chain);
    QCOMPARE(editor().goal_target, 5);
    QVERIFY(action("&5連鎖").isChecked());
    QVERIFY(!action("全消し(&A)").isChecked());
    action("全消し(&A)").trigger();
    QVERIFY(!action("&5連鎖").isChecked());
    QVERIFY(action("全消し(&A)").isChecked());
    QVERIFY(!action("解けるか確認(&V)").isEnabled());
  }

  void the_comment_window_takes_typing_and_hands_it_over_on_close() {
    open();
    action("コメント(&C)...").trigger();
    QWidget& comment = view().comment_window();
    QVERIFY(comment.isVisible());
    QVERIFY(!view().isEnabled());
    QCOMPARE(comment.windowTitle(), QString("コメント編集"));
    QLineEdit& box = view().comment_box();
    QCOMPARE(box.text().toStdString(), std::string(new_stage_comment));
    QCOMPARE(box.cursorPosition(), 0);  // its start shows, where the fewest moves go

    box.selectAll();
    QTest::keyClicks(&box, "H2O\"!");
    QCOMPARE(box.text(), QString("H2O!"));  // the quote is refused
    QCOMPARE(editor().comment_text, std::string("H2O!"));
    comment.close();
    QVERIFY(!comment.isVisible());
    QVERIFY(view().isEnabled());
    QCOMPARE(editor().stage_comment, std::string("H2O!"));

    // Enter hands it over as the close box does.
    action("コメント(&C)...").trigger();
    QVERIFY(comment.isVisible());
    box.selectAll();
    QTest::keyClicks(&box, "X");
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!comment.isVisible());
    QVERIFY(view().isEnabled());
    QCOMPARE(editor().stage_comment, std::string("X"));

    // So does Esc: nothing typed is thrown away.
    action("コメント(&C)...").trigger();
    box.end(false);
    QTest::keyClicks(&box, "Y");
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!comment.isVisible());
    QVERIFY(view().isEnabled());
    QCOMPARE(editor().stage_comment, std::string("XY"));
  }

  void shift_f1_saves_to_stage_31_after_the_question() {
    open();
    click(cell_index(2, 1));
    f_->ws.answers = {Answer::yes};
    QTest::keyClick(&view(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(f_->ws.boxes.size(), 1u);
    QCOMPARE(f_->ws.boxes[0].text, std::string("ステージ31に保存します。よろしいですか？"));
    QCOMPARE(read_stage_for_game(f_->dir(), 31).board[cell_index(2, 1)], std::string("H"));

    f_->ws.answers = {Answer::no};
    view().close();  // the close box asks first
    QCOMPARE(f_->ws.boxes.back().text, std::string("終了してもよろしいですか？"));
    QVERIFY(!f_->ws.ended);
  }

  void a_quick_check_shows_no_progress_dialog() {
    qt::BackgroundCheck check([](const StageRecord& stage, const std::atomic<bool>&) {
      return StageVerdict{StageVerdict::Kind::clearable, int(stage.falling_list.size()), ""};
    });
    open(&check);
    click(first_slot);
    click(first_slot + 1);
    f_->ws.answers = {Answer::no};
    action("解けるか確認(&V)").trigger();
    QCOMPARE(f_->ws.boxes.size(), 1u);
    QVERIFY(f_->ws.boxes[0].text.starts_with("最短2手でクリアできます。"));
    QVERIFY(view().findChildren<QProgressDialog*>().isEmpty());
  }

  void a_long_search_can_be_cancelled_from_its_progress_dialog() {
    std::atomic<bool> stopped_by_cancel{false};
    qt::BackgroundCheck check([&](const StageRecord&, const std::atomic<bool>& cancelled) {
      // Runs until cancelled; gives up long after, so that a dialog that
      // never shows fails the test instead of hanging it.
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!cancelled && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      stopped_by_cancel = bool(cancelled);
      return StageVerdict{StageVerdict::Kind::not_clearable, 0, ""};
    });
    open(&check);
    CancelOnShow cancel;
    qApp->installEventFilter(&cancel);
    action("解けるか確認(&V)").trigger();
    qApp->removeEventFilter(&cancel);
    QCOMPARE(cancel.label, qt::BackgroundCheck::progress_text);
    QVERIFY(stopped_by_cancel);
    QVERIFY(f_->ws.boxes.empty());  // a cancelled search says nothing
    QVERIFY(view().isEnabled());
  }

  // Before its dialog shows, a check takes no input either: a click would
  // change the stage the answer is about, a close would ask under it.
  void a_check_takes_no_input_before_its_dialog_shows() {
    std::promise<void> input_sent;
    std::shared_future<void> input_arrived = input_sent.get_future().share();
    qt::BackgroundCheck check([&](const StageRecord&, const std::atomic<bool>&) {
      // Answers once the input below has been sent, and not before.
      input_arrived.wait_for(std::chrono::seconds(60));
      return StageVerdict{StageVerdict::Kind::not_clearable, 0, ""};
    });
    open(&check);
    // Due at once, this runs first in the check's wait, long before the
    // moment after which the dialog shows.
    QTimer::singleShot(0, [&] {
      click(cell_index(2, 1));
      QTest::keyClick(&view(), Qt::Key_C);
      view().close();
      input_sent.set_value();
    });
    action("解けるか確認(&V)").trigger();
    QCOMPARE(view().widget_of(cell_index(2, 1)).text(), QString(""));
    QCOMPARE(editor().next_free_row[2], 1);
    QCOMPARE(f_->ws.boxes.size(), 1u);  // only the answer, no quit question
    QCOMPARE(f_->ws.boxes[0].text, std::string("このステージはクリアできません。"));
    QVERIFY(view().isVisible());
    click(cell_index(2, 1));  // afterwards input is taken again
    QCOMPARE(view().widget_of(cell_index(2, 1)).text(), QString("H"));
  }

  // By keys alone: Enter takes the goal offered, Down and Enter the second
  // candidate, which fills the beaker and the falling slots.
  void a_figure_becomes_the_candidate_chosen_in_its_list() {
    FigureGoal asked;
    qt::BackgroundFigureStep step(
        [&](const StageRecord&, const FigureGoal& goal, const std::atomic<bool>&, FigureProgress&) {
          asked = goal;
          return two_candidates();
        },
        20);
    open(nullptr, &step);
    click(cell_index(1, 1));  // a figure: one H
    KeysOnShow keys({{Qt::Key_Return}, {Qt::Key_Down, Qt::Key_Return}});
    qApp->installEventFilter(&keys);
    action("図から問題を作る(&M)...").trigger();
    qApp->removeEventFilter(&keys);
    QCOMPARE(keys.offered.size(), 2u);
    QCOMPARE(keys.offered[0].value(1), QString("全消し"));
    QVERIFY((asked == FigureGoal{GoalType::clear, 0}));  // the stage's goal, offered first
    QCOMPARE(keys.offered[1].size(), 2);
    QVERIFY(keys.offered[1][0].startsWith("最短1手"));
    QCOMPARE(view().widget_of(cell_index(1, 1)).text(), QString(""));
    QCOMPARE(view().widget_of(cell_index(2, 1)).text(), QString("O"));
    QCOMPARE(view().widget_of(first_slot).text(), QString("H"));
    QVERIFY(f_->ws.boxes.empty());
  }

  void a_figure_run_shows_its_progress_and_stops_on_cancel() {
    std::atomic<bool> stopped_by_cancel{false};
    qt::BackgroundFigureStep step(until_cancelled(stopped_by_cancel), 20);
    open(nullptr, &step);
    click(cell_index(1, 1));
    KeysOnShow keys(std::vector<std::vector<Qt::Key>>{{Qt::Key_Return}});
    CancelOnShow cancel;
    qApp->installEventFilter(&keys);
    qApp->installEventFilter(&cancel);
    action("図から問題を作る(&M)...").trigger();
    qApp->removeEventFilter(&cancel);
    qApp->removeEventFilter(&keys);
    QCOMPARE(cancel.label, QString::fromStdString(figure_progress_line(0, 0, 20)));
    QVERIFY(stopped_by_cancel);
    QVERIFY(f_->ws.boxes.empty());
    QCOMPARE(view().widget_of(cell_index(1, 1)).text(), QString("H"));  // the figure stays
    QVERIFY(view().isEnabled());
  }

  // Esc cancels the run as キャンセル does, while the editor window still
  // takes no key.
  void esc_cancels_a_figure_run() {
    std::atomic<bool> stopped_by_cancel{false};
    qt::BackgroundFigureStep step(until_cancelled(stopped_by_cancel), 20);
    open(nullptr, &step);
    click(cell_index(1, 1));
    KeysOnShow keys(std::vector<std::vector<Qt::Key>>{{Qt::Key_Return}});
    qApp->installEventFilter(&keys);
    QTimer::singleShot(300, [&] {
      QTest::keyClick(&view(), Qt::Key_C);  // blocked: the H stays
      auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    action("図から問題を作る(&M)...").trigger();
    qApp->removeEventFilter(&keys);
    QVERIFY(stopped_by_cancel);
    QCOMPARE(view().widget_of(cell_index(1, 1)).text(), QString("H"));
  }
};

QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
