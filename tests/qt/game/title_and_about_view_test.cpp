// The title window and the about box on screen: the title goes away for
// good at the first key or click and hands over once; the about box opens
// from F3 over a disabled main window, sounds on activation, hides on Esc
// and is deleted on a close request.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/game/about_view.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/title_view.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;
using pirukan::testing::expect_fixed_size_warning;

namespace {
QDialog* about_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}
}  // namespace

class TitleAndAboutViewTest : public QObject {
  Q_OBJECT

 private slots:
  void title_goes_at_a_key_a_click_on_a_label_or_a_close_and_hands_over_once() {
    enum class By { key, click, close };
    for (By by : {By::key, By::click, By::close}) {
      タイトル title;
      int handed_over = 0;
      qt::TitleView view(title, [&] { ++handed_over; });
      view.show_centred();
      QVERIFY(QTest::qWaitForWindowExposed(&view));
      if (by == By::key) {
        QTest::keyClick(&view, Qt::Key_Space);
      } else if (by == By::click) {
        auto* label = view.findChildren<QLabel*>().first();
        QTest::mouseClick(label, Qt::LeftButton);
      } else {
        view.close();  // the desktop's close: no lingering program
      }
      QTest::keyClick(&view, Qt::Key_A);  // a second press changes nothing
      QCOMPARE(handed_over, 1);
      QVERIFY(!view.isVisible());
      QVERIFY(!title.visible);
    }
  }

  void about_box_pauses_the_game_and_sounds_until_closed() {
    設定 settings;
    pirukan::testing::RecordingWindowSystem ws;
    メイン game{settings, ws, PIRUKAN_SOURCE_DIR "/データ"};
    game.load();
    qt::MainView view(game);
    qt::AboutView about(view, game);
    expect_fixed_size_warning();
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTest::keyClick(&view, Qt::Key_F2);

    QTest::keyClick(&view, Qt::Key_F3);
    QDialog* box = about_window();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Zarumeta～Kesupora～のﾊﾞｰｼﾞｮﾝ情報"));
    QVERIFY(!view.isEnabled());
    QVERIFY(!view.timer_driver().qtimer(game.落下タイマー).isActive());
    QTRY_VERIFY(!ws.sounds.empty());
    QCOMPARE(ws.sounds.front(), std::string("効果音\\バージョン情報.WAV"));
    QStringList texts;
    for (auto* l : box->findChildren<QLabel*>()) texts << l->text();
    QVERIFY2(texts.contains("ﾊﾞｰｼﾞｮﾝ 3.25.0"), qPrintable(texts.join(" | ")));

    // Esc presses OK: hidden, not deleted; the main window comes back.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->isVisible());
    QVERIFY(view.isEnabled());
    QCOMPARE(ws.sounds.back(), std::string("効果音\\空.WAV"));
    QVERIFY(game.about_box);
    view.activateWindow();  // as the desktop hands the focus back
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTRY_VERIFY(view.timer_driver().qtimer(game.落下タイマー).isActive());  // the game resumes

    QTest::keyClick(&view, Qt::Key_F3);
    QPointer<QDialog> again = about_window();
    QCOMPARE(again.data(), box);  // the same window, shown again
    again->close();
    QVERIFY(!game.about_box);
    QTRY_VERIFY(!again);  // deleted
    QVERIFY(view.isEnabled());
  }
};

QTEST_MAIN(TitleAndAboutViewTest)
#include "title_and_about_view_test.moc"
