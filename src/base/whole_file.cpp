#include "base/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the file could not be written: a missing folder is named as such, since the system's
// "No such file or directory" leaves the user guessing which of the two is missing.
QString failureReason(const QString& path, const QFileDevice& file) {
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return QStringLiteral("the system took only part of it");
}

// Why `path` is not a place to write a file to, or nothing when it is. Only a plain file is
// written: a pipe or a device would take the content as it comes (a reader at the other end
// of a pipe planted under the name receives it all), so the name is refused. A symbolic link
// is followed only when the user made it, or root made it in a folder that not everyone may
// write to; any other link may have been planted by another user (in a shared folder such as
// the temporary one) to make the user overwrite or create a file of the user's own.
QString refusalOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0)
        return QString();
    if (S_ISLNK(link.st_mode)) {
        const uid_t user = ::geteuid();
        struct stat folder {};
        const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
        const bool folderOpenToAll =
            ::stat(folderName.constData(), &folder) != 0 || (folder.st_mode & S_IWOTH) != 0;
        if (link.st_uid != user && (link.st_uid != 0 || folderOpenToAll))
            return QStringLiteral("it is a link another user made");
    }
    struct stat target {};
    if (::stat(name.constData(), &target) != 0 || S_ISREG(target.st_mode) ||
        S_ISDIR(target.st_mode))
        return QString(); // a dangling link of the user's own names the file to make
    if (S_ISFIFO(target.st_mode))
        return QStringLiteral("it is a pipe, not a file");
    if (S_ISSOCK(target.st_mode))
        return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is a device, not a file");
}

// Writes every byte, or stops at the write that fails. A full disk first takes part of a write
// without an error; the next write then says why it takes no more.
bool writeAll(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* failure) {
    if (const QString refusal = refusalOf(path); !refusal.isEmpty()) {
        if (failure)
            *failure = refusal;
        return false;
    }
    // Unbuffered, so that each failing write is seen here: a failure while a buffer is flushed
    // at commit would not keep the file from replacing the old one.
    constexpr QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    QSaveFile file(path);
    if (file.open(mode) && writeAll(file, bytes) && file.commit())
        return true;
    if (failure)
        *failure = failureReason(path, file);
    file.cancelWriting(); // a file still open is dropped, the old one kept
    return false;
}

bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* failure) {
    // Made whole in memory first: a writer such as the PDF engine does not look at what each
    // write took, so a part it lost on a full disk would go unnoticed.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        if (failure)
            *failure = QStringLiteral("its content could not be made");
        return false;
    }
    buffer.close();
    return WriteWholeFile(path, bytes, failure);
}
