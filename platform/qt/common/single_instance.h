#pragma once
// One copy of the game per user. The running copy holds a lock file; a lock
// left behind by a copy that crashed belongs to no living process and is
// taken over, so it never keeps the game from starting. A lock that cannot
// be made at all keeps it from starting unguarded: two copies on one data
// folder would undo each other's saves.
#include <QLockFile>
#include <QString>

namespace pirukan::qt {

class SingleInstance {
 public:
  explicit SingleInstance(const QString& lock_file);
  // Only when this copy holds the lock.
  bool first() const { return lock_.isLocked(); }
  // Whether another living copy holds it.
  bool another_runs() const { return another_runs_; }
  // When the lock could not be made: what to tell the player (the reason
  // and the lock file's path); empty otherwise.
  QString failure() const;

 private:
  bool holder_known() const;

  QString file_;
  QLockFile lock_;
  bool another_runs_ = false;
};

// The user's lock file of the game, in the per-user runtime folder.
QString instance_lock_file();

}  // namespace pirukan::qt
