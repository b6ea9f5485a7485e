// The settings dialog on screen, opened with Ctrl+O over a game loaded from
// a copy of the shipped data: clicks on its options and boxes reach the
// model, and the widgets and the main window's menu show what it holds.
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/common/twips.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/settings_view.h"
#include "tests/data_folder_copy.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;
using pirukan::qt::MainView;
using pirukan::qt::SettingsView;
using pirukan::testing::find_action;

// Every test starts from the state init builds: a fresh game loaded from a copy of the data, the
// main window shown and active, and the settings dialog opened by Ctrl+O. cleanup drops the whole
// bundle, so no test sees another test's clicks.
class SettingsWindowTest : public QObject {
  Q_OBJECT

  struct Windows {
    // Declared before game because game's initializer takes settings, ws and data.path(). Members
    // are built in declaration order and destroyed in reverse, so the dialog goes before the main
    // window and both go before the game.
    設定 settings;
    testing::RecordingWindowSystem ws;
    testing::DataFolderCopy data;
    メイン game{settings, ws, data.path()};
    // Held by pointer so that init can build the view only after game.load().
    std::unique_ptr<MainView> main;
    std::unique_ptr<SettingsView> dialog;
  };
  // One bundle per test: init makes it and cleanup resets it.
  std::unique_ptr<Windows> w_;

  設定& model() { return w_->settings; }
  SettingsView& dialog() { return *w_->dialog; }
  // Maps a model CheckBox to the QCheckBox that the dialog shows for it.
  QCheckBox& box(const CheckBox& m) { return dialog().box_of(m); }
  // A click on the box itself: a short caption leaves the widget's middle
  // blank, and a click there is no click on the box.
  static void click(QAbstractButton& b) {
    // Clicks 4 px in from the left edge at half the height, so the press lands inside the widget's
    // left end rather than its middle.
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(4, b.height() / 2));
  }
  void click(const CheckBox& m) { click(box(m)); }
  // Looks the item up by its caption on each call, so it reports the menu's state at that moment.
  bool quota_action_enabled() {
    return find_action(*w_->main->menuBar(), "ノルマモードで開始(&N)")->isEnabled();
  }

 private slots:
  void init() {
    w_ = std::make_unique<Windows>();
    w_->game.load();
    w_->main = std::make_unique<MainView>(w_->game);
    w_->dialog = std::make_unique<SettingsView>(w_->settings, *w_->main);
    testing::expect_fixed_size_warning();
    w_->main->show();
    w_->main->activateWindow();
    // The Ctrl+O below is sent to the main window, so the test waits until that window is active.
    QVERIFY(QTest::qWaitForWindowActive(w_->main.get()));
    QVERIFY(!dialog().isVisible());
    QTest::keyClick(w_->main.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(dialog().isVisible());
    // While the dialog is up the main window is disabled, which makes the dialog behave modally.
    QVERIFY(!w_->main->isEnabled());
  }
  void cleanup() { w_.reset(); }

  void enter_and_esc_close_it_as_ok_does() {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      // On the first pass the dialog is still open from init; on the second pass the previous key
      // has closed it, so it is reopened.
      if (!dialog().isVisible()) QTest::keyClick(w_->main.get(), Qt::Key_O, Qt::ControlModifier);
      // Activation arrives through the event loop, hence the retrying check.
      QTRY_VERIFY(dialog().isActiveWindow());
      click(box(model().ダイヤモンド));  // a box with the focus passes them on
      // A null widget makes QTest deliver the key to the widget that has the focus, here the box
      // just clicked.
      QTest::keyClick(static_cast<QWidget*>(nullptr), key);
      QVERIFY(!dialog().isVisible());
      QVERIFY(w_->main->isEnabled());
    }
  }

  // Positions are given in twips and converted at the dialog's own logical DPI, so the comparisons
  // hold on any screen. Check1[48] sits eight 360-twip rows below 2040, at 4920 twips.
  void layout_and_initial_state() {
    QCOMPARE(dialog().windowTitle(), QString("設定"));
    const int dpi = dialog().logicalDpiX();
    QCOMPARE(dialog().size(), qt::twips_to_px(設定::client_area, dpi).size());
    QCOMPARE(box(model().F原子).text(), QString("弗素原子を落とす"));
    QCOMPARE(box(model().F原子).pos(), qt::twips_to_px(Rect{3720, 720, 0, 0}, dpi).topLeft());
    QCOMPARE(box(model().Check1[48]).pos(), qt::twips_to_px(Rect{4560, 2040 + 8 * 360, 0, 0}, dpi).topLeft());
    QCOMPARE(box(model().Check1[42]).text(), QString("ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ"));
    QVERIFY(dialog().option(0).isChecked());
    QCOMPARE(dialog().option(3).text(), QString("３つ以上"));
    QCOMPARE(dialog().ok_button().text(), QString("OK"));
  }

  // Choosing set 1 writes its tag, renames box 31, clears box 6 and keeps box 12, and it disables
  // the quota item. A single box changed by hand then moves the choice to the fifth option and
  // restores box 31's other caption. Choosing set 0 checks every box and enables the item again.
  void presets_and_a_single_box() {
    click(dialog().option(1));
    QCOMPARE(model().発生_tag, std::string("1"));
    QCOMPARE(box(model().Check1[31]).text(), QString("塩化窒素"));
    QVERIFY(!box(model().Check1[6]).isChecked());
    QVERIFY(box(model().Check1[12]).isChecked());
    QVERIFY(!quota_action_enabled());

    click(model().Check1[12]);  // water
    QCOMPARE(model().Check1[12].value, 0);
    QVERIFY(!box(model().Check1[12]).isChecked());
    QVERIFY(dialog().option(4).isChecked());
    QCOMPARE(box(model().Check1[31]).text(), QString("クロラミン類"));
    QVERIFY(!box(model().Check1[6]).isChecked());

    click(dialog().option(0));
    for (const CheckBox& m : model().Check1) QVERIFY(box(m).isChecked());
    QVERIFY(quota_action_enabled());
  }

  // The menu must show tooltips, because the greyed item explains itself there. Turning on 指令モード
  // enables the item and removes both the tooltip's note and the suffix on its caption.
  void the_greyed_quota_item_says_how_it_opens() {
    QAction& quota = *find_action(*w_->main->menuBar(), "ノルマモードで開始(&N)");
    QVERIFY(qobject_cast<QMenu*>(quota.parent())->toolTipsVisible());
    QVERIFY(!quota.isEnabled());
    QVERIFY2(quota.toolTip().contains("「指令モード」"), qPrintable(quota.toolTip()));
    // The keyboard never brings up a tip: the item says it after its caption.
    QCOMPARE(quota.text(), QString("ノルマモードで開始(&N)　（設定の指令モードで選べます）"));
    click(model().指令モード);
    QVERIFY(quota.isEnabled());
    QVERIFY(!quota.toolTip().contains("「指令モード」"));
    QCOMPARE(quota.text(), QString("ノルマモードで開始(&N)"));
  }

  // After OK, Ctrl+F2 leaves quota mode off. The reason shows on the message line, both in the
  // model's text and in the widget.
  void ctrl_f2_on_the_greyed_quota_item_says_why() {
    QTest::mouseClick(&dialog().ok_button(), Qt::LeftButton);
    QTRY_VERIFY(w_->main->isActiveWindow());
    QTest::keyClick(w_->main.get(), Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(!w_->game.play.state().quota_mode);
    QCOMPARE(w_->game.発生物質表示.text, std::string("設定の指令モードで選べます"));
    QCOMPARE(w_->main->widget_of(w_->game.発生物質表示).text(), QString("設定の指令モードで選べます"));
  }

  // Dropping fluorine atoms greys box 37 but leaves it checked, and that alone disables the quota
  // item. The フッ素 option then switches both captions to katakana.
  void fluorine_boxes_grey_and_rename() {
    click(model().F原子);
    QVERIFY(!box(model().Check1[37]).isEnabled());
    QVERIFY(box(model().Check1[37]).isChecked());
    QVERIFY(!quota_action_enabled());
    click(model().フッ素);
    QCOMPARE(box(model().Check1[37]).text(), QString("フッ素"));
    QCOMPARE(box(model().F原子).text(), QString("フッ素原子を落とす"));
  }

  // The focus starts on ダイヤモンド and reaches 勉強モード after five tabs.
  void tab_follows_the_layout_and_the_focus_shows_from_the_start() {
    QTRY_VERIFY(dialog().isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), &box(model().ダイヤモンド));
    QVERIFY(dialog().testAttribute(Qt::WA_KeyboardFocusChange));  // drawn with its ring
    // Each press goes to whichever widget has the focus at that moment, so the lambda follows the
    // focus as it moves.
    auto tab = [](Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m); };
    for (int i = 0; i < 5; ++i) tab();
    QCOMPARE(QApplication::focusWidget(), &box(model().勉強モード));
    // The sets are one stop, on the chosen one; an arrow chooses the next.
    tab();
    QCOMPARE(QApplication::focusWidget(), &dialog().option(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(model().発生_selected, 1);
    QCOMPARE(QApplication::focusWidget(), &dialog().option(1));
    // Down the grid's columns as they stand.
    const int grid[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 37, 23, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                        20, 40, 22, 24, 21, 41, 49, 25, 26, 27, 28, 29, 47, 30, 31, 32, 33, 34, 35, 36,
                        50, 43, 42, 44, 45, 46, 38, 39, 48};
    // The list holds 51 kinds, in the order the focus must visit them; a box left out or moved in
    // the dialog's tab chain breaks the match at that step.
    for (int kind : grid) {
      tab();
      QCOMPARE(QApplication::focusWidget(), &box(model().Check1[kind]));
    }
    tab();
    QCOMPARE(QApplication::focusWidget(), &dialog().ok_button());
    // Back from the grid, Shift+Tab lands on the chosen set, not the last.
    box(model().Check1[0]).setFocus(Qt::TabFocusReason);
    tab(Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &dialog().option(1));
  }

  // The main window is moved first, so the check proves the dialog follows the main window and not
  // its own earlier place. Up to 2 px of difference is allowed on each axis.
  void it_opens_over_the_main_window() {
    QTest::mouseClick(&dialog().ok_button(), Qt::LeftButton);
    w_->main->move(20, 30);
    QTest::keyClick(w_->main.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(dialog().isVisible());
    const QPoint gap = dialog().frameGeometry().center() - w_->main->frameGeometry().center();
    QVERIFY2(std::abs(gap.x()) <= 2 && std::abs(gap.y()) <= 2, qPrintable(QString("%1, %2 off").arg(gap.x()).arg(gap.y())));
  }

  // The title changes as soon as the box is clicked, before OK. OK then hides the dialog, enables
  // the main window and clears the model's visible flag.
  void ok_hides_and_gives_the_main_window_back() {
    click(model().タイムアタック);
    QCOMPARE(w_->main->windowTitle(), QString("タイムマッチ"));
    QTest::mouseClick(&dialog().ok_button(), Qt::LeftButton);
    QVERIFY(!dialog().isVisible());
    QVERIFY(w_->main->isEnabled());
    QVERIFY(!model().visible);
    QTRY_VERIFY(w_->main->isActiveWindow());

    // The close box hides it the same way, and never destroys it.
    QTest::keyClick(w_->main.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(dialog().isVisible());
    dialog().close();
    QVERIFY(!dialog().isVisible());
    QVERIFY(w_->main->isEnabled());
  }
};

// Generates main(), which runs every private slot in turn, with init before and cleanup after each
// one.
QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
