#pragma once
// A second copy of the game does not just end: it knocks at the running
// copy's door, a local socket beside the lock in the runtime folder, and the
// running copy brings its windows to the front.
#include <QLocalServer>
#include <QString>
#include <functional>

namespace pirukan::qt {

class FrontDoor {
 public:
  // Listens at `socket` for as long as it lives; `knocked` runs on the
  // window thread for each knock. Only the copy that holds the lock opens
  // one, so a socket left by a crash is taken over.
  FrontDoor(const QString& socket, std::function<void()> knocked);

 private:
  QLocalServer server_;
};

// Knocks at the running copy's door; false when nobody answered in time.
bool knock(const QString& socket);

// The user's door of the game, beside the lock file.
QString front_door_socket();

}  // namespace pirukan::qt
