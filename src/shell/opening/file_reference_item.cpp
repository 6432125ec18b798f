/*
 * Turns a menu caption into a file: the caption is split into a create flag and a reference, the
 * reference is resolved against a folder, and an empty file can be made there.
 */
#include "shell/opening/file_reference_item.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace shell {

OdnosnikPozycji OdnosnikZPodpisu(QString podpis)
{
    podpis.remove(QLatin1Char('&'));
    OdnosnikPozycji o;
    o.utworz = podpis.startsWith(QLatin1Char('U'));
    // Without a colon this is -1 and the whole caption becomes the reference.
    const qsizetype dwukropek = podpis.indexOf(QLatin1Char(':'));
    o.odnosnik = podpis.mid(dwukropek + 1).trimmed();
    return o;
}

QString PlikOdnosnika(const QString &odnosnik, const QString &katalogDokumentu)
{
    const QString plik = QString(odnosnik).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(plik).isAbsolute())
        return QDir::cleanPath(plik);
    return QDir::cleanPath(QDir(katalogDokumentu).absoluteFilePath(plik));
}

bool UtworzPustyPlik(const QString &sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    // O_EXCL makes the test and the creation one step, so a file appearing meanwhile is not
    // touched.
    const int fd = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST && QFileInfo(sciezka).isFile();
    ::close(fd);
    return true;
}

}  // namespace shell
