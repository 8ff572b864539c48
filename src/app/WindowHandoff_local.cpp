#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include "app/WindowHandoff.h"
#include "common/PictureHandoff.h"

namespace velvane {
namespace {

// A window that is up answers at once, even from under a question (its event loop runs);
// these only bound the wait for one that hangs.
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;

}  // namespace

struct WindowHandoff::Private {
  QString name;
  QLocalServer* server = nullptr;
};

WindowHandoff::WindowHandoff(const QString& name, QObject* parent)
    : QObject(parent), d_(std::make_unique<Private>()) {
  d_->name = name;
}

WindowHandoff::~WindowHandoff() = default;

bool WindowHandoff::HandOver(const QString& picture) {
  QLocalSocket socket;
  socket.connectToServer(d_->name);
  if (!socket.waitForConnected(kConnectMs)) return false;
  socket.write(PictureMessage(picture));
  if (!socket.waitForBytesWritten(kAnswerMs)) return false;
  const QDeadlineTimer deadline(kAnswerMs);
  QByteArray answer;
  while (!answer.contains('\n') && !deadline.hasExpired()) {
    if (!socket.waitForReadyRead(int(deadline.remainingTime()))) break;
    answer += socket.readAll();
  }
  return answer == handoff::kTaken;
}

bool WindowHandoff::Listen() {
  if (d_->server) return true;
  {
    QLocalSocket probe;
    probe.connectToServer(d_->name);
    if (probe.waitForConnected(kConnectMs)) return false;
  }
  // Nobody answers: whatever is left under the name is a killed window's socket file.
  QLocalServer::removeServer(d_->name);
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(d_->name)) {
    delete server;
    return false;
  }
  d_->server = server;
  connect(server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = d_->server->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      // A start that connects and says nothing is not kept waiting for.
      QTimer::singleShot(kAnswerMs, socket, [socket] { socket->abort(); });
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        const HandoffRead read = ReadPictureMessage(socket->peek(handoff::kMaxMessage + 2));
        if (read.state == HandoffRead::State::Incomplete) return;
        if (read.state == HandoffRead::State::Refused) {
          socket->abort();
          return;
        }
        socket->readAll();
        socket->write(handoff::kTaken);
        socket->flush();
        socket->disconnectFromServer();
        emit pictureArrived(read.path);
      });
    }
  });
  return true;
}

}  // namespace velvane
