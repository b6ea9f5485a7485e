// One copy of the game per user: a second copy is refused while the first
// runs, and a lock left by a copy that died never blocks the next start; the
// second copy brings the first to the front.
#include <QTemporaryDir>
#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt/common/front_door.h"
#include "platform/qt/common/single_instance.h"

using pirukan::qt::SingleInstance;

class SingleInstanceTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString lock() const { return dir_.filePath(QStringLiteral("Pirukan.lock")); }

 private slots:
  void second_copy_is_refused_until_the_first_ends() {
    {
      const SingleInstance first(lock());
      QVERIFY(first.first());
      const SingleInstance second(lock());
      QVERIFY(!second.first());
      QVERIFY(second.another_runs());
      QVERIFY(second.failure().isEmpty());
    }
    QVERIFY(SingleInstance(lock()).first());
  }

  void lock_of_a_copy_that_crashed_is_taken_over() {
    // A child takes the lock and dies without letting it go.
    const pid_t child = fork();
    if (child == 0) {
      QLockFile held(lock());
      _exit(held.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(QFile::exists(lock()));

    const SingleInstance next(lock());
    QVERIFY(next.first());
    QVERIFY(!SingleInstance(lock()).first());  // and now it holds the lock
  }

  void lock_that_names_no_holder_is_taken_over() {
    QFile cut_short(lock());
    QVERIFY(cut_short.open(QIODevice::WriteOnly));  // empty: cut short while written
    cut_short.close();
    QVERIFY(SingleInstance(lock()).first());
  }

  // A lock that cannot be made keeps the game from running unguarded, and
  // says why; it is not taken for another copy.
  void a_lock_that_cannot_be_made_is_said() {
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder/Pirukan.lock")));
    const struct {
      const char* file;
      const char* why;
    } cases[] = {
        {"missing/folder/Pirukan.lock", "フォルダーがありません"},
        {"folder/Pirukan.lock", "同じ名前のフォルダーがあります"},
    };
    for (const auto& c : cases) {
      const SingleInstance instance(dir_.filePath(QString::fromUtf8(c.file)));
      QVERIFY2(!instance.first(), c.file);
      QVERIFY2(!instance.another_runs(), c.file);
      QVERIFY2(instance.failure().contains(QString::fromUtf8(c.why)), qPrintable(instance.failure()));
      QVERIFY2(instance.failure().contains(dir_.filePath(QString::fromUtf8(c.file))), qPrintable(instance.failure()));
    }
    QVERIFY(SingleInstance(lock()).failure().isEmpty());
  }

  void a_second_copy_knocks_and_the_first_comes_to_the_front() {
    const QString socket = dir_.filePath(QStringLiteral("Pirukan.socket"));
    QVERIFY(!pirukan::qt::knock(socket));  // nobody runs
    {
      // A socket left by a copy that crashed is taken over.
      QFile stale(socket);
      QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    int knocks = 0;
    const pirukan::qt::FrontDoor door(socket, [&] { ++knocks; });
    QVERIFY(pirukan::qt::knock(socket));
    QTRY_COMPARE(knocks, 1);
    QVERIFY(pirukan::qt::knock(socket));
    QTRY_COMPARE(knocks, 2);
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
