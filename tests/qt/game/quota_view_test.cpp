// Quota mode on screen: Ctrl+F2 starts it with the shipped stages, the stage
// menu appears, the keypad with Ctrl jumps to a stage, and a cleared stage
// gets its check mark in the menu.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "game/main_window.h"
#include "platform/qt/game/main_view.h"
#include "tests/data_folder_copy.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;
using pirukan::qt::MainView;
using pirukan::testing::find_action;

// The columns of a shortest solution of a course stage, from the scenario
// the course tool writes beside it ("play 3 2 2"), so that the test follows
// the course when a stage changes.
std::vector<int> solution_columns(int stage) {
  std::ifstream scenario(PIRUKAN_SOURCE_DIR "/tests/scenarios/stage_" + std::to_string(stage) + ".sim");
  std::vector<int> columns;
  for (std::string line; std::getline(scenario, line);)
    if (line.starts_with("play ")) {
      std::istringstream words(line.substr(5));
      for (int x = 0; words >> x;) columns.push_back(x);
    }
  return columns;
}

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
    QVERIFY(game().play.state().quota_mode);
    QVERIFY(stages->isVisible());
    QVERIFY(!view().widget_of(game().得点表示).isVisible());
    QVERIFY(w_->ws.boxes.at(0).text.starts_with("ステージ1\r\n"));
    QCOMPARE(w_->ws.boxes.at(1).text, std::string("準備ができたらOKを押して下さい。"));

    // Ctrl + keypad 2 is stage 12; the keypad without NumLock's digits is not.
    QTest::keyClick(&view(), Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(int(game().play.state().goal_number), 12);
    QTest::keyClick(&view(), Qt::Key_5, Qt::ShiftModifier | Qt::KeypadModifier);
    QCOMPARE(int(game().play.state().goal_number), 12);

    // One of stage 12's shortest solutions, steered and dropped by keys.
    const std::vector<int> solution = solution_columns(12);
    QVERIFY(!solution.empty());
    for (int column : solution) {
      for (int x = 3; x != column; x += column < 3 ? -1 : 1)
        QTest::keyClick(&view(), column < 3 ? Qt::Key_Left : Qt::Key_Right);
      QTest::keyClick(&view(), Qt::Key_Enter);
      while (game().Timer2.running() || game().Timer3.running())
        view().run([&] { (game().Timer3.running() ? game().Timer3 : game().Timer2).tick(); });
    }
    QVERIFY(game().play.cleared_stages()[12]);
    QCOMPARE(int(game().play.state().goal_number), 13);
    QAction* twelve = find_action(*view().menuBar(), "1&2");
    QVERIFY(twelve && twelve->isChecked());
    QVERIFY(!find_action(*view().menuBar(), "1&3")->isChecked());
  }
};

QTEST_MAIN(QuotaViewTest)
#include "quota_view_test.moc"
