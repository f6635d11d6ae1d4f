// Writing a file whole or not at all: a full disk, a missing folder, a device and a writer that
// fails each leave the old file as it was, no partial file, and a reason the user can act on.
#include "base/whole_file.h"

#include "support/full_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A writer that hands its content over in small pieces and never looks at what each took, as
// the PDF engine does.
bool writeInPieces(QIODevice& device) {
    const QByteArray piece(100, 'x');
    for (int i = 0; i < 640; ++i)
        device.write(piece);
    return true;
}

TEST(WholeFile, AFullDiskKeepsTheOldFile) {
    FullFolder full;
    if (!full.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString path = full.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(WriteWholeFile(path, QByteArray("old")));
    const struct {
        const char* what;
        std::function<bool(const QString&, QString*)> write;
    } cases[] = {
        {"bytes",
         [](const QString& p, QString* failure) {
             return WriteWholeFile(p, QByteArray(64 * 1024, 'x'), failure);
         }},
        {"a writer in pieces",
         [](const QString& p, QString* failure) {
             return WriteWholeFile(p, writeInPieces, failure);
         }},
    };
    for (const auto& c : cases) {
        QString failure;
        EXPECT_FALSE(c.write(path, &failure)) << c.what;
        EXPECT_EQ(failure, QStringLiteral("No space left on device")) << c.what;
        EXPECT_EQ(contentOf(path), "old") << c.what;
        EXPECT_EQ(full.entries(), QStringList{"a.txt"}) << c.what << ": no partial file left";
    }
}

TEST(WholeFile, FailuresSayWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    ASSERT_TRUE(WriteWholeFile(old, QByteArray("old")));
    const struct {
        const char* what;
        QString path;
        std::function<bool(QIODevice&)> write;
        QString reason;
    } cases[] = {
        {"a missing folder", dir.filePath(QStringLiteral("none/a.txt")), writeInPieces,
         QStringLiteral("the folder %1 does not exist")
             .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("none"))))},
        {"a folder", dir.path(), writeInPieces, QStringLiteral("it is a folder")},
        {"a writer that fails", old, [](QIODevice&) { return false; },
         QStringLiteral("its content could not be made")},
    };
    for (const auto& c : cases) {
        QString failure;
        EXPECT_FALSE(WriteWholeFile(c.path, c.write, &failure)) << c.what;
        EXPECT_EQ(failure, c.reason) << c.what;
    }
    EXPECT_EQ(contentOf(old), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
}

// Only a plain file is written. A pipe, a socket or a device under the name would take the
// content elsewhere (a reader of a pipe another user planted receives it all), and a link
// another user planted in a shared folder would make the user overwrite, or create, a file of
// the user's own; each is refused with its reason and nothing is written anywhere. Links of
// another user's need root to be made; without it those cases are left out.
TEST(WholeFile, WritesOnlyPlainFilesAndNoLinkAnotherUserPlanted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray home = QFile::encodeName(dir.filePath("home"));
    const QByteArray shared = QFile::encodeName(dir.filePath("shared"));
    ASSERT_EQ(::mkdir(home.constData(), 0755), 0);
    ASSERT_EQ(::mkdir(shared.constData(), 0755), 0);
    ASSERT_EQ(::chmod(shared.constData(), 01777), 0); // as the temporary folder is
    const QString mine = dir.filePath("home/mine.kmd");
    const QString homeFolder = QFile::decodeName(home);
    const QString sharedFolder = QFile::decodeName(shared);
    auto sharedPath = [&](const char* name) { return sharedFolder + u'/' + QLatin1String(name); };
    // A link at `at` to `target`, made by `owner`; false when it cannot be made.
    auto link = [](const QString& target, const QString& at, uid_t owner) {
        const QByteArray name = QFile::encodeName(at);
        return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0 &&
               (owner == ::geteuid() || ::lchown(name.constData(), owner, owner) == 0);
    };
    const bool root = ::geteuid() == 0;
    const uid_t other = 65534;

    const QString pipe = sharedPath("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    // A reader waits at the other end, so that a write would not block.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QString socket = sharedPath("socket.pdf");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socket).constData(),
                 sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case {
        const char* what;
        QString path;
        QString reason; // empty: written
        QString writes; // the file that then holds the content
        bool needsRoot = false;
    };
    std::vector<Case> cases = {
        {"a pipe", pipe, "it is a pipe, not a file", {}},
        {"a socket", socket, "it is a socket, not a file", {}},
        {"a device", QStringLiteral("/dev/null"), "it is a device, not a file", {}},
        {"a link to a device", sharedPath("null.pdf"), "it is a device, not a file", {}},
        {"the user's own link in a shared folder", sharedPath("own.kmd"), {}, mine},
        {"the user's own dangling link",
         sharedPath("own-new.kmd"),
         {},
         dir.filePath("home/new.kmd")},
        {"another user's link in a shared folder",
         sharedPath("report.pdf"),
         "it is a link another user made",
         {},
         true},
        {"another user's dangling link in a shared folder",
         sharedPath("dangling.kmd"),
         "it is a link another user made",
         {},
         true},
        {"another user's link in a folder not open to all",
         homeFolder + "/other.kmd",
         "it is a link another user made",
         {},
         true},
    };
    ASSERT_TRUE(WriteWholeFile(mine, QByteArray("mine")));
    ASSERT_TRUE(link(QStringLiteral("/dev/null"), sharedPath("null.pdf"), ::geteuid()));
    ASSERT_TRUE(link(mine, sharedPath("own.kmd"), ::geteuid()));
    ASSERT_TRUE(link(dir.filePath("home/new.kmd"), sharedPath("own-new.kmd"), ::geteuid()));
    if (root) {
        ASSERT_TRUE(link(mine, sharedPath("report.pdf"), other));
        ASSERT_TRUE(link(dir.filePath("home/planted.kmd"), sharedPath("dangling.kmd"), other));
        ASSERT_TRUE(link(mine, homeFolder + "/other.kmd", other));
    }
    for (const Case& c : cases) {
        if (c.needsRoot && !root)
            continue;
        QString failure;
        const bool written = WriteWholeFile(c.path, writeInPieces, &failure);
        EXPECT_EQ(written, c.reason.isEmpty()) << c.what;
        EXPECT_EQ(failure, c.reason) << c.what;
        if (written) {
            EXPECT_EQ(contentOf(c.writes).size(), 64000) << c.what;
            EXPECT_TRUE(QFileInfo(c.path).isSymLink()) << c.what << ": the link stays";
            ASSERT_TRUE(WriteWholeFile(mine, QByteArray("mine")));
        }
    }
    char buffer[16];
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "the pipe's reader got nothing";
    ::close(reader);
    ::close(listener);
    EXPECT_EQ(contentOf(mine), "mine");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("home/planted.kmd")));
}

} // namespace
