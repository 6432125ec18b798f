/*
 * saveWhole opens a QSaveFile, passes its descriptor to writeWhole and commits only after every
 * byte is accepted; until then a failure cancels the save.
 */
#include "platform/system/whole_save.h"

#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace platform {

bool saveWhole(const QString &path, const QByteArray &bytes, bool directFallback, QString *cause)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(directFallback);
    const auto failed = [&](const QString &reason) {
        if (cause)
            *cause = reason;
        file.cancelWriting();
        return false;
    };
    // Unbuffered because writeWhole goes past QSaveFile to the descriptor.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    QString reason;
    if (!writeWhole(file.handle(), bytes, &reason))
        return failed(reason);
    if (!file.commit()) {
        if (cause)
            *cause = file.errorString();
        return false;
    }
    return true;
}

bool writeWhole(int fd, QByteArrayView bytes, QString *cause)
{
    // Straight to the descriptor: errno still holds the reason when a write is refused.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A result of 0 sets no errno, so it is reported as a full disk.
        if (n <= 0) {
            if (cause)
                *cause = qt_error_string(n < 0 ? errno : ENOSPC);
            return false;
        }
        // After a short write of 60 of 100 bytes, the next round asks for the other 40 and meets
        // the refusal itself.
        done += n;
    }
    return true;
}

}  // namespace platform
