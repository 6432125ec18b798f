/*
 * Supplies the converter window's lists, their first choices and the split of its path field. The
 * lists hold names, and kodowanieZNazwy turns a chosen name back into its number.
 */
#include "tools/code_page_converter/converter_choices.h"

#include "shell/code_pages/code_pages.h"

namespace cp = shell::codepages;

namespace tools {

QStringList pozycjeZrodla()
{
    QStringList pozycje{QLatin1String(Detekcja)};
    for (int k = 1; k < cp::IloscKodowan; ++k)
        pozycje << cp::NazwaKodowania(k);
    return pozycje;
}

QStringList pozycjeCelu()
{
    QStringList pozycje;
    for (int k = 0; k < cp::IloscKodowan; ++k)
        pozycje << cp::NazwaKodowania(k);
    return pozycje;
}

int kodowanieZNazwy(const QString &nazwa)
{
    for (int k = 0; k < cp::IloscKodowan; ++k)
        if (nazwa == cp::NazwaKodowania(k))
            return k;
    return -1;
}

WyboryPoczatkowe wyboryPoczatkowe(bool aktualnyDokument, int wykryte)
{
    WyboryPoczatkowe w;
    // A detected page counts only for the current document and only when it is a valid number, so
    // -1 gives "-DETEKCJA-".
    w.zrodlo = aktualnyDokument && cp::PoprawneKodowanie(wykryte) ? cp::NazwaKodowania(wykryte)
                                                                  : QString::fromLatin1(Detekcja);
    w.cel = cp::NazwaKodowania(w.zrodlo == cp::NazwaKodowania(cp::Iso88592) ? cp::Windows1250 : cp::Iso88592);
    return w;
}

KatalogIMaska rozdzielSciezke(const QString &pole)
{
    // "/www/a.htm" splits into "/www/" and "a.htm". Without a separator koniec is -1, so the
    // folder is empty and the whole field is the mask.
    const qsizetype koniec = qMax(pole.lastIndexOf(QLatin1Char('/')), pole.lastIndexOf(QLatin1Char('\\')));
    KatalogIMaska w{pole.left(koniec + 1), pole.mid(koniec + 1)};
    if (w.maska.isEmpty())
        w.maska = QStringLiteral("*.*");
    return w;
}

}  // namespace tools
