// Play keys sent to the main window on screen: function-key conversions,
// pause and the debug chord must reach the game and show in the labels;
// auto-repeat must come through; losing the focus to another program holds
// the fall until the window is active again.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/game/main_view.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;
using pirukan::qt::MainView;

class PlayKeysTest : public QObject {
  Q_OBJECT

  struct Window {
    設定 settings;
    testing::RecordingWindowSystem ws;
    メイン game{settings, ws, PIRUKAN_SOURCE_DIR "/データ"};
    std::unique_ptr<MainView> view;
  };
  std::unique_ptr<Window> w_;

  MainView& view() { return *w_->view; }
  メイン& game() { return w_->game; }
  QString shown(const Label& model) { return view().widget_of(model).text(); }
  bool fall_runs() { return view().timer_driver().qtimer(game().落下タイマー).isActive(); }

  // A game in its falling phase in an active main window.
  void open_game() {
    w_ = std::make_unique<Window>();
    game().load();
    w_->view = std::make_unique<MainView>(game());
    testing::expect_fixed_size_warning();
    view().show();
    view().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view()));
    QTest::keyClick(&view(), Qt::Key_F2);
    QVERIFY(fall_runs());
  }

 private slots:
  void cleanup() { w_.reset(); }

  void function_keys_convert_and_the_labels_show_it() {
    open_game();
    game().play.set_up([](PlayState& ps) { ps.board.set(cell_index(1, 1), "C"); });
    game().play.set_up([](PlayState& ps) { ps.board.set(cell_index(2, 1), diamond); });
    game().play.set_up([](PlayState& ps) { ps.next_free_row[1] = ps.next_free_row[2] = 2; });
    game().play.set_energy(500);
    view().sync();

    QTest::keyClick(&view(), Qt::Key_F12);
    QCOMPARE(shown(game().Label1[cell_index(2, 1)]), QString("C"));
    QCOMPARE(shown(game().エネルギー), QString("495"));
    QCOMPARE(shown(game().発生物質表示), QString("ダイヤモンドが炭素に!!"));

    QTest::keyClick(&view(), Qt::Key_F8);
    QCOMPARE(shown(game().Label1[cell_index(1, 1)]), QString("O"));
    QCOMPARE(shown(game().Label1[cell_index(2, 1)]), QString("O"));
    QCOMPARE(shown(game().エネルギー), QString("345"));

    QTest::keyClick(&view(), Qt::Key_F9);
    QCOMPARE(shown(game().落下抑制度表示), QString("1010"));
    QCOMPARE(view().timer_driver().qtimer(game().落下タイマー).interval(), 1010);

    QTest::keyClick(&view(), Qt::Key_F4);
    QCOMPARE(shown(game().得点表示), QString::number(344 * 344));
    QCOMPARE(shown(game().エネルギー), QString("0"));

    // Without energy F5 does nothing and says nothing.
    QTest::keyClick(&view(), Qt::Key_F5);
    QCOMPARE(shown(game().発生物質表示), QString("エネルギーが得点に!!"));
  }

  void pause_key_holds_the_fall() {
    open_game();
    QTest::keyClick(&view(), Qt::Key_P);
    QCOMPARE(shown(game().発生物質表示), QString("Pause中!"));
    QVERIFY(!fall_runs());
    QTest::keyClick(&view(), Qt::Key_Pause);
    QCOMPARE(shown(game().発生物質表示), QString(""));
    QVERIFY(fall_runs());
  }

  void ctrl_shift_f11_switches_debug_mode() {
    open_game();
    QTest::keyClick(&view(), Qt::Key_F11);
    QVERIFY(!game().play.state().debug_mode);
    QTest::keyClick(&view(), Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(game().play.state().debug_mode);
    QCOMPARE(shown(game().エネルギー), QString("10000"));
    QVERIFY(view().widget_of(game().Label1[second_next_atom]).isHidden());
    QTest::keyClick(&view(), Qt::Key_K);
    QCOMPARE(shown(game().Label1[falling_atom]), QString("◆"));
    // Any key at all counts as a key press, one without a code too.
    game().play.set_up([](PlayState& ps) { ps.fall_suppression = 500; });
    game().play.apply_fall_suppression();
    QTest::keyClick(&view(), Qt::Key_Comma);
    QCOMPARE(shown(game().落下抑制度表示), QString("1000"));
  }

  void held_left_key_repeats() {
    open_game();
    for (bool repeat : {false, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), repeat);
      QApplication::sendEvent(&view(), &press);
    }
    QCOMPARE(game().play.state().fall_x, 1);
  }

  // Keys as the desktop delivers them: to the widget with the focus.
  static void press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

  void a_menu_closed_with_esc_gives_every_key_back() {
    open_game();
    const int x = game().play.state().fall_x;
    QMenuBar& bar = *view().menuBar();
    for (int menu : {0, 2}) {  // the game menu, then the colours
      bar.setActiveAction(bar.actions().at(menu));
      QTRY_VERIFY(QApplication::activePopupWidget());
      press(Qt::Key_Escape);
      QTRY_VERIFY(!QApplication::activePopupWidget());
      // The offscreen platform leaves the closed menu active; a desktop
      // gives the window back its activation, and with it its focus.
      QTest::qWait(0);
      view().activateWindow();
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&view()));
      QVERIFY(!bar.activeAction());  // no title is left highlighted
      press(Qt::Key_Left);
      QCOMPARE(game().play.state().fall_x, x - 1);
      press(Qt::Key_Right);
      QCOMPARE(game().play.state().fall_x, x);
    }
    // Esc asks to quit again, and Enter drops the atom instead of opening a menu.
    w_->ws.answers = {Answer::no};
    press(Qt::Key_Escape);
    QCOMPARE(w_->ws.boxes.size(), std::size_t(1));
    const auto score = game().play.state().score;
    press(Qt::Key_Return);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(game().play.state().score, score + 25);
  }

  void focus_lost_to_another_program_holds_the_fall_until_it_comes_back() {
    open_game();
    game().発生物質表示.text = "水発生！！";
    view().sync();
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!fall_runs());
    QVERIFY(game().play.state().falling_active);
    QCOMPARE(shown(game().発生物質表示), QString("Pause中!"));  // the wait shows
    QApplication::setActiveWindow(&view());
    QVERIFY(fall_runs());
    QCOMPARE(shown(game().発生物質表示), QString("水発生!!"));

    // A box of the program's own is not another program.
    QMessageBox box;
    testing::expect_fixed_size_warning();
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(fall_runs());
  }
};

QTEST_MAIN(PlayKeysTest)
#include "play_keys_test.moc"
