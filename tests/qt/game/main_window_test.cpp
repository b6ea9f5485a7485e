// The main window on screen, driven by real key presses and menu shortcuts
// over a real game on the shipped data: the widgets must show what the
// model holds, and events must reach the model the way the game expects.
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/common/key_codes.h"
#include "platform/qt/common/twips.h"
#include "platform/qt/game/main_view.h"
#include "tests/data_folder_copy.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;
using pirukan::qt::MainView;
using pirukan::testing::expect_fixed_size_warning;
using pirukan::testing::find_action;

namespace {

using ScriptedWindowSystem = pirukan::testing::RecordingWindowSystem;

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  struct Window {
    設定 settings;
    ScriptedWindowSystem ws;
    testing::DataFolderCopy data;
    // Members are built in declaration order, so settings, ws and the data copy exist before
    // game's initializer hands them to メイン; declaring game above any of them would pass it unbuilt
    // objects.
    メイン game{settings, ws, data.path()};
    // Left empty until open() has loaded the game; declared last, it is destroyed first, before
    // the game it shows.
    std::unique_ptr<MainView> view;
  };
  // Null between slots: open() fills it and cleanup() empties it, so no window, timer or recorded
  // box carries over from one slot to the next.
  std::unique_ptr<Window> w_;

  MainView& view() { return *w_->view; }
  メイン& game() { return w_->game; }
  // Takes a Label1 index such as falling_atom, next_atom or cell_index(x, y) and returns the
  // QLabel the view made for that model label.
  QLabel& widget(int label) { return view().widget_of(game().Label1[label]); }
  // Both coordinates are converted with the horizontal logical DPI, so the expected positions
  // built here assume the same DPI on both axes.
  QPoint px(int left, int top) {
    const int dpi = view().logicalDpiX();
    return {qt::twips_to_px(left, dpi), qt::twips_to_px(top, dpi)};
  }
  // The QTimer the view's driver keeps for a model timer; the slots check activity, interval and
  // type there, because a model timer can be running while its QTimer sleeps.
  const QTimer& qtimer(const Timer& t) { return view().timer_driver().qtimer(t); }

  // Opens the main window on a freshly loaded game, active, as at start-up.
  void open() {
    w_ = std::make_unique<Window>();
    game().load();
    w_->view = std::make_unique<MainView>(game());
    expect_fixed_size_warning();
    view().show();
    view().activateWindow();
    // The key clicks in the slots go to this window, so it must be active before any slot goes on.
    QVERIFY(QTest::qWaitForWindowActive(&view()));
  }

 private slots:
  void cleanup() { w_.reset(); }

  void f2_starts_a_game_through_the_menu_shortcut() {
    open();
    // Before F2 starts a game the fall timer is idle.
    QVERIFY(!qtimer(game().落下タイマー).isActive());
    QTest::keyClick(&view(), Qt::Key_F2);

    QVERIFY(game().play.state().falling_active);
    QLabel& falling = widget(falling_atom);
    QVERIFY(!game().play.state().board.text(falling_atom).empty());
    QCOMPARE(falling.text().toStdString(), game().play.state().board.text(falling_atom));
    // Columns lie 720 twips apart: the atom starts at fall_x 3, 3 × 720 = 2160; one Left gives
    // fall_x 2 at 1440, two Rights give 4 at 2880.
    QCOMPARE(falling.pos(), px(2160, 960));
    // The falling atom is drawn on its own grey square; cells are see-through.
    QVERIFY(falling.autoFillBackground());
    QCOMPARE(falling.palette().color(QPalette::Window), QColor(192, 192, 192));
    // Cell (3, 1) lies under the falling atom and has no fill of its own.
    QVERIFY(!widget(cell_index(3, 1)).autoFillBackground());
    const Rgb c = game().Label1[falling_atom].colour;
    QCOMPARE(falling.palette().color(QPalette::WindowText), QColor(c.red, c.green, c.blue));

    QVERIFY(qtimer(game().落下タイマー).isActive());
    // The first fall runs at 1000 ms; F9 later raises it to 1010.
    QCOMPARE(qtimer(game().落下タイマー).interval(), 1000);
    QVERIFY(!find_action(*view().menuBar(), "通常モードで開始(&S)")->isEnabled());
    // The items of the disabled 表示 menu must not answer their shortcut.
    QVERIFY(!find_action(*view().menuBar(), "ランキング(&R)...")->isEnabled());
  }

  void the_empty_falling_atom_left_by_the_game_over_hides_nothing() {
    open();
    QTest::keyClick(&view(), Qt::Key_F2);
    QTest::keyClick(&view(), Qt::Key_Left);
    QTest::keyClick(&view(), Qt::Key_Q);  // gives up: the game is over
    // The game-over box is the first box the recording window system took in this slot.
    QCOMPARE(w_->ws.boxes.front().text, std::string("ゲームオーバー"));
    QLabel& falling = widget(falling_atom);
    QVERIFY(falling.isVisible());
    QCOMPARE(falling.text(), QString());
    QVERIFY(!falling.autoFillBackground());  // the cell below shows through
  }

  // Pixels of the label's own drawing darker than any atom colour of the
  // scheme or the beaker behind it: an outline's.
  static int dark_pixels(QLabel& label) {
    // grab() draws only the label itself; a pixel counts if it is more than half opaque and darker
    // than lightness 70.
    const QImage drawn = label.grab().toImage();
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (const QColor c = drawn.pixelColor(x, y); c.alpha() > 128 && c.lightness() < 70) ++dark;
    return dark;
  }

  void light_symbols_get_a_dark_outline_in_their_own_colour() {
    open();
    game().play.set_up([](PlayState& ps) { ps.board.set(cell_index(2, 1), "H"); });  // white in the first scheme
    game().play.set_up([](PlayState& ps) { ps.board.set(cell_index(3, 1), "O"); });  // red
    // Changes made through set_up reach the widgets only when the view syncs.
    view().sync();
    QLabel& h = widget(cell_index(2, 1));
    QCOMPARE(h.palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // A white H gets more than 20 outline pixels while a red O gets none, so only light symbols
    // are outlined.
    QVERIFY(dark_pixels(h) > 20);
    QCOMPARE(dark_pixels(widget(cell_index(3, 1))), 0);
  }

  void arrows_move_and_enter_drops_the_atom() {
    open();
    QTest::keyClick(&view(), Qt::Key_F2);
    const std::string atom(game().play.state().board.text(falling_atom));

    QTest::keyClick(&view(), Qt::Key_Left);
    // The game starts the atom at fall_x 3, so one Left leaves 2.
    QCOMPARE(game().play.state().fall_x, 2);
    QCOMPARE(widget(falling_atom).pos(), px(1440, 960));
    QTest::keyClick(&view(), Qt::Key_Right);
    QTest::keyClick(&view(), Qt::Key_Right);
    QCOMPARE(game().play.state().fall_x, 4);
    QCOMPARE(widget(falling_atom).pos(), px(2880, 960));

    QTest::keyClick(&view(), Qt::Key_Return);
    QCOMPARE(game().play.state().board.text(cell_index(4, 1)), atom);
    QCOMPARE(widget(cell_index(4, 1)).text().toStdString(), atom);
    QCOMPARE(widget(falling_atom).pos(), px(6000, 840));
    // Dropping the atom with Return scores 25 points.
    QCOMPARE(view().widget_of(game().得点表示).text(), QString("25"));
    QVERIFY(!qtimer(game().落下タイマー).isActive());
    // A 1 ms pass timer ticks once per display frame, precisely.
    QVERIFY(qtimer(game().Timer2).isActive());
    QCOMPARE(qtimer(game().Timer2).interval(), shortest_tick_ms);
    QCOMPARE(qtimer(game().Timer2).timerType(), Qt::PreciseTimer);

    // The resolution runs on the real timers and releases the next atom.
    QTRY_VERIFY(game().play.state().falling_active);
    // The next atom is released back at the start column, 3 × 720 = 2160 twips.
    QCOMPARE(widget(falling_atom).pos(), px(2160, 960));
    QVERIFY(qtimer(game().落下タイマー).isActive());
    QVERIFY(!qtimer(game().Timer2).isActive());
  }

  void escape_asks_to_quit_and_no_keeps_the_game() {
    open();
    QTest::keyClick(&view(), Qt::Key_F2);
    // The answer the quit box receives; with no, the game and its fall go on.
    w_->ws.answers = {Answer::no};
    QTest::keyClick(&view(), Qt::Key_Escape);

    // Escape opened exactly one box, the yes/no quit question with no as its default.
    QCOMPARE(w_->ws.boxes.size(), 1u);
    const MessageBox& box = w_->ws.boxes.back();
    QCOMPARE(box.title, std::string("終了するの？"));
    QCOMPARE(box.buttons, Buttons::yes_no);
    QCOMPARE(box.default_answer, Answer::no);
    QVERIFY(!w_->ws.ended);
    QVERIFY(view().isVisible());
    QVERIFY(qtimer(game().落下タイマー).isActive());
  }

  void close_box_asks_and_yes_ends_with_every_timer_stopped() {
    open();
    QTest::keyClick(&view(), Qt::Key_F2);
    w_->ws.answers = {Answer::no};
    // Answering no to the close box ignores the close, so the window stays visible.
    view().close();
    QCOMPARE(w_->ws.boxes.size(), 1u);
    QVERIFY(view().isVisible());

    w_->ws.answers = {Answer::yes};
    view().close();
    QVERIFY(w_->ws.ended);
    // Exactly one sound was recorded by the time the game ended.
    QCOMPARE(w_->ws.sounds.size(), 1u);
    // Every timer the game owns has its QTimer stopped.
    for (Timer* t : game().timers()) QVERIFY(!qtimer(*t).isActive());
    // Nothing reaches the ended game any more.
    QTest::keyClick(&view(), Qt::Key_Escape);
    QCOMPARE(w_->ws.boxes.size(), 2u);
  }

  void menu_bar_mirrors_the_menu_model() {
    open();
    QStringList captions;
    for (QAction* a : view().menuBar()->actions()) captions << a->text();
    QCOMPARE(captions, QStringList({"Zarumeta(&S)", "ステージ変更(&K)", "原子の色(&C)", "表示(&V)",
                                    "オプション(&O)", "ヘルプ(&H)"}));
    // Index 1 is ステージ変更, hidden while the game is not in quota mode.
    QVERIFY(!view().menuBar()->actions()[1]->isVisible());  // outside quota mode
    QCOMPARE(find_action(*view().menuBar(), "作成終了(&X)")->shortcut(), QKeySequence("Ctrl+C"));
    QVERIFY(find_action(*view().menuBar(), "ダイヤモンドは永遠の輝き(&D)")->isChecked());
  }

  void colour_scheme_shortcuts_keep_one_check_mark() {
    open();
    QAction* first = find_action(*view().menuBar(), "初期設定(&1)");
    QAction* last = find_action(*view().menuBar(), "ボンベ色(&6)");
    // Shift+F6 chooses the sixth scheme, index 5, marked &6.
    QTest::keyClick(&view(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(game().colour_scheme, 5);
    QVERIFY(last->isChecked());
    QVERIFY(!first->isChecked());
    // Choosing the checked scheme again must not clear its mark, although
    // the action toggles itself on every trigger.
    QTest::keyClick(&view(), Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(last->isChecked());
    // The model's menu item stays checked too, not only the QAction.
    QVERIFY(game().menu_bar.at("原子の色", 5).checked);
  }

  void sparkle_timer_sleeps_without_diamonds() {
    open();
    const Timer& sparkle = game().ダイヤの輝き;
    // The model timer runs, yet its QTimer stays idle as long as the board shows no diamond.
    QVERIFY(sparkle.running());
    QVERIFY(!qtimer(sparkle).isActive());

    game().play.set_up([](PlayState& ps) { ps.board.set(next_atom, diamond); });
    view().sync();
    QVERIFY(qtimer(sparkle).isActive());
    // With a diamond waiting it ticks every 50 ms; QTRY polls until the colour has changed.
    QCOMPARE(qtimer(sparkle).interval(), 50);
    QLabel& waiting = widget(next_atom);
    const QColor before = waiting.palette().color(QPalette::WindowText);
    QTRY_VERIFY(waiting.palette().color(QPalette::WindowText) != before);

    game().play.set_up([](PlayState& ps) { ps.board.set(next_atom, "H"); });
    view().sync();
    QVERIFY(!qtimer(sparkle).isActive());
  }

  void brush_font_message_keeps_its_exclamation_marks() {
    open();
    game().発生物質表示.text = "水蒸気発生！！";
    game().Label2.text = "点数！";
    view().sync();
    // The brush font draws full-width ！ blank; its half-width twin shows.
    QCOMPARE(view().widget_of(game().発生物質表示).text(), QString("水蒸気発生!!"));
    // Label2 keeps its full-width ！ unchanged.
    QCOMPARE(view().widget_of(game().Label2).text(), QString("点数！"));
  }

  void a_click_on_the_message_line_reaches_the_game() {
    open();
    // widget(0) is a board cell; a click on it leaves the message line empty.
    QTest::mouseClick(&widget(0), Qt::LeftButton);  // a board cell: nothing
    QCOMPARE(game().発生物質表示.text, std::string());
    QTest::mouseClick(&view().widget_of(game().発生物質表示), Qt::LeftButton);
    QCOMPARE(game().発生物質表示.text, std::string("発生物質を表示します。"));
  }

  void window_follows_the_enabled_model() {
    open();
    game().enabled = false;
    view().sync();
    QVERIFY(!view().isEnabled());
    game().enabled = true;
    view().sync();
    QVERIFY(view().isEnabled());
  }

  // code is the virtual key code and mask the modifier bits. Digits give 48 + d, keypad digits 96
  // + d (keypad 9 gives 105), letters their capital code (A is 65), and F-keys 112 + n − 1 (F12
  // gives 123). Shift alone gives mask 1, Ctrl with Alt gives 6, and keypad adds nothing.
  void keys_map_to_virtual_key_codes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mask");
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13 << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13 << 0;
    QTest::newRow("Pause") << int(Qt::Key_Pause) << 0 << 19 << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 27 << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37 << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40 << 0;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << 65 << 0;
    QTest::newRow("Shift+Z") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 90 << 1;
    QTest::newRow("digit 0") << int(Qt::Key_0) << 0 << 48 << 0;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96 << 0;
    QTest::newRow("Ctrl+Alt+keypad 9")
        << int(Qt::Key_9) << int(keypad | Qt::ControlModifier | Qt::AltModifier) << 105 << 6;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112 << 0;
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123 << 0;
    QTest::newRow("no code") << int(Qt::Key_CapsLock) << 0 << -1 << 0;
  }
  // The event is only built, never sent; value_or(-1) turns a key without a code into -1, the
  // value the "no code" row expects.
  void keys_map_to_virtual_key_codes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(int, mask);
    const QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(qt::virtual_key(e).value_or(-1), code);
    QCOMPARE(qt::modifier_mask(e.modifiers()), mask);
  }
};

// QTEST_MAIN creates the application and runs every private slot, calling cleanup() after each
// one.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
