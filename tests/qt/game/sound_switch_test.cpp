// The menu item 効果音 switches the sound effects off and on, and the next
// run starts as the player left it.
#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/common/preferences.h"
#include "platform/qt/common/qt_window_system.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/sound_switch.h"
#include "tests/qt/offscreen.h"
#include "tests/recording_window_system.h"
#include "windows/settings_dialog.h"

using namespace pirukan;

class SoundSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void the_switch_is_remembered_for_the_next_run() {
    QTemporaryDir dir;
    const QString preferences = dir.filePath("pirukan/pirukan.conf");
    for (bool on : {true, false}) {  // the first run, then the next one
      設定 settings;
      testing::RecordingWindowSystem ws;
      メイン game{settings, ws, PIRUKAN_SOURCE_DIR "/データ"};
      game.load();
      qt::MainView view(game);
      qt::QtWindowSystem sounds(Installation("/nonexistent/pirukan/bin"));
      QAction& item = qt::add_sound_switch(view, sounds, preferences);
      QCOMPARE(testing::find_action(*view.menuBar(), "効果音(&E)"), &item);
      QCOMPARE(item.isChecked(), on);
      QCOMPARE(sounds.sounds_on(), on);
      item.trigger();
      QCOMPARE(sounds.sounds_on(), !on);
      QCOMPARE(qt::Preferences::read(preferences).flag(qt::sounds_key, on), !on);
    }
  }
};

QTEST_MAIN(SoundSwitchTest)
#include "sound_switch_test.moc"
