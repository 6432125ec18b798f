/*
 * Decides whether a path may be opened as a document and reads its bytes. sprawdzPlikDokumentu
 * answers from the path alone, while czytajPlikDokumentu repeats the checks on the opened
 * descriptor, since the file can change between the two calls. Both refuse bad names, non-regular
 * files and files over MaksRozmiarDokumentu with the same messages.
 */
#include "shell/documents/document_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

QString nieczytelny(const QString &sciezka) { return QStringLiteral("Nie można odczytać pliku:\n%1").arg(sciezka); }
QString niezwykly(const QString &sciezka) { return QStringLiteral("To nie jest zwykły plik:\n%1").arg(sciezka); }
QString zaDuzy(const QString &sciezka) { return QStringLiteral("Plik jest za duży, by go otworzyć:\n%1").arg(sciezka); }

bool zlaNazwa(const QString &sciezka)
{
    // The system calls stop at the first NUL, so a name holding one would reach a different,
    // shorter path.
    return sciezka.isEmpty() || sciezka.contains(QChar(0)) || sciezka.contains(u'\n') || sciezka.contains(u'\r');
}

SprawdzeniePliku odmowa(const QString &powod) { return {StanPliku::Odmowa, powod}; }

}  // namespace

SprawdzeniePliku sprawdzPlikDokumentu(const QString &sciezka)
{
    if (zlaNazwa(sciezka))
        return odmowa(QStringLiteral("Nieprawidłowa nazwa pliku."));
    struct stat st {};
    if (::stat(QFile::encodeName(sciezka).constData(), &st) != 0) {
        // ENOENT alone means a new file. Other errors, such as a directory that may not be
        // searched, are refusals, because the file may well exist.
        if (errno == ENOENT)
            return {StanPliku::Nowy, {}};
        return odmowa(nieczytelny(sciezka));
    }
    // stat follows links, so a link to a regular file passes, while a directory, pipe or device
    // does not.
    if (!S_ISREG(st.st_mode))
        return odmowa(niezwykly(sciezka));
    if (st.st_size > MaksRozmiarDokumentu)
        return odmowa(zaDuzy(sciezka));
    if (::access(QFile::encodeName(sciezka).constData(), R_OK) != 0)
        return odmowa(nieczytelny(sciezka));
    return {StanPliku::Plik, {}};
}

bool czytajPlikDokumentu(const QString &sciezka, QByteArray &bajty, QString *powod)
{
    const auto blad = [&](const QString &tekst) {
        if (powod)
            *powod = tekst;
        return false;
    };
    if (zlaNazwa(sciezka))
        return blad(QStringLiteral("Nieprawidłowa nazwa pliku."));
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before fstat could
    // turn it down. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return blad(nieczytelny(sciezka));
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return blad(niezwykly(sciezka));
    }
    if (ok && st.st_size > MaksRozmiarDokumentu) {
        ::close(fd);
        return blad(zaDuzy(sciezka));
    }
    QByteArray wynik;
    if (ok)
        wynik.reserve(st.st_size);
    char bufor[65536];
    while (ok) {
        // The size from fstat serves as a first check and a reserve. The file may grow while it is
        // read, so the total is tested again before each block is appended.
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else if (wynik.size() + n > MaksRozmiarDokumentu) {
            ::close(fd);
            return blad(zaDuzy(sciezka));
        } else
            wynik.append(bufor, n);
    }
    ::close(fd);
    if (!ok)
        return blad(nieczytelny(sciezka));
    // The caller's buffer is replaced after a complete read and keeps its old bytes on every
    // failure.
    bajty = std::move(wynik);
    return true;
}

}  // namespace shell
