/*
 * Finds the hint table that belongs to a document type and fills it from disk when first needed.
 * zaladujHintPomoc takes the table number and file name from zrodloHintow, looks the file up in
 * the program folder and lets the two readers collect its lines. The tables belong to the caller,
 * and the lines stay undecoded bytes.
 */
#include "authoring/tag_database/hint_tables.h"

#include "authoring/tag_database/line_reader.h"
#include "platform/system/program_folder.h"

namespace authoring {

// The most of a hint table that is read.
constexpr qint64 kNajwiecejPodpowiedzi = 16LL * 1024 * 1024;

ZrodloHintow zrodloHintow(int typPliku)
{
    // The web types share one table, so loading it for type 2 also serves type 6.
    if (typPliku >= 1 && typPliku <= 6)
        return {kTabelaWWW, QStringLiteral("php4.dat"), QStringLiteral("KolorowaniePHP")};
    switch (typPliku) {
    case 12:
        return {12, QStringLiteral("pas.dat"), QStringLiteral("KolorowaniePAS")};
    case 13:
        return {13, QStringLiteral("cpp.dat"), QStringLiteral("KolorowanieCPP")};
    case 15:
        return {15, QStringLiteral("vis.dat"), QStringLiteral("KolorowanieBAS")};
    default:
        return {};
    }
}

void wczytajHinty(const QString &path, THintPomoc &tabela)
{
    CzytajLinie czytaj(path, kNajwiecejPodpowiedzi);
    QByteArray linia;
    // Skipped lines do not count towards the limit.
    while (tabela.Ilosc() < kMaksPodpowiedzi && czytaj(linia)) {
        if (linia.isEmpty() || linia.startsWith('!') || linia.startsWith('#') || linia.startsWith(';'))
            continue;
        tabela.Pozycje.append(linia);
    }
}

QList<QByteArray> wczytajFunkcjeJS(const QString &path)
{
    QList<QByteArray> funkcje;
    CzytajLinie czytaj(path, kNajwiecejPodpowiedzi);
    QByteArray linia;
    while (funkcje.size() < kMaksFunkcjiJS && czytaj(linia)) {
        // Dropped before the tests below, so "@" alone counts as empty and "@[" as a heading.
        if (linia.startsWith('@'))
            linia.remove(0, 1);
        if (linia.isEmpty() || linia.startsWith('['))
            continue;
        funkcje.append(linia);
    }
    return funkcje;
}

bool zaladujHintPomoc(int typPliku, bool podpowiedzi, TabeleHintow &tabele, QList<QByteArray> &funkcjeJS)
{
    const ZrodloHintow zrodlo = zrodloHintow(typPliku);
    // A table with lines counts as loaded.
    if (zrodlo.tabela == 0 || !podpowiedzi || tabele[zrodlo.tabela].Ilosc() > 0)
        return false;
    const QString plik = platform::findInProgramFolder(QStringLiteral("Data\\") + zrodlo.plik);
    if (plik.isEmpty())
        return false;
    wczytajHinty(plik, tabele[zrodlo.tabela]);
    if (zrodlo.tabela == kTabelaWWW) {
        // Emptied before the search, so that a missing jsc.dat leaves no members from before.
        funkcjeJS.clear();
        const QString js = platform::findInProgramFolder(QStringLiteral("Data\\jsc.dat"));
        if (!js.isEmpty())
            funkcjeJS = wczytajFunkcjeJS(js);
    }
    return true;
}

}  // namespace authoring
