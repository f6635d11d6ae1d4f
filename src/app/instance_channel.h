#pragma once
// One Kestrane per user: the first start listens on a local socket that only the same user
// can reach; a later start hands its file (or nothing, to bring the window forward) to it and
// ends. Qt Network's local sockets only; knows no screen.

#include <QObject>
#include <QString>

class QLocalServer;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The socket name of the running user's Kestrane.
    static QString DefaultName();

    explicit InstanceChannel(QString name = DefaultName(), QObject* parent = nullptr);

    // Hands `path` (absolute, or empty) to a Kestrane already listening on the name; false
    // when none answers, and this start is then the one that runs.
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
