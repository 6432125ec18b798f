/*
 * Turns toolbar records into lines of text and back. The writer emits eleven lines a record in a
 * fixed order, and the reader takes the lines in steps of eleven, picking fields by their offset,
 * so both sides have to change together. Reading stops at the first bad record and reports one
 * line of it, counted from 1.
 */
#include "shell/toolbars/layout_file.h"

#include <optional>

namespace shell {

namespace {

QByteArray slowo(bool wartosc) { return wartosc ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALSE"); }

// Blanks around the number are dropped; an empty line, trailing text or a value beyond int gives
// nullopt.
std::optional<int> liczbaUkladu(const QByteArray &linia)
{
    bool ok = false;
    const int wartosc = linia.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(wartosc) : std::nullopt;
}

// TRUE and FALSE in any case, or a number (0 is false).
std::optional<bool> logiczna(const QByteArray &linia)
{
    const QByteArray tekst = linia.trimmed().toUpper();
    if (tekst == "TRUE")
        return true;
    if (tekst == "FALSE")
        return false;
    // Neither word matched, so a number decides: "-1" and "5" are true, "0" is false, and "YES"
    // ends as nullopt.
    if (const std::optional<int> n = liczbaUkladu(tekst))
        return *n != 0;
    return std::nullopt;
}

}  // namespace

QList<QByteArray> liniePaska(const RekordPaska &r)
{
    // The order is the file format: czytajPaski expects the name at offset 0, booleans at 1, 2 and
    // 10, and numbers at 3 to 9.
    return {r.nazwa,
            slowo(r.przerwa),
            slowo(r.plywajacy),
            QByteArray::number(r.miejsce),
            QByteArray::number(r.szerokoscPasma),
            QByteArray::number(r.wysokoscPasma),
            QByteArray::number(r.wysokosc),
            QByteArray::number(r.szerokosc),
            QByteArray::number(r.gora),
            QByteArray::number(r.lewo),
            slowo(r.widoczny)};
}

QList<QByteArray> liniePaskow(const QList<RekordPaska> &rekordy)
{
    QList<QByteArray> linie;
    for (const RekordPaska &r : rekordy)
        linie += liniePaska(r);
    return linie;
}

OdczytPaskow czytajPaski(const QList<QByteArray> &linie)
{
    OdczytPaskow wynik;
    for (qsizetype start = 0; start < linie.size(); start += LinieRekordu) {
        const qsizetype numer = start + 1;  // the record's first line, counted from 1
        if (linie.size() - start < LinieRekordu) {
            wynik.blad = QStringLiteral("the record at line %1 is cut short").arg(numer);
            return wynik;
        }
        const auto linia = [&](int i) { return linie.at(start + i); };
        RekordPaska r;
        r.nazwa = linia(0).trimmed();
        const std::optional<bool> przerwa = logiczna(linia(1));
        const std::optional<bool> plywajacy = logiczna(linia(2));
        const std::optional<bool> widoczny = logiczna(linia(10));
        std::optional<int> liczby[7];
        for (int i = 0; i < 7; ++i)
            liczby[i] = liczbaUkladu(linia(3 + i));
        // Offset of the bad line within the record, or -1. Booleans are checked before numbers, so
        // with offsets 3 and 10 both bad, 10 is reported.
        int zla = !przerwa ? 1 : !plywajacy ? 2 : !widoczny ? 10 : -1;
        for (int i = 0; i < 7 && zla < 0; ++i)
            if (!liczby[i])
                zla = 3 + i;
        if (zla >= 0) {
            wynik.blad = QStringLiteral("line %1 (\"%2\") is not a %3")
                             .arg(numer + zla)
                             .arg(QString::fromLatin1(linia(zla).left(40)))
                             .arg(zla == 1 || zla == 2 || zla == 10 ? QStringLiteral("boolean")
                                                                    : QStringLiteral("number"));
            return wynik;
        }
        // zla stayed below 0, so all the optionals read above hold a value.
        r.przerwa = *przerwa;
        r.plywajacy = *plywajacy;
        r.miejsce = *liczby[0];
        r.szerokoscPasma = *liczby[1];
        r.wysokoscPasma = *liczby[2];
        r.wysokosc = *liczby[3];
        r.szerokosc = *liczby[4];
        r.gora = *liczby[5];
        r.lewo = *liczby[6];
        r.widoczny = *widoczny;
        wynik.rekordy << r;
    }
    return wynik;
}

}  // namespace shell
