// Writing a file whole or not at all: a full disk, a missing folder, a device and a writer that
// fails each leave the old file as it was, no partial file, and a reason the user can act on.
#include "base/whole_file.h"

#include "support/full_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        {"a full device", QStringLiteral("/dev/full"), writeInPieces,
         QStringLiteral("No space left on device")},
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

    // A device is written, never replaced by a file.
    EXPECT_TRUE(WriteWholeFile(QStringLiteral("/dev/null"), QByteArray("x")));
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
}

} // namespace
