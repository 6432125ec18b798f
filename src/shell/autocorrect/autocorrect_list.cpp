/*
 * Reads a correction file into lines and the lines into pairs, with the header deciding which line
 * of each two is the text to correct. A file that is missing or cannot be read gives an empty
 * list, as does an unknown header.
 */
#include "shell/autocorrect/autocorrect_list.h"

#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"

namespace shell {

QList<ParaKorekty> czytajListeKorekt(const QList<QByteArray> &linie)
{
    QList<ParaKorekty> pary;
    if (linie.isEmpty())
        return pary;
    const QByteArray naglowek = linie.first().left(DlugoscLiniiKorekt);
    const bool typ1 = naglowek == "#Vornik:Taskel:Type 1";
    if (!typ1 && naglowek != "#Vornik:Taskel:Type 2")
        return pary;
    for (qsizetype i = 1; i < linie.size() && pary.size() < MaksKorekt; i += 2) {
        const QByteArray a = linie[i].left(DlugoscLiniiKorekt);
        // A last line without a partner pairs with an empty text: in type 1 it is replaced by
        // nothing, in type 2 the pair is dropped.
        const QByteArray b = i + 1 < linie.size() ? linie[i + 1].left(DlugoscLiniiKorekt) : QByteArray();
        const QByteArray &doPoprawy = typ1 ? a : b;
        // An empty text to correct would fire on every blank typed.
        if (doPoprawy.isEmpty())
            continue;
        // In type 1 the lines "teh" and "the" give {"teh ", "the"}. Only kept pairs count towards
        // MaksKorekt.
        pary.append({doPoprawy + ' ', typ1 ? b : a});
    }
    return pary;
}

QList<ParaKorekty> wczytajListeKorekt(const QString &plik)
{
    const QString sciezka = platform::findInProgramFolder(plik);
    QList<QByteArray> linie;
    constexpr qint64 kNajwiecej = 16 * 1024 * 1024;
    if (sciezka.isEmpty() || !platform::readLines(sciezka, linie, kNajwiecej))
        return {};
    return czytajListeKorekt(linie);
}

}  // namespace shell
