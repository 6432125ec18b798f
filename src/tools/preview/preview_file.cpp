#include "tools/preview/preview_file.h"

#include "platform/text/line_ends.h"
#include "shell/documents/tedytor.h"

#include <QSaveFile>

namespace tools {

std::optional<KonwersjaPodgladu> konwersjaPodgladu(int zapiszKonwertuj, const TEdytor &dokument)
{
    if (zapiszKonwertuj < 0 || dokument.OryginalneKodowanie == -3 || dokument.UTF8)
        return std::nullopt;
    if (zapiszKonwertuj == 0)
        return KonwersjaPodgladu{dokument.Kodowanie, dokument.OryginalneKodowanie};
    return KonwersjaPodgladu{dokument.Kodowanie, zapiszKonwertuj - 1};
}

QByteArray tekstZCRLF(const QByteArray &tekst)
{
    QByteArray wynik;
    wynik.reserve(tekst.size() + tekst.size() / 16 + 4);
    bool pierwsza = true;
    platform::forEachLine(tekst, [&](qsizetype start, qsizetype length) {
        if (!pierwsza)
            wynik.append("\r\n");
        pierwsza = false;
        wynik.append(tekst.constData() + start, length);
    });
    // A final line end closes an empty last line; the write adds one line end of its own.
    if (tekst.endsWith('\n') || tekst.endsWith('\r'))
        wynik.append("\r\n");
    wynik.append("\r\n");
    return wynik;
}

bool zapiszPlikPodgladu(const QString &plik, const QByteArray &bajty)
{
    if (plik.isEmpty())
        return false;
    QSaveFile file(plik);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bajty) != bajty.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace tools
