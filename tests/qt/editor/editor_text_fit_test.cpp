// Every text of the editor's windows fits its place, measured in the font
// it is drawn with: each label for every piece symbol, the captions, and the
// comment box for the comments it takes.
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "editor/editor_window.h"
#include "platform/qt/editor/editor_view.h"
#include "tests/editor/editor_fixture.h"
#include "tests/qt/offscreen.h"
#include "tests/qt/text_fit.h"

using namespace pirukan;
using namespace pirukan::testing;

class EditorTextFitTest : public QObject {
  Q_OBJECT

  std::unique_ptr<EditorFixture> f_;
  std::unique_ptr<qt::EditorView> view_;
  QStringList faults_;

  void check(const QString& where, const QString& fault) {
    if (!fault.isEmpty()) faults_ << where + ": " + fault;
  }
  // The caption, beside the title bar's three buttons.
  void check_caption(const QWidget& w) {
    const QStyle& s = *w.style();
    const double buttons = 3 * s.pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, &w);
    const double width = QFontMetricsF(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(w.windowTitle());
    if (width + buttons > w.width())
      faults_ << QString("caption \"%1\": %2 px beside the buttons in %3").arg(w.windowTitle()).arg(width + buttons).arg(w.width());
  }
  // The comment as the box shows it: the text margins, the frame and the
  // line edit's own 2 px on both sides.
  QString overflow_of_box(QLineEdit& box, bool whole) {
    const QFontMetricsF m(box.font());
    const QMargins margins = box.textMargins();
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const double width = m.horizontalAdvance(box.text()) + margins.left() + margins.right() + 2 * frame + 4;
    if (whole && width > box.width()) return QString("%1 px wide in %2").arg(width).arg(box.width());
    const double height = ink(box.font(), box.text()).bottom() + margins.top() + margins.bottom() + 2 * frame;
    if (height > box.height()) return QString("%1 px high in %2").arg(height).arg(box.height());
    return {};
  }

 private slots:
  void init() {
    faults_.clear();
    f_ = std::make_unique<EditorFixture>(settings_lines_for(0, 0, true));
    QVERIFY(f_->editor.load());
    view_ = std::make_unique<qt::EditorView>(f_->editor);
    view_->show_placed(std::nullopt);
    QVERIFY(QTest::qWaitForWindowActive(view_.get()));
  }
  void cleanup() {
    view_.reset();
    f_.reset();
    for (const QString& f : faults_) qWarning().noquote() << f;
    QVERIFY2(faults_.isEmpty(), qPrintable(QString("%1 texts do not fit").arg(faults_.size())));
  }

  void every_symbol_in_every_label() {
    ステージエディタ& e = f_->editor;
    for (int i = 0; i < editor_label_count; ++i) {
      if (i < first_slot ? cell_y(i) > e.next_free_row[cell_x(i)] : i - first_slot > e.falling_count) continue;
      // Clicks through the whole cycle, as the player does it.
      for (int step = 0; step < 9; ++step) {
        QTest::mouseClick(&view_->widget_of(i), Qt::LeftButton);
        check(QString("label %1").arg(i), overflow_of(view_->widget_of(i)));
      }
      // The tenth click would empty the column or the list; the symbol stays
      // in place for the cell above, with a key.
      QTest::mouseClick(&view_->widget_of(i), Qt::LeftButton);
      if (view_->widget_of(i).text().isEmpty()) {
        QTest::mouseClick(&view_->widget_of(i), Qt::LeftButton);
        QTest::keyClick(view_.get(), Qt::Key_L);
      }
    }
    QCOMPARE(e.falling_count, most_falling_for_editor);
  }

  // The longest goal the status line names (a molecule goal read from a
  // stage) beside each word on the files, and the caption with its mark of
  // unsaved changes.
  void the_status_line_and_the_marked_caption() {
    ステージエディタ& e = f_->editor;
    e.goal_type = GoalType::molecule;
    e.goal_target = 255;
    const auto check_status = [&] {
      view_->sync();
      check("status line", overflow_of(view_->status_line()));
    };
    check_status();
    e.click(cell_index(1, 1));
    check_status();
    check_caption(*view_);
    f_->ws.answers = {Answer::yes};
    e.データ書き込み(38);
    check_status();
    f_->ws.answers = {Answer::yes};
    e.データ読み込み(38);
    check_status();
  }

  void captions_and_the_comment_box() {
    check_caption(*view_);
    QCOMPARE(view_->findChildren<QPushButton*>().size(), 0);
    QAction* comment = find_action(*view_->menuBar(), "コメント(&C)...");
    QVERIFY(comment);
    comment->trigger();
    QWidget& window = view_->comment_window();
    QVERIFY(window.isVisible());
    check_caption(window);
    QCOMPARE(window.findChildren<QPushButton*>().size(), 0);
    QCOMPARE(window.findChildren<QLabel*>().size(), 0);

    // The new stage's comment shows whole; any longer one scrolls, but
    // stays inside the box's height, with the tallest and deepest marks.
    QLineEdit& box = view_->comment_box();
    const std::string longer = "最短20手、ヒント：「Ｗ」ｇｊｑｙ｜｛｝ＱÅ〆々。水素どうしをくっつけずに窒素を囲もう。";
    for (const std::string& text : {std::string(new_stage_comment), longer}) {
      QVERIFY(f_->editor.comment_window.set_text(text));
      view_->sync();
      check(QString("comment box \"%1\"").arg(box.text()), overflow_of_box(box, text == new_stage_comment));
    }
  }
};

QTEST_MAIN(EditorTextFitTest)
#include "editor_text_fit_test.moc"
