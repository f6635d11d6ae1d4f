#include "app/instance_channel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>

#include <unistd.h>

namespace {
// The hand-over is one line: the path in UTF-8, ended by a line feed. A later start waits
// this long for the running one to answer before it runs itself.
constexpr int kConnectWaitMs = 1000;
constexpr int kWriteWaitMs = 3000;
} // namespace

QString InstanceChannel::DefaultName() {
    // The user's runtime directory is private to the user and to the session; without one
    // the name goes into the temporary directory, told apart by the user's id.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("kestrane.socket"));
    return QStringLiteral("kestrane-%1").arg(::getuid());
}

InstanceChannel::InstanceChannel(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {}

bool InstanceChannel::sendToRunning(const QString& path) const {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kWriteWaitMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteWaitMs);
    return true;
}

bool InstanceChannel::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Nobody answered on the name (sendToRunning said so), so it is a leftover.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readFrom(socket);
        }
    });
    return true;
}

void InstanceChannel::readFrom(QLocalSocket* socket) {
    // Opening a file may show a message, and its event loop can close and delete this
    // connection; so the lines are read now and handed on once the socket's own signal
    // has returned.
    QStringList paths;
    while (socket->canReadLine())
        paths << QString::fromUtf8(socket->readLine().chopped(1));
    if (paths.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, paths] {
            for (const QString& path : paths)
                emit received(path);
        },
        Qt::QueuedConnection);
}
