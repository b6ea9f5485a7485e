// Quota mode's help on screen: the hint marks its column behind the cells
// for a few seconds and comes from a search off the window's thread, as
// the notice of a dead end does, a newer question drops the older one's
// answer, and the notice's switch is remembered for the next run.
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <optional>

#include "game/end_messages.h"
#include "game/main_window.h"
#include "platform/controls/beaker_places.h"
#include "platform/qt/common/preferences.h"
#include "platform/qt/game/background_advice.h"
#include "platform/qt/game/dead_end_switch.h"
#include "platform/qt/game/main_view.h"
#include "solver/advisor.h"
#include "tests/data_folder_copy.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;

namespace {
constexpr int stage = 31;

// Sulphur in the middle, two hydrogen atoms to fall, hydrogen sulphide to
// make: beside the sulphur a hydrogen keeps the stage open, in column 1 it
// loses it.
StageRecord sulphide_stage() {
  StageRecord r;
  r.stage_comment = "硫黄に水素二つ";
  r.stage_drop_text = "落ちる物：H、H";
  r.board[cell_index(3, 1)] = "S";
  r.next_free_row = {1, 1, 2, 1, 1};
  r.goal_type = GoalType::molecule;
  r.goal_target = 13;
  r.falling_list = {"H", "H"};
  return r;
}

// A player's stage far beyond the course: 24 pieces and a chain of 20 that
// no try can make, so that a search for the way on never ends in time.
StageRecord unreachable_stage() {
  StageRecord r;
  r.stage_comment = "二十連鎖";
  r.goal_type = GoalType::chain;
  r.goal_target = 20;
  for (int i = 0; i < 24; ++i) r.falling_list.push_back(std::array{"H", "O", "C", "N", "S", "Cl"}[i % 6]);
  r.stage_drop_text = drop_text_for(r.falling_list);
  return r;
}

struct Game {
  testing::DataFolderCopy data;
  設定 settings;
  testing::RecordingWindowSystem ws;
  std::optional<メイン> game;
  std::optional<qt::MainView> view;

  explicit Game(StageAdvice& advice, const StageRecord& record = sulphide_stage()) {
    write_stage(data.path(), stage, record);
    game.emplace(settings, ws, data.path());
    game->set_advice(&advice);
    game->load();
    view.emplace(*game);
    settings.set(settings.F原子, 1);
    settings.set(settings.タイムアタック, 0);
    settings.select(0);
    view->run([&] {
      game->ノルマ_click();
      game->ステージ選択(stage);
    });
  }
  void drop(int x) {
    view->run([&] {
      while (game->play.state().fall_x != x) game->key_down(game->play.state().fall_x < x ? vk::right : vk::left, 0);
      game->key_down(vk::enter, 0);
      game->settle();
    });
  }
  const QLabel& widget(const Label& l) { return view->widget_of(l); }
};
}  // namespace

class QuotaHelpViewTest : public QObject {
  Q_OBJECT

 private slots:
  void the_hint_marks_its_column_for_a_few_seconds() {
    solve::Advisor advisor;
    Game g(advisor);
    QAction* hint = testing::find_action(*g.view->menuBar(), "ヒント(&H)");
    QVERIFY(hint && hint->isEnabled());
    QCOMPARE(hint->shortcut(), QKeySequence(QStringLiteral("G")));
    hint->trigger();
    QCOMPARE(QString::fromStdString(g.ws.boxes.back().text), QStringLiteral("あと2手：この原子は2列目へ"));
    const QLabel& marker = g.widget(g.game->ヒント列);
    QVERIFY(!marker.isHidden());
    QVERIFY(marker.autoFillBackground());  // painted, not clear
    const QLabel& cell = g.widget(g.game->Label1[cell_index(2, 1)]);
    QCOMPARE(marker.x(), cell.x());
    QVERIFY(marker.y() <= g.widget(g.game->Label1[cell_index(2, rows)]).y());
    QVERIFY(marker.geometry().bottom() >= cell.geometry().bottom());
    // Behind the cells, so that their atoms stay readable.
    QVERIFY(g.view->centralWidget()->children().indexOf(const_cast<QLabel*>(&marker)) <
            g.view->centralWidget()->children().indexOf(const_cast<QLabel*>(&cell)));
    g.view->run([&] { g.game->ヒント表示.tick(); });
    QVERIFY(marker.isHidden());
  }

  void the_notice_comes_from_the_background_search() {
    std::optional<Game> g;
    qt::BackgroundAdvice advice([&](const std::function<void()>& answer) { g->view->run(answer); });
    g.emplace(advice);
    const QLabel& notice = g->widget(g->game->クリア判定表示);
    g->drop(2);
    QTRY_VERIFY(g->game->dead_end.has_value());
    QCOMPARE(*g->game->dead_end, false);
    QVERIFY(notice.isHidden());
    g->view->run([&] { g->game->ステージ選択(stage); });
    g->drop(1);
    QTRY_VERIFY(!notice.isHidden());
    QCOMPARE(notice.text(), QStringLiteral("このままではクリアできません。"));
    QVERIFY(g->game->dead_end == true);
    g->view->run([&] { g->game->ステージ選択(stage); });
    QVERIFY(notice.isHidden());
  }

  void the_hint_comes_from_the_background_search_while_the_fall_waits() {
    std::optional<Game> g;
    qt::BackgroundAdvice advice([&](const std::function<void()>& answer) { g->view->run(answer); });
    g.emplace(advice);
    const std::size_t boxes = g->ws.boxes.size();
    QAction* hint = testing::find_action(*g->view->menuBar(), "ヒント(&H)");
    hint->trigger();
    // Asked, not yet answered: the window goes on, the fall waits.
    QVERIFY(!g->view->timer_driver().qtimer(g->game->落下タイマー).isActive());
    QTRY_COMPARE(g->ws.boxes.size(), boxes + 1);
    QCOMPARE(QString::fromStdString(g->ws.boxes.back().text), QStringLiteral("あと2手：この原子は2列目へ"));
    QVERIFY(g->view->timer_driver().qtimer(g->game->落下タイマー).isActive());
  }

  void a_hint_that_takes_too_long_is_unknown_while_the_window_goes_on() {
    std::optional<Game> g;
    qt::BackgroundAdvice advice([&](const std::function<void()>& answer) { g->view->run(answer); });
    g.emplace(advice, unreachable_stage());
    const std::size_t boxes = g->ws.boxes.size();
    testing::find_action(*g->view->menuBar(), "ヒント(&H)")->trigger();
    // The window is drawn and takes events meanwhile.
    g->view->repaint();
    QCoreApplication::processEvents();
    QTRY_COMPARE_WITH_TIMEOUT(g->ws.boxes.size(), boxes + 1, 10000);
    QCOMPARE(QString::fromStdString(g->ws.boxes.back().text), QStringLiteral("この局面の答えは見つかりませんでした。"));
  }

  void a_newer_question_drops_the_older_answer() {
    solve::Advisor advisor;
    Game g(advisor);
    qt::BackgroundAdvice advice([](const std::function<void()>& answer) { answer(); });
    std::vector<int> answered;
    const AdviceQuestion q{read_stage_for_game(g.data.path(), stage), g.game->settings_record(), g.game->play.state()};
    for (int i = 0; i < 3; ++i) advice.ask_clearable(q, [&answered, i](std::optional<bool>) { answered.push_back(i); });
    QTRY_COMPARE(answered.size(), std::size_t(1));
    QCOMPARE(answered.back(), 2);
  }

  void the_demonstration_runs_on_the_windows_timers() {
    solve::Advisor advisor;
    Game g(advisor);
    QAction* demo = testing::find_action(*g.view->menuBar(), "お手本(&D)");
    QVERIFY(demo && !demo->isEnabled());
    QTest::keyClick(&*g.view, Qt::Key_Q);  // given up
    QVERIFY(demo->isEnabled());
    g.ws.boxes.clear();
    demo->trigger();
    QVERIFY(g.game->demonstrating());
    QVERIFY(g.view->timer_driver().qtimer(g.game->お手本タイマー).isActive());
    QVERIFY(!g.view->timer_driver().qtimer(g.game->落下タイマー).isActive());
    QTest::keyClick(&*g.view, Qt::Key_Return);  // not the player's to drop
    QCOMPARE(g.game->play.state().landings, 0);
    // Two moves, a second each, and the resolutions between them.
    QTRY_VERIFY_WITH_TIMEOUT(!g.game->demonstrating(), 15000);
    bool cleared = false;
    for (const MessageBox& b : g.ws.boxes) cleared = cleared || b.text == stage_cleared_message;
    QVERIFY(cleared);
    QCOMPARE(int(g.game->play.state().goal_number), stage);
    QVERIFY(g.view->timer_driver().qtimer(g.game->落下タイマー).isActive());
  }

  void the_switch_is_remembered_for_the_next_run() {
    QTemporaryDir dir;
    const QString preferences = dir.filePath("pirukan/pirukan.conf");
    solve::Advisor advisor;
    for (bool on : {true, false}) {  // the first run, then the next one
      Game g(advisor);
      QAction& item = qt::add_dead_end_switch(*g.view, *g.game, preferences);
      QCOMPARE(testing::find_action(*g.view->menuBar(), "クリアできるか知らせる(&K)"), &item);
      QCOMPARE(item.isChecked(), on);
      QCOMPARE(g.game->dead_end_checks(), on);
      item.trigger();
      QCOMPARE(g.game->dead_end_checks(), !on);
      QCOMPARE(qt::Preferences::read(preferences).flag(qt::dead_end_key, on), !on);
    }
    // Switched off (the runs above left it on), a landing asks nothing.
    Game g(advisor);
    qt::add_dead_end_switch(*g.view, *g.game, preferences).trigger();
    QVERIFY(!g.game->dead_end_checks());
    g.drop(1);
    QVERIFY(!g.game->dead_end.has_value());
  }
};

QTEST_MAIN(QuotaHelpViewTest)
#include "quota_help_view_test.moc"
