// The player's preferences file: what one program writes the other keeps, a
// line that cannot be read is skipped, and a file that cannot be read or
// written leaves the program running. A remembered window place is used only where
// the window is whole on a screen.
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "platform/qt/common/centre.h"
#include "platform/qt/common/preferences.h"
#include "tests/qt/offscreen.h"

using namespace pirukan::qt;

class PreferencesTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString file() const { return dir_.filePath("pirukan/pirukan.conf"); }

 private slots:
  void init() { QFile::remove(file()); }

  void what_each_program_remembers_stays_beside_the_other() {
    QCOMPARE(Preferences::read(file()).point(game_window_key), std::nullopt);
    QVERIFY(Preferences::read(file()).flag(sounds_key, true));
    QVERIFY(remember(file(), [](Preferences& p) {
      p.set(game_window_key, QPoint(-20, 40));
      p.set(sounds_key, false);
    }));
    QVERIFY(remember(file(), [](Preferences& p) { p.set(help_window_key, QRect(1, 2, 300, 400)); }));
    const Preferences p = Preferences::read(file());
    QCOMPARE(p.point(game_window_key), QPoint(-20, 40));
    QCOMPARE(p.rect(help_window_key), QRect(1, 2, 300, 400));
    QVERIFY(!p.flag(sounds_key, true));
  }

  void a_line_that_cannot_be_read_is_skipped_and_said() {
    QVERIFY(QDir().mkpath(dir_.filePath("pirukan")));
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# a comment\nrubbish\ngame_window=12,x\nsounds=maybe\neditor_window=5,6\nfuture=kept\n");
    f.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pirukan.conf, line 2: .*"));
    Preferences p = Preferences::read(file());
    QCOMPARE(p.point(game_window_key), std::nullopt);
    QVERIFY(p.flag(sounds_key, true));
    QCOMPARE(p.point(editor_window_key), QPoint(5, 6));
    p.set(sounds_key, true);
    p.write(file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("future=kept\n"));  // another version's key stays
  }

  void a_file_that_cannot_be_written_is_said_and_the_program_goes_on() {
    QFile blocker(dir_.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*pirukan\\.conf.*"));
    QVERIFY(!remember(dir_.filePath("blocked/pirukan.conf"), [](Preferences& p) { p.set(sounds_key, false); }));
  }

  // Whatever stands in the file's place, the program goes on without it:
  // a FIFO (whose plain open would wait for a writer for good), a folder, a
  // file beyond the bound. Each is said, and none is written over.
  void only_a_regular_file_within_the_bound_is_read_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"fifo", "folder", "huge file"}) QTest::newRow(kind) << kind;
  }
  void only_a_regular_file_within_the_bound_is_read() {
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(dir_.filePath("pirukan")));
    const QByteArray name = QFile::encodeName(file());
    if (kind == "fifo") QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    if (kind == "folder") QVERIFY(QDir().mkpath(file()));
    if (kind == "huge file") {
      QFile f(file());
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("sounds=off\n" + QByteArray(qsizetype(preferences_size_limit), '#'));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pirukan\\.conf.* not used"));
    QVERIFY(Preferences::read(file()).flag(sounds_key, true));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pirukan\\.conf.* not used"));
    QVERIFY(!remember(file(), [](Preferences& p) { p.set(sounds_key, false); }));
    struct stat st {};
    QCOMPARE(::lstat(name.constData(), &st), 0);
    QVERIFY(kind == "fifo" ? S_ISFIFO(st.st_mode) : kind == "folder" ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
    if (kind == "folder") QVERIFY(QDir(file()).removeRecursively());
  }

  void a_file_of_just_the_bound_is_read_whole() {
    QVERIFY(QDir().mkpath(dir_.filePath("pirukan")));
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray last = "\nsounds=off\n";
    f.write(QByteArray(qsizetype(preferences_size_limit) - last.size(), '#') + last);
    f.close();
    QVERIFY(!Preferences::read(file()).flag(sounds_key, true));
  }

  void a_window_goes_back_only_where_it_is_whole_on_a_screen() {
    QWidget w;
    w.resize(200, 100);
    const QRect screen = w.screen()->availableGeometry();
    move_to_remembered_place(w, screen.topLeft() + QPoint(10, 20));
    QCOMPARE(w.pos(), screen.topLeft() + QPoint(10, 20));
    for (QPoint off_screen : {screen.bottomRight() - QPoint(50, 50), QPoint(-5000, 0)}) {
      move_to_remembered_place(w, off_screen);
      QCOMPARE(w.geometry().center(), screen.center());
    }
  }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
