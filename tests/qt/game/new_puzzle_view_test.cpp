// 新しい問題 on screen: the dialog's choices make the order, the generator
// makes the puzzle off the window's thread while the progress line shows,
// キャンセル closes the dialog at once and drops the making's answer, and
// the choice is remembered for the next run.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "game/main_window.h"
#include "generator/puzzle.h"
#include "platform/qt/common/preferences.h"
#include "platform/qt/game/background_puzzles.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/new_puzzle_view.h"
#include "platform/qt/game/quota_comforts.h"
#include "tests/data_folder_copy.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;

namespace {
struct Game {
  testing::DataFolderCopy data;
  設定 settings;
  testing::RecordingWindowSystem ws;
  std::optional<メイン> game;
  std::optional<qt::MainView> view;
  std::optional<qt::NewPuzzleView> dialog;
  std::optional<qt::BackgroundPuzzles> puzzles;

  Game() {
    game.emplace(settings, ws, data.path());
    game->load();
    view.emplace(*game);
    dialog.emplace(*view, *game);
    puzzles.emplace([this](const std::function<void()>& call) { view->run(call); });
    game->set_puzzle_maker(&*puzzles);
    view->run([&] {
      settings.set(settings.F原子, 1);
      settings.set(settings.タイムアタック, 0);
      settings.select(0);
    });
  }
  ~Game() { game->set_puzzle_maker(nullptr); }
  QDialog* window() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "新しい問題") return d;
    return nullptr;
  }
  QPushButton* button(const QString& text) const {
    for (QPushButton* b : window()->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  QLabel* progress() const {
    for (QLabel* l : window()->findChildren<QLabel*>())
      if (l->wordWrap()) return l;
    return nullptr;
  }
  bool open() {
    QAction* item = testing::find_action(*view->menuBar(), "新しい問題(&M)...");
    if (!item || !item->isEnabled()) return false;
    item->trigger();
    return window() != nullptr;
  }
  // The goal by its place in the list, the level by its number.
  void choose(int goal, int level) {
    window()->findChild<QComboBox*>()->setCurrentIndex(goal);
    window()->findChildren<QRadioButton*>().at(level)->setChecked(true);
  }
};
}  // namespace

class NewPuzzleViewTest : public QObject {
  Q_OBJECT

 private slots:
  void the_puzzle_chosen_is_made_off_the_windows_thread() {
    Game g;
    QVERIFY(g.open());
    QCOMPARE(g.window()->findChildren<QRadioButton*>().size(), 4);
    g.choose(2, 0);  // a chain of 2, 易しい
    g.button("作る")->click();
    // Made on a thread of its own: the window is back before the puzzle is.
    QTRY_VERIFY_WITH_TIMEOUT(!g.game->new_puzzle, 20000);
    QTRY_VERIFY(!g.window());
    QVERIFY(g.game->play.plays_given_stage());
    const auto facts = g.game->made_puzzle_in_play();
    QVERIFY(facts);
    QCOMPARE(int(facts->level), int(Level::easy));
    QVERIFY(facts->least_moves >= 3 && facts->least_moves <= 4);
    QCOMPARE(int(g.game->play.state().goal_type), int(GoalType::chain));
    QCOMPARE(int(g.game->play.state().goal_target), 2);
    QVERIFY(g.game->enabled);
  }

  void cancel_closes_the_dialog_at_once_and_drops_the_making() {
    Game g;
    QVERIFY(g.open());
    g.choose(0, 3);  // 達人: far longer than this test waits
    g.button("作る")->click();
    QVERIFY(g.game->new_puzzle && g.game->new_puzzle->making);
    QVERIFY(!g.button("作る")->isEnabled());
    QVERIFY(g.progress()->text().startsWith("問題を作っています…"));
    g.button("キャンセル")->click();
    QVERIFY(!g.game->new_puzzle);
    QVERIFY(g.game->enabled);
    QTRY_VERIFY(!g.window());
    QTest::qWait(300);
    QVERIFY(!g.game->play.state().quota_mode);
  }

  void a_puzzle_made_ahead_is_the_one_its_order_makes() {
    std::vector<MadePuzzle> made;
    qt::BackgroundPuzzles puzzles([](const std::function<void()>& call) { call(); });
    const PuzzleOrder easy{{GoalType::chain, 2}, Level::easy, 5};
    // Taken over while it is made, or taken at once once it is.
    for (int wait : {0, 2000}) {
      puzzles.prepare(easy);
      QTest::qWait(wait);
      puzzles.make(easy, {}, [&](MadePuzzle m) { made.push_back(m); });
      QTRY_COMPARE_WITH_TIMEOUT(made.size(), std::size_t(wait == 0 ? 1 : 2), 20000);
    }
    // Another order abandons the one made ahead.
    puzzles.prepare(easy);
    puzzles.make({{GoalType::clear, 0}, Level::easy, 5}, {}, [&](MadePuzzle m) { made.push_back(m); });
    QTRY_COMPARE_WITH_TIMEOUT(made.size(), std::size_t(3), 20000);
    const std::atomic<bool> never{false};
    QVERIFY(made[0].stage == generator::make_puzzle(easy, {}, never).stage);
    QVERIFY(made[1].stage == made[0].stage);
    QCOMPARE(int(made[2].stage.goal_type), int(GoalType::clear));
  }

  void the_choice_is_remembered_for_the_next_run() {
    QTemporaryDir dir;
    const QString preferences = dir.filePath("pirukan/pirukan.conf");
    {
      Game g;
      qt::remember_puzzle_choice(*g.game, preferences);
      QCOMPARE(g.game->puzzle_choice(), PuzzleChoice{});
      QVERIFY(g.open());
      g.choose(6, 2);  // 全消し, 難しい
      g.button("作る")->click();
      g.button("キャンセル")->click();
    }
    Game g;
    qt::remember_puzzle_choice(*g.game, preferences);
    QCOMPARE(g.game->puzzle_choice(), (PuzzleChoice{6, Level::hard}));
    QVERIFY(g.open());
    QCOMPARE(g.window()->findChild<QComboBox*>()->currentIndex(), 6);
    QVERIFY(g.window()->findChildren<QRadioButton*>().at(2)->isChecked());
  }
};

QTEST_MAIN(NewPuzzleViewTest)
#include "new_puzzle_view_test.moc"
