#include "base/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    const QFileInfo info(path);
    // Unbuffered, so that each failing write is seen here: a failure while a buffer is flushed
    // at commit would not keep the file from replacing the old one.
    constexpr QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (info.exists() && !info.isFile() && !info.isDir()) {
        QFile device(path);
        if (device.open(mode) && writeAll(device, bytes))
            return true;
        if (failure)
            *failure = failureReason(path, device);
        return false;
    }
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
