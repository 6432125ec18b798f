// A file written whole or not at all, the reason told when it is not. The write goes through a
// temporary file beside it, unbuffered, so a write the system cuts short (no room left, past
// the file-size limit) is seen and its cause kept, where a buffered one could still commit
// the part that was written.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// directFallback: a file in a folder where no temporary file can be made is written in place.
// False on failure, with the system's reason in *cause when given.
[[nodiscard]] bool saveWhole(const QString &path, const QByteArray &bytes, bool directFallback,
                             QString *cause = nullptr);

// Writes all of bytes to an open descriptor, straight through, so a write the system refuses
// keeps errno's reason. False with that reason in *cause when given.
[[nodiscard]] bool writeWhole(int fd, QByteArrayView bytes, QString *cause = nullptr);

}  // namespace platform
