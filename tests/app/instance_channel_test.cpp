// The hand-over between a later start and the running Kestrane: any file name arrives whole,
// the socket lives in a folder only the user may enter, and another user on the machine can
// neither receive a path nor hand one over. The cases with another user need root, which
// alone can run part of the test as someone else; elsewhere they skip.
#include "app/instance_channel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kOtherUser = 65534; // nobody

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

uid_t ownerOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

sockaddr_un addressOf(const QString& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(name);
    std::memcpy(address.sun_path, bytes.constData(),
                std::min<size_t>(bytes.size(), sizeof address.sun_path - 1));
    return address;
}

// Starts `child` in a process of another user; it tells the parent it is ready by writing to
// `ready`. Only system calls run in the child, which is a copy of a process with threads.
pid_t startAsOtherUser(const std::function<int(int ready)>& child, int* readyRead) {
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
            ::_exit(100);
        ::_exit(child(fds[1]));
    }
    ::close(fds[1]);
    *readyRead = fds[0];
    return pid;
}

bool waitReady(int fd) {
    pollfd p{fd, POLLIN, 0};
    char byte = 0;
    const bool ready = ::poll(&p, 1, 10000) == 1 && ::read(fd, &byte, 1) == 1;
    ::close(fd);
    return ready;
}

int exitStatusOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

} // namespace

// Each path arrives as the one path it is, whatever bytes its name holds: a line feed in a
// name once split it into two hand-overs, the second opening a file the user never named.
TEST(InstanceChannel, AnyFileNameArrivesWhole) {
    QTemporaryDir dir;
    const QString name = dir.filePath("test.socket");
    InstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &InstanceChannel::received);
    const QStringList paths = {
        QStringLiteral("/home/me/dir/x\n/home/me/dir/decoy.kmd"),
        QStringLiteral("/home/me/ends in a line feed.kmd\n"),
        QStringLiteral("/home/me/\r\n\t\x1b"),
        QString(),
        QStringLiteral("/home/me/Elm Street \u00fc \u6f22.kmd"),
        QStringLiteral("/") + QString(4000, u'a'),
    };
    for (const QString& path : paths)
        EXPECT_TRUE(InstanceChannel(name).sendToRunning(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == paths.size(); }));
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(received.at(i).first().toString(), paths[i]) << i;
}

// The socket goes where only the user can reach it: the runtime folder when it is the user's
// own and private, else a folder of the user's own, made private; never one another user has
// made, nor anything planted under its name.
TEST(InstanceChannel, TheSocketLivesInAFolderOnlyTheUserMayEnter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const bool root = ::geteuid() == 0;
    auto folder = [&dir](const char* name, mode_t mode) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    auto othersFolder = [&](const char* name, mode_t mode) {
        const QString path = folder(name, mode);
        if (::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) != 0)
            return QString(); // not root: no folder of another user's can be made
        return path;
    };
    const QString runtime = folder("runtime", 0700);
    const QString shared = folder("shared", 01777);
    const QString open = folder("open", 0755);
    const QString fresh = dir.filePath("tmp/kestrane-0");
    const QString second = dir.filePath("cache/kestrane-0-host");
    const QString leftOpen = folder("left-open", 0777);
    const QString planted = dir.filePath("planted");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(runtime).constData(), QFile::encodeName(planted).constData()),
        0);
    const QString file = dir.filePath("file");
    QFile(file).open(QIODevice::WriteOnly);
    const QString socketIn = QStringLiteral("/kestrane.socket");
    struct Case {
        const char* what;
        QString runtime;
        QStringList own;
        QString expected;
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"the user's private runtime folder", runtime, {fresh}, runtime + socketIn},
        {"a shared runtime folder", shared, {fresh}, fresh + socketIn},
        {"a runtime folder others may enter", open, {fresh}, fresh + socketIn},
        {"another user's runtime folder",
         othersFolder("others-runtime", 0700),
         {fresh},
         fresh + socketIn,
         true},
        {"no runtime folder", QString(), {fresh}, fresh + socketIn},
        {"a missing runtime folder", dir.filePath("none"), {fresh}, fresh + socketIn},
        {"the user's own folder, left open", QString(), {leftOpen}, leftOpen + socketIn},
        {"another user's folder under the name",
         QString(),
         {othersFolder("others", 0700), second},
         second + socketIn,
         true},
        {"another user's open folder under the name",
         QString(),
         {othersFolder("others-open", 01777), second},
         second + socketIn,
         true},
        {"a link under the name", QString(), {planted, second}, second + socketIn},
        {"a file under the name", QString(), {file, second}, second + socketIn},
        {"nothing safe", QString(), {planted, file}, QString()},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && !root)
            continue;
        const QString name = InstanceChannel::SocketNameIn(c.runtime, c.own);
        EXPECT_EQ(name, c.expected) << c.what;
        if (name.isEmpty())
            continue;
        const QString folderOfName = QFileInfo(name).absolutePath();
        EXPECT_EQ(modeOf(folderOfName) & 07777, mode_t(0700)) << c.what;
        EXPECT_EQ(ownerOf(folderOfName), ::geteuid()) << c.what;
    }
    EXPECT_EQ(modeOf(shared) & 07777, mode_t(01777)) << "a runtime folder is never changed";
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    if (root) {
        EXPECT_EQ(ownerOf(dir.filePath("others")), kOtherUser);
    }
}

// The socket file itself lets only the user connect, whatever the umask.
TEST(InstanceChannel, OnlyTheUserMayConnectEvenUnderAPermissiveUmask) {
    QTemporaryDir dir;
    const QString name = dir.filePath("test.socket");
    const mode_t old = ::umask(0);
    InstanceChannel running(name);
    const bool listening = running.listen();
    ::umask(old);
    ASSERT_TRUE(listening);
    EXPECT_TRUE(S_ISSOCK(modeOf(name)));
    EXPECT_EQ(modeOf(name) & (S_IRWXG | S_IRWXO), mode_t(0));
}

// Another user who listens on the name first receives nothing, and this start runs itself.
TEST(InstanceChannel, AnotherUsersListenerNeverReceivesAPath) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run part of a test as another user";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 01777); // as the temporary folder is
    const QString name = dir.filePath("kestrane.socket");
    const sockaddr_un address = addressOf(name);
    int ready = -1;
    const pid_t other = startAsOtherUser(
        [&address](int readyWrite) {
            const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(server, 4) != 0 || ::chmod(address.sun_path, 0777) != 0)
                return 101;
            (void)::write(readyWrite, "r", 1);
            pollfd p{server, POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1)
                return 102;
            const int connection = ::accept(server, nullptr, nullptr);
            char buffer[256];
            pollfd q{connection, POLLIN, 0};
            if (::poll(&q, 1, 5000) != 1)
                return 103;
            const ssize_t got = ::read(connection, buffer, sizeof buffer);
            return got > 0 ? 1 : 0; // 1: a path reached the other user
        },
        &ready);
    ASSERT_GT(other, 0);
    ASSERT_TRUE(waitReady(ready));
    EXPECT_FALSE(InstanceChannel(name).sendToRunning(QStringLiteral("/private/Smith.kmd")));
    EXPECT_EQ(exitStatusOf(other), 0) << "the other user's listener received a path";
}

// Another user who reaches the socket (its access bits lost, say) cannot hand a file over.
TEST(InstanceChannel, AnotherUserCannotHandAFileOver) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run part of a test as another user";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString name = dir.filePath("kestrane.socket");
    InstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    ::chmod(QFile::encodeName(name).constData(), 0777);
    QSignalSpy received(&running, &InstanceChannel::received);
    const sockaddr_un address = addressOf(name);
    const QByteArray path("/tmp/planted.kmd");
    // A frame of the path, ended by a line feed too, so that a reader of lines would take it.
    QByteArray frame(4, '\0');
    qToBigEndian(quint32(path.size()), frame.data());
    frame += path + '\n';
    int ready = -1;
    const pid_t other = startAsOtherUser(
        [&address, &frame](int readyWrite) {
            const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                return 101;
            const bool sent = ::write(client, frame.constData(), frame.size()) == frame.size();
            (void)::write(readyWrite, "r", 1);
            ::close(client);
            return sent ? 0 : 102;
        },
        &ready);
    ASSERT_GT(other, 0);
    ASSERT_TRUE(waitReady(ready));
    EXPECT_EQ(exitStatusOf(other), 0) << "the other user could not even connect";
    QTest::qWait(300);
    EXPECT_EQ(received.count(), 0);
    // The user's own later start is still heard.
    EXPECT_TRUE(InstanceChannel(name).sendToRunning(QStringLiteral("/home/me/a.kmd")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }));
}
