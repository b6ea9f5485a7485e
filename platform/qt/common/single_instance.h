#pragma once
// One copy of the game per user. The running copy holds a lock file; a lock
// left behind by a copy that crashed belongs to no living process and is
// taken over, so it never keeps the game from starting.
#include <QLockFile>
#include <QString>

namespace pirukan::qt {

class SingleInstance {
 public:
  explicit SingleInstance(const QString& lock_file);
  // False only when another living copy holds the lock. A lock that cannot
  // be made at all (no writable place) does not stop the game.
  bool first() const { return first_; }

 private:
  bool holder_known() const;

  QLockFile lock_;
  bool first_;
};

// The user's lock file of the game, in the per-user runtime folder.
QString instance_lock_file();

}  // namespace pirukan::qt
