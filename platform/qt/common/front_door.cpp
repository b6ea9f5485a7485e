/*
 * Lets one running copy be signalled by another through a local socket: FrontDoor listens and
 * turns each incoming connection into one call of its callback, and knock() is the caller's side,
 * which counts any connection made within knock_ms as answered. No data passes either way; the
 * connection itself is the message.
 */
#include "platform/qt/common/front_door.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace pirukan::qt {
namespace {
constexpr int knock_ms = 1000;
}  // namespace

FrontDoor::FrontDoor(const QString& socket, std::function<void()> knocked) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(socket)) {
    // A first listen that fails, as when a socket file is left at that name, is retried once after
    // removing that file.
    QLocalServer::removeServer(socket);
    server_.listen(socket);  // without a door a second copy just ends
  }
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, knocked] {
    while (QLocalSocket* visitor = server_.nextPendingConnection()) {
      QObject::connect(visitor, &QLocalSocket::disconnected, visitor, &QObject::deleteLater);
      visitor->disconnectFromServer();
      knocked();
    }
  });
}

bool knock(const QString& socket) {
  QLocalSocket door;
  door.connectToServer(socket);
  return door.waitForConnected(knock_ms);
}

QString front_door_socket() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/Pirukan.socket");
}

}  // namespace pirukan::qt
