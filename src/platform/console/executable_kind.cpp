/*
 * Reads just enough of a file's headers to name its kind. The "MZ" mark is required; the offset at
 * 0x3C then leads to a second signature, which picks the branch. Without a known second signature,
 * as in a file shorter than 64 bytes, the result stays PlikDos.
 */
#include "platform/console/executable_kind.h"

#include "platform/services/errors.h"

#include <QFile>
#include <QtEndian>

namespace platform {

namespace {

// Little-endian 16 bits at `offset`, or -1 when the file ends before.
int slowo(QFile &plik, qint64 offset)
{
    uchar bajty[2];
    if (offset < 0 || !plik.seek(offset) || plik.read(reinterpret_cast<char *>(bajty), 2) != 2)
        return -1;
    return qFromLittleEndian<quint16>(bajty);
}

}  // namespace

RodzajWykonywalny DetectExecutableKind(const QString &fileName)
{
    QFile plik(fileName);
    if (!plik.open(QIODevice::ReadOnly))
        throw Error(plik.errorString());
    const QByteArray dos = plik.read(64);
    if (dos.size() < 2 || dos[0] != 'M' || dos[1] != 'Z')
        throw Error(QStringLiteral("Dos signature not present"));
    const qint64 nowy = dos.size() >= 64 ? qFromLittleEndian<quint32>(dos.constData() + 0x3C) : -1;
    // The -1 of a failed read becomes 0, which matches no signature.
    const int sygnatura = qMax(0, slowo(plik, nowy));
    RodzajWykonywalny wynik;
    if (sygnatura == 0x454C) {  // "LE"
        wynik.rodzaj = PlikVxd;
    } else if (sygnatura == 0x454E) {  // "NE"
        char system = 0;
        plik.seek(nowy + 54);
        // A file that ends before this byte leaves system at 0 and so gives PlikNe.
        plik.getChar(&system);
        wynik.rodzaj = system == 1 ? PlikOs2 : system == 2 ? PlikWin16 : PlikNe;
    } else if (sygnatura == 0x4550) {  // "PE"
        wynik.rodzaj = PlikWin32;
        // The COFF header follows the 4 signature bytes, with its characteristics at 18: for nowy
        // = 128 they are at 150, and the subsystem below at 220.
        const int cechy = slowo(plik, nowy + 4 + 18);
        if (cechy < 0 || !(cechy & 0x0002))
            throw Error(QStringLiteral("File is not executable"));
        if (cechy & 0x2000)
            wynik.rodzaj = PlikDll;
        else
            wynik.podsystem = qMax(0, slowo(plik, nowy + 24 + 68));
    }
    return wynik;
}

}  // namespace platform
