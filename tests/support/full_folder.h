#pragma once
// A folder on a file system of 16 KB, for writes that run out of space: a file system of its
// own (tmpfs), mounted for the test and taken away after it. Mounting needs root and a system
// that permits it; when it fails the test skips its full-disk cases.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/mount.h>

class FullFolder {
public:
    FullFolder() {
        if (m_dir.isValid())
            m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                                "size=16k") == 0;
    }
    ~FullFolder() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    bool mounted() const { return m_mounted; }
    // Takes the space that is left with a file named "filler".
    void fillUp() const {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
    }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
