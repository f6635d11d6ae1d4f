#pragma once
// One Kestrane per user: the first start listens on a local socket in a folder only the user
// can enter; a later start hands its file (or nothing, to bring the window forward) to it and
// ends. Both ends check that the other runs as the same user, so another user on the machine
// can neither receive a path nor keep the program from starting. Qt Network's local sockets
// only; knows no screen.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The socket name of the running user's Kestrane, from the environment: SocketNameIn the
    // runtime folder, else a folder of the user's own in the temporary folder, else one in the
    // user's cache folder.
    static QString DefaultName();
    // The socket's name in `runtime` when that is a folder of this user's that nobody else may
    // enter (it is never made or changed); otherwise in the first of `ownFolders` that is such
    // a folder or can be made one (made 0700 when missing; one that is not a plain folder of
    // this user's is passed over). Empty when none is safe: the program then runs alone.
    static QString SocketNameIn(const QString& runtime, const QStringList& ownFolders);

    explicit InstanceChannel(QString name = DefaultName(), QObject* parent = nullptr);

    // Hands `path` (absolute, or empty) to a Kestrane of the same user already listening on the
    // name; false when none answers or the listening end is another user's, and this start is
    // then the one that runs.
    bool sendToRunning(const QString& path) const;
    // Starts listening; a name left behind by a Kestrane that ended without closing it is
    // taken over. False when the socket cannot be made (the program then runs alone).
    bool listen();

signals:
    // A later start handed over `path` (empty: just come forward).
    void received(const QString& path);

private:
    void readFrom(class QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server = nullptr;
};
