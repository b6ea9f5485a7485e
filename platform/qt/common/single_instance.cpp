#include "platform/qt/common/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pirukan::qt {

SingleInstance::SingleInstance(const QString& lock_file) : file_(lock_file), lock_(lock_file) {
  // The game holds its lock for as long as it runs, so age alone never makes
  // the lock stale; only the death of its holder does.
  lock_.setStaleLockTime(0);
  if (!lock_.tryLock(0) && lock_.error() == QLockFile::LockFailedError && !holder_known()) {
    // A lock that names no holder was cut short while being written.
    lock_.removeStaleLockFile();
    lock_.tryLock(0);
  }
  // A folder in the lock's place reads as a lock held by no one known.
  another_runs_ = !lock_.isLocked() && lock_.error() == QLockFile::LockFailedError && !QFileInfo(file_).isDir();
}

QString SingleInstance::failure() const {
  if (first() || another_runs_) return {};
  const QFileInfo file(file_);
  const QString why = file.isDir()                          ? QStringLiteral("同じ名前のフォルダーがあります")
                      : !file.absoluteDir().exists()        ? QStringLiteral("フォルダーがありません")
                      : lock_.error() == QLockFile::PermissionError ? QStringLiteral("書き込みが許可されていません")
                                                                    : QStringLiteral("作れませんでした");
  return QStringLiteral("ほかのPirukanと同時に動かないためのロックファイルを作れないので、起動できません：") + why +
         QStringLiteral("。\n") + file_;
}

bool SingleInstance::holder_known() const {
  qint64 pid = 0;
  QString host, app;
  return lock_.getLockInfo(&pid, &host, &app) && pid > 0;
}

QString instance_lock_file() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/Pirukan.lock");
}

}  // namespace pirukan::qt
