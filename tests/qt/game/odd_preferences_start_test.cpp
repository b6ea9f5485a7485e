// The game starts, from its title to its main window as the program runs
// it, whatever stands in the place of the player's preferences file: a FIFO
// (whose plain open waits for a writer for good), a folder, a file far
// beyond the bound. Each is said on stderr and left as it is.
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/qt/game/game_program.h"
#include "platform/qt/game/main_view.h"
#include "tests/data_folder_copy.h"

using namespace pirukan;

namespace {
bool main_window_shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<qt::MainView*>(w) && w->isVisible()) return true;
  return false;
}
}  // namespace

class OddPreferencesStartTest : public QObject {
  Q_OBJECT

 private slots:
  void the_game_starts_whatever_stands_for_the_preferences_file_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"fifo", "folder", "huge file"}) QTest::newRow(kind) << kind;
  }
  void the_game_starts_whatever_stands_for_the_preferences_file() {
    QFETCH(QString, kind);
    QTemporaryDir config;
    QVERIFY(QDir().mkpath(config.filePath("pirukan")));
    const QString file = config.filePath("pirukan/pirukan.conf");
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    if (kind == "folder") QVERIFY(QDir().mkpath(file));
    if (kind == "huge file") {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      for (int i = 0; i < 8; ++i) f.write(QByteArray(1 << 20, 'x'));  // one line of 8 MiB
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pirukan\\.conf.* not used"));
    testing::DataFolderCopy data;
    bool shown = false;
    const int status = qt::run_game(*qApp, data.path(), [&](QWidget& title) {
      // A key on the title opens the main window, which reads the
      // preferences; once it shows, the run ends.
      QTimer::singleShot(0, &title, [&] {
        QTest::keyClick(&title, Qt::Key_Space);
        QTimer::singleShot(0, [&] {
          shown = main_window_shown();
          QCoreApplication::exit(0);
        });
      });
    });
    QCOMPARE(status, 0);
    QVERIFY(shown);
    QVERIFY(QFileInfo(file).exists());  // left as it was
    qunsetenv("XDG_CONFIG_HOME");
  }
};

QTEST_MAIN(OddPreferencesStartTest)
#include "odd_preferences_start_test.moc"
