#include "app/instance_channel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtEndian>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A later start waits this long for the running one to answer before it runs itself.
constexpr int kConnectWaitMs = 1000;
constexpr int kWriteWaitMs = 3000;
// The hand-over is one frame per path: its length in four bytes (most significant first), then
// the path's bytes as the file system names it. A line feed or any other byte a file name may
// hold therefore arrives as part of the name. A frame longer than any path is not one.
constexpr int kLengthBytes = 4;
constexpr quint32 kLongestPath = 64 * 1024;
const QLatin1String kSocketFile("kestrane.socket");

// Whether the other end of a connected local socket runs as this user. The socket file's own
// access bits are not enough: in a folder others can write to, anyone may put a listener in
// its place, and with a permissive umask the file might let anyone connect.
bool peerIsThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return descriptor >= 0 &&
           ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

// Whether `path` is a folder (not a link to one) that belongs to this user and that nobody
// else may enter or change.
bool isPrivateFolder(const QByteArray& path, bool followLink) {
    struct stat info {};
    const int status =
        followLink ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    return status == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Makes `path` a private folder of this user's: created 0700 when missing; an existing plain
// folder of this user's is closed to others. Anything else under the name (another user's
// folder, a link, a file) is left alone and refused.
bool makePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(name.constData(), S_IRWXU) != 0)
        return false;
    return isPrivateFolder(name, false);
}

} // namespace

QString InstanceChannel::SocketNameIn(const QString& runtime, const QStringList& ownFolders) {
    // The runtime folder belongs to the session; it is only used, never made or repaired. Qt
    // itself only warns when it is another user's or open to all, so it is checked here.
    if (!runtime.isEmpty() && isPrivateFolder(QFile::encodeName(runtime), true))
        return QDir(runtime).filePath(kSocketFile);
    for (const QString& folder : ownFolders)
        if (!folder.isEmpty() && makePrivateFolder(folder))
            return QDir(folder).filePath(kSocketFile);
    return QString();
}

QString InstanceChannel::DefaultName() {
    // Without a runtime folder (su, cron, some remote logins) the temporary folder is shared
    // by every user, and anyone may take the name there first; the user's cache folder then
    // serves, told apart by machine for a home folder shared between machines.
    const QString own = QStringLiteral("kestrane-%1").arg(::geteuid());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return SocketNameIn(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                        {QDir(QDir::tempPath()).filePath(own),
                         cache.isEmpty()
                             ? QString()
                             : QDir(cache).filePath(own + u'-' + QSysInfo::machineHostName())});
}

InstanceChannel::InstanceChannel(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {}

bool InstanceChannel::sendToRunning(const QString& path) const {
    if (m_name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    const QByteArray bytes = QFile::encodeName(path);
    QByteArray frame(kLengthBytes, '\0');
    qToBigEndian(quint32(bytes.size()), frame.data());
    socket.write(frame + bytes);
    if (!socket.waitForBytesWritten(kWriteWaitMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteWaitMs);
    return true;
}

bool InstanceChannel::listen() {
    if (m_name.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    // Only the user may connect; the check of each connection's user below stands behind it.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Nobody of this user's answered on the name (sendToRunning said so), and the folder
        // is the user's own, so what is there is a leftover.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!peerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            readFrom(socket);
        }
    });
    return true;
}

void InstanceChannel::readFrom(QLocalSocket* socket) {
    // Opening a file may show a message, and its event loop can close and delete this
    // connection; so the frames are read now and handed on once the socket's own signal
    // has returned.
    QStringList paths;
    while (socket->bytesAvailable() >= kLengthBytes) {
        const quint32 length = qFromBigEndian<quint32>(socket->peek(kLengthBytes).constData());
        if (length > kLongestPath) {
            socket->abort();
            break;
        }
        if (socket->bytesAvailable() < kLengthBytes + qint64(length))
            break;
        socket->skip(kLengthBytes);
        paths << QFile::decodeName(socket->read(length));
    }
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
