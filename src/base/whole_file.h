#pragma once
// Writing a file whole or not at all, the one way every file the program and kestrane-cli
// write (data files, printouts, charts) reaches the disk: the content goes to a temporary
// file beside the target, which replaces the target only once every byte is on the disk.
// A failure leaves the old file as it was and no partial file behind. QtCore only.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// Replaces the file at `path` with `bytes`. Returns whether the new content is in place; on
// false, `failure` (when given) says why, in words for the user: the system's reason ("No space
// left on device"), or that the folder does not exist. Only a plain file is written: a name
// that is a pipe, a socket or a device is refused, and so is a symbolic link that another user
// may have planted (one neither the user nor, in a folder not open to all, root made).
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* failure = nullptr);

// The same with the content that `write` puts on a device, made in memory first; false when
// `write` returns false.
bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                    QString* failure = nullptr);
