// Quota mode on screen: Ctrl+F2 starts it with the shipped stages, the stage
// menu appears, the keypad with Ctrl jumps to a stage, and a cleared stage
// gets its check mark in the menu.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/game/main_view.h"
#include "tests/data_folder_copy.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;
using pirukan::qt::MainView;
using pirukan::testing::find_action;

class QuotaViewTest : public QObject {
  Q_OBJECT

  struct Window {
    設定 settings;
    testing::RecordingWindowSystem ws;
    testing::DataFolderCopy data;
    メイン game{settings, ws, data.path()};
    std::unique_ptr<MainView> view;
  };
  std::unique_ptr<Window> w_;

  MainView& view() { return *w_->view; }
  メイン& game() { return w_->game; }

 private slots:
  void cleanup() { w_.reset(); }

  void stages_by_menu_and_keypad() {
    w_ = std::make_unique<Window>();
    game().load();
    w_->settings.select(0);  // the option rule offers quota mode
    w_->view = std::make_unique<MainView>(game());
    testing::expect_fixed_size_warning();
    view().show();
    view().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view()));

    QAction* stages = find_action(*view().menuBar(), "ステージ変更(&K)");
    QVERIFY(stages && !stages->isVisible());
    QTest::keyClick(&view(), Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(game().play.quota_mode);
    QVERIFY(stages->isVisible());
    QVERIFY(!view().widget_of(game().得点表示).isVisible());
    QVERIFY(w_->ws.boxes.at(0).text.starts_with("ステージ1\r\n"));
    QCOMPARE(w_->ws.boxes.at(1).text, std::string("準備ができたらOKを押して下さい。"));

    // Ctrl + keypad 1 is stage 11; the keypad without NumLock's digits is not.
    QTest::keyClick(&view(), Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(int(game().play.goal_number), 11);
    QTest::keyClick(&view(), Qt::Key_5, Qt::ShiftModifier | Qt::KeypadModifier);
    QCOMPARE(int(game().play.goal_number), 11);

    // Stage 11: the nitrogen raised on a diamond, then hydrogen on top of it
    // and, on a chlorine step, beside it.
    for (int column : {2, 2, 1, 1}) {
      for (int x = 3; x > column; --x) QTest::keyClick(&view(), Qt::Key_Left);
      QTest::keyClick(&view(), Qt::Key_Enter);
      while (game().Timer2.running() || game().Timer3.running())
        view().run([&] { (game().Timer3.running() ? game().Timer3 : game().Timer2).tick(); });
    }
    QVERIFY(game().play.stage_cleared[11]);
    QCOMPARE(int(game().play.goal_number), 12);
    QAction* eleven = find_action(*view().menuBar(), "1&1");
    QVERIFY(eleven && eleven->isChecked());
    QVERIFY(!find_action(*view().menuBar(), "1&2")->isChecked());
  }
};

QTEST_MAIN(QuotaViewTest)
#include "quota_view_test.moc"
