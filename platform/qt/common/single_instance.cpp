#include "platform/qt/common/single_instance.h"

#include <QStandardPaths>

namespace pirukan::qt {

SingleInstance::SingleInstance(const QString& lock_file) : lock_(lock_file) {
  // The game holds its lock for as long as it runs, so age alone never makes
  // the lock stale; only the death of its holder does.
  lock_.setStaleLockTime(0);
  if (!lock_.tryLock(0) && lock_.error() == QLockFile::LockFailedError && !holder_known()) {
    // A lock that names no holder was cut short while being written.
    lock_.removeStaleLockFile();
    lock_.tryLock(0);
  }
  first_ = lock_.isLocked() || lock_.error() != QLockFile::LockFailedError;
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
