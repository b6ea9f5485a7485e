// A game played to its end through the seam with every window on screen:
// the name is typed into the real name box, confirmed with Enter, and the
// ranking and result windows show what the game wrote.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/game/end_of_game_views.h"
#include "platform/qt/game/main_view.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;
using pirukan::qt::EndOfGameViews;
using pirukan::qt::MainView;

namespace {

QStringList label_texts(QWidget& window) {
  QStringList texts;
  for (const QLabel* l : window.findChildren<QLabel*>())
    if (l->isVisibleTo(&window)) texts << QString(l->text()).remove(u'\n');  // as one line
  return texts;
}

QPushButton& button(QWidget& window, const QString& caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return *b;
  qFatal("no button %s", qPrintable(caption));
}

}  // namespace

class EndOfGameTest : public QObject {
  Q_OBJECT

  struct Window {
    設定 settings;
    pirukan::testing::RecordingWindowSystem ws;
    メイン game{settings, ws, PIRUKAN_SOURCE_DIR "/データ"};
    std::unique_ptr<MainView> view;
    std::unique_ptr<EndOfGameViews> ends;
  };
  std::unique_ptr<Window> w_;

  void open() {
    w_ = std::make_unique<Window>();
    w_->game.load();
    w_->view = std::make_unique<MainView>(w_->game);
    w_->ends = std::make_unique<EndOfGameViews>(*w_->view, w_->game);
    pirukan::testing::expect_fixed_size_warning();
    w_->view->show();
    w_->view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_->view.get()));
  }

  // Fills column 3 but for its top cell and lets the atom fall into it: the
  // resolution finds nothing and the game is over.
  void lose_with_score(std::int32_t score) {
    メイン& g = w_->game;
    QTest::keyClick(w_->view.get(), Qt::Key_F2);
    QVERIFY(g.play.state().falling_active);
    w_->view->run([&g, score] {
      const char* column[] = {"◇", "C", "◇", "C", "◇", "C", "◇"};
      g.play.set_up([&](PlayState& ps) {
        for (int y = 1; y <= 7; ++y) ps.board.set(cell_index(3, y), column[y - 1]);
      });
      g.play.set_up([&](PlayState& ps) { ps.next_free_row[3] = 8; });
      g.play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, "C"); });
      g.step([&g] { g.play.hard_drop(); });
      g.play.set_up([&](PlayState& ps) { ps.score = score; });
    });
    for (int i = 0; i < 1000 && (g.Timer2.running() || g.Timer3.running()); ++i)
      w_->view->run([&g] { g.Timer3.running() ? g.Timer3.tick() : g.Timer2.tick(); });
    QVERIFY(!g.play.state().falling_active);
  }

 private slots:
  void cleanup() { w_.reset(); }

  void a_ranked_game_leads_through_name_ranking_and_results() {
    open();
    lose_with_score(5000);
    QCOMPARE(w_->ws.boxes.front().text, std::string("ゲームオーバー"));

    QWidget& entry = w_->ends->name_entry();
    QVERIFY(entry.isVisible());
    QVERIFY(!w_->view->isEnabled());
    QCOMPARE(entry.windowTitle(), QString("ランクイン！！"));
    QVERIFY(QTest::qWaitForWindowActive(&entry));

    // A quote and an eighth character are refused; what came before stays.
    QLineEdit& box = w_->ends->name_box();
    QCOMPARE(QApplication::focusWidget(), &box);
    QTest::keyClicks(&box, "Ann\"a,bcdef");
    QCOMPARE(box.text(), QString("Anna,bc"));
    QCOMPARE(w_->game.name_entry.Text1.text, std::string("Anna,bc"));

    w_->ws.answers = {Answer::yes};
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(w_->ws.boxes.back().text, std::string("名前は、『Anna,bc』でよろしいですか？"));
    QVERIFY(!entry.isVisible());

    QWidget* ranking = w_->ends->ranking();
    QVERIFY(ranking);
    QVERIFY(ranking->isVisible());
    QCOMPARE(ranking->windowTitle(), QString("スコアランキング"));
    const QStringList shown = label_texts(*ranking);
    QVERIFY(shown.contains("Anna,bc"));
    QVERIFY(shown.contains("5000"));
    QVERIFY(shown.contains("エンドレス"));
    QVERIFY(shown.contains("全て"));
    QCOMPARE(shown.count("----------"), 4);

    QTest::mouseClick(&button(*ranking, "結果..."), Qt::LeftButton);
    QWidget& results = w_->ends->results();
    QVERIFY(results.isVisible());
    QVERIFY(!ranking->isEnabled());
    const QStringList figures = label_texts(results);
    QVERIFY(figures.contains("5000"));
    QVERIFY(figures.contains("　あんたは、凡人です。"));

    QTest::mouseClick(&button(results, "閉じる"), Qt::LeftButton);
    QVERIFY(!results.isVisible());
    QVERIFY(ranking->isEnabled());
    QTRY_VERIFY(ranking->isActiveWindow());  // the keys go back to it

    // Closing the ranking destroys it and gives the main window back.
    QTest::mouseClick(&button(*ranking, "閉じる"), Qt::LeftButton);
    QVERIFY(!w_->ends->ranking());
    QVERIFY(w_->view->isEnabled());
    QCOMPARE(w_->game.ranking_table.list(0, 0)[0].name, std::string("Anna,bc"));
    QTRY_VERIFY(w_->view->isActiveWindow());

    // Ctrl+R builds it anew, the results open since a game was played, and
    // the close box destroys it again.
    QTest::keyClick(w_->view.get(), Qt::Key_R, Qt::ControlModifier);
    ranking = w_->ends->ranking();
    QVERIFY(ranking && ranking->isVisible());
    QVERIFY(button(*ranking, "結果...").isEnabled());
    QVERIFY(label_texts(*ranking).contains("Anna,bc"));
    ranking->close();
    QVERIFY(!w_->ends->ranking());
    QVERIFY(w_->view->isEnabled());
  }

  // Keys as the desktop delivers them: to the widget with the focus.
  static void press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

  void every_name_entry_takes_typing_and_enter_and_esc_close_the_windows() {
    open();
    lose_with_score(5000);
    QWidget& entry = w_->ends->name_entry();
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    w_->ws.answers = {Answer::yes};
    QTest::mouseClick(&button(entry, "OK"), Qt::LeftButton);  // the focus goes to OK
    QVERIFY(!entry.isVisible());
    QWidget* ranking = w_->ends->ranking();
    QVERIFY(ranking && ranking->isVisible());
    QTRY_VERIFY(ranking->isActiveWindow());
    press(Qt::Key_Escape);
    QVERIFY(!w_->ends->ranking());
    QTRY_VERIFY(w_->view->isActiveWindow());

    // The second place of the run: the name box has the focus again.
    lose_with_score(6000);
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    QCOMPARE(QApplication::focusWidget(), &w_->ends->name_box());
    QTest::keyClicks(nullptr, "Bo");
    w_->ws.answers = {Answer::yes};
    press(Qt::Key_Return);
    QCOMPARE(w_->ws.boxes.back().text, std::string("名前は、『Bo』でよろしいですか？"));
    QCOMPARE(w_->game.ranking_table.list(0, 0)[0].name, std::string("Bo"));

    // Enter closes the ranking as its 閉じる does; Esc the results, Enter
    // presses OK in the molecules window.
    ranking = w_->ends->ranking();
    QTRY_VERIFY(ranking->isActiveWindow());
    QTest::mouseClick(&button(*ranking, "結果..."), Qt::LeftButton);
    QWidget& results = w_->ends->results();
    QTRY_VERIFY(results.isActiveWindow());
    QTest::mouseClick(&button(results, "詳細..."), Qt::LeftButton);
    QWidget& molecules = w_->ends->molecules();
    QTRY_VERIFY(molecules.isActiveWindow());
    press(Qt::Key_Return);
    QVERIFY(!molecules.isVisible());
    QTRY_VERIFY(results.isActiveWindow());
    press(Qt::Key_Escape);
    QVERIFY(!results.isVisible());
    QTRY_VERIFY(ranking->isActiveWindow());
    press(Qt::Key_Return);
    QVERIFY(!w_->ends->ranking());
    QVERIFY(w_->view->isEnabled());
  }

  void a_name_the_file_cannot_give_back_is_refused_or_takes_the_twins() {
    open();
    lose_with_score(10);
    QLineEdit& box = w_->ends->name_box();
    QTest::keyClicks(&box, "Bo");
    box.insert(QString::fromUtf8("b한"));
    box.insert("\"x\"");
    QCOMPARE(box.text(), QString("Bo"));
    QCOMPARE(w_->game.name_entry.Text1.text, std::string("Bo"));
    // A look-alike shows as its code page 932 twin at once; "¥" is refused.
    for (const char* typed : {"〜", "¥"}) {
      QInputMethodEvent commit;  // as an input method types
      commit.setCommitString(QString::fromUtf8(typed));
      QApplication::sendEvent(&box, &commit);
    }
    box.insert(QString::fromUtf8("−"));
    QCOMPARE(box.text(), QString::fromUtf8("Bo～－"));
    QCOMPARE(w_->game.name_entry.Text1.text, std::string("Bo～－"));
  }
};

QTEST_MAIN(EndOfGameTest)
#include "end_of_game_test.moc"
