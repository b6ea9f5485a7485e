// At a scale factor of 2 the offscreen screen (800 x 800 pixels) is 400 x
// 400 logical pixels, smaller than the main window and the settings dialog
// were designed: each is drawn smaller, whole on the screen, its places and
// fonts in proportion; the help viewer opens no larger than the screen.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/common/fit_to_screen.h"
#include "platform/qt/common/menu_fit.h"
#include "platform/qt/common/qt_window_system.h"
#include "platform/qt/common/twips.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/settings_view.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;

class FitScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void the_share_of_the_designed_size_that_fits() {
    QCOMPARE(qt::fit_factor({400, 300}, {800, 600}), 1.0);
    QCOMPARE(qt::fit_factor({400, 300}, {200, 600}), 0.5);
    QCOMPARE(qt::fit_factor({400, 300}, {800, 150}), 0.5);
  }

  void the_main_window_and_the_settings_dialog_fit_the_screen() {
    設定 settings;
    testing::RecordingWindowSystem ws;
    メイン game{settings, ws, PIRUKAN_SOURCE_DIR "/データ"};
    game.load();
    qt::MainView view(game);
    qt::SettingsView dialog(settings, view);
    const QRect screen = view.screen()->availableGeometry();
    QVERIFY2(screen.height() < qt::twips_to_px(メイン::client_area, view.logicalDpiY()).height(),
             "the test needs a screen smaller than the window");
    view.show_placed(std::nullopt);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY2(screen.contains(view.frameGeometry()), qPrintable(QString("%1x%2").arg(view.width()).arg(view.height())));
    // Places and fonts alike: the score's place keeps its share of the window.
    const QLabel& score = view.widget_of(game.得点表示);
    const double share = double(score.height()) / view.centralWidget()->height();
    QVERIFY(qAbs(share - 615.0 / 7365) < 0.01);
    QVERIFY(score.font().pointSizeF() < 20.25 * 0.8);
    // Every menu title shows, the stage menu of quota mode too: none hides
    // behind the bar's "»".
    QVERIFY(qt::menu_titles_fit(*view.menuBar()));
    game.menu_bar.at("ステージ変更").visible = true;
    view.sync();
    QVERIFY(qt::menu_titles_fit(*view.menuBar()));

    QTest::keyClick(&view, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(dialog.isVisible());
    QVERIFY(screen.contains(dialog.frameGeometry()));
  }

  void the_help_viewer_fits_the_screen() {
    QTemporaryDir program;
    QFile html(program.filePath("Pirukan.html"));
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write("<html><body>help</body></html>");
    html.close();
    qt::QtWindowSystem ws{Installation(program.path().toStdString())};
    QVERIFY(ws.open_help("Pirukan.hlp"));
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QTextBrowser*>(w) && w->isVisible())
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  FitScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "fit_screen_test.moc"
