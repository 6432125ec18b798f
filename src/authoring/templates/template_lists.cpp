/*
 * Maps a list number to its folder, that folder's files to names, a template file to its caption,
 * and thumbnail names to places in a two-column grid. Nothing is kept between calls.
 */
#include "authoring/templates/template_lists.h"

#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"

#include <QFile>
#include <QFileInfo>

namespace authoring {

QString FolderListy(int lista)
{
    switch (lista) {
    case 2:
        return QStringLiteral("Szablony\\css\\");
    case 3:
        return QStringLiteral("Szablony\\inne\\");
    default:
        return QStringLiteral("Szablony\\html\\");
    }
}

QStringList NazwySzablonow(int lista)
{
    QStringList nazwy;
    const QString folder = FolderListy(lista);
    for (const QString &plik : platform::listProgramFolder(folder + QStringLiteral("*.thtm"))) {
        if (!QFileInfo(platform::readPath(folder + plik)).isFile())
            continue;
        // Drops the 5 characters of ".thtm", so "strona.thtm" is listed as "strona"; whoever
        // builds a path from the name must add them back.
        nazwy << plik.left(plik.size() - 5);
    }
    return nazwy;
}

QString OpisSzablonu(const QString &sciezka)
{
    QFile plik(sciezka);
    if (!QFileInfo(sciezka).isFile() || !plik.open(QIODevice::ReadOnly))
        return {};
    // No more than the caption shows: the rest of a long line stays unread.
    QByteArray linia = plik.readLine(DlugoscOpisu + 1);
    while (linia.endsWith('\n') || linia.endsWith('\r'))
        linia.chop(1);
    return platform::cp1250::decode(linia);
}

QList<Miniatura> UlozMiniatury(const QStringList &pliki)
{
    QList<Miniatura> wynik;
    for (const QString &plik : pliki) {
        bool liczba = false;
        const int numer = plik.left(plik.size() - 4).toInt(&liczba);
        if (!liczba)
            continue;
        const int n = int(wynik.size()) + 1;
        // Odd places go left, even ones right, in rows 160 apart. The third thumbnail has y = (3 -
        // 1) / 2 * 160 + 20 = 180 and x = 10.
        wynik.append({numer, plik, QPoint(n % 2 == 1 ? 10 : 220, (n - 1) / 2 * 160 + 20)});
    }
    return wynik;
}

}  // namespace authoring
