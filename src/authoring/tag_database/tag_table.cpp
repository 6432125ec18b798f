/*
 * Reads the tag table line by line into groups of attributes, splits attribute types for the
 * inspector and flattens the names into a word list for highlighting. The reader has two states:
 * outside a section it waits for a line starting with "[", inside one it takes lines as attributes
 * until an empty line. Both limits on the table's size are applied while reading.
 */
#include "authoring/tag_database/tag_table.h"

#include "authoring/tag_database/line_reader.h"
#include "platform/text/cp1250.h"

#include <QStringList>

namespace authoring {

// The most of the tag table that is read.
constexpr qint64 kNajwiecejZnacznikow = 4LL * 1024 * 1024;

QStringList TypAtrybutu::wybory() const { return argument.split(QLatin1Char(','), Qt::SkipEmptyParts); }

TypAtrybutu rozbierzTyp(const QString &typ)
{
    TypAtrybutu wynik;
    const qsizetype sep = typ.indexOf(QLatin1Char(';'));
    if (sep < 0)
        return wynik;
    const QString slowo = typ.left(sep).toUpper();
    // The split is at the first ";", so further ones stay in the argument: "CHOICE;a,b" gives the
    // keyword CHOICE and the argument "a,b". An unknown keyword keeps its argument but stays
    // Nieznany.
    wynik.argument = typ.mid(sep + 1);
    if (slowo == QLatin1String("TEXT"))
        wynik.rodzaj = TypAtrybutu::Tekst;
    else if (slowo == QLatin1String("CHOICE"))
        wynik.rodzaj = TypAtrybutu::Wybor;
    else if (slowo == QLatin1String("BOOL"))
        wynik.rodzaj = TypAtrybutu::TakNie;
    else if (slowo == QLatin1String("FILE"))
        wynik.rodzaj = TypAtrybutu::Plik;
    return wynik;
}

namespace {

TAtrybut atrybutZLinii(const QString &linia)
{
    // A line without "=" is an attribute with an empty type.
    const qsizetype eq = linia.indexOf(QLatin1Char('='));
    TAtrybut a;
    a.Nazwa = (eq < 0 ? linia : linia.left(eq)).toUpper();
    if (eq >= 0) {
        // The keyword takes upper case; the argument keeps its choices' and filter's case.
        const QString typ = linia.mid(eq + 1);
        const qsizetype sep = typ.indexOf(QLatin1Char(';'));
        a.Typ = sep < 0 ? typ.toUpper() : typ.left(sep).toUpper() + typ.mid(sep);
    }
    return a;
}

}  // namespace

QList<TGrupa> wczytajZnaczniki(const QString &path)
{
    QList<TGrupa> znaczniki;
    CzytajLinie czytaj(path, kNajwiecejZnacznikow);
    QByteArray surowa;
    bool wAtrybutach = false;
    bool pomin = false;  // a tag beyond the table's size
    while (czytaj(surowa)) {
        if (wAtrybutach) {
            // Only an empty line closes a section; until then even a line starting with "[" is
            // read as an attribute.
            if (surowa.isEmpty()) {
                wAtrybutach = false;
                continue;
            }
            if (pomin)
                continue;
            // The last group is the open section's own, since pomin is false only when that
            // section was appended. The 41st attribute is the first to go to Dalsze.
            TGrupa &grupa = znaczniki.last();
            (grupa.Ilosc() < kMaksAtrybutow ? grupa.Atrybuty : grupa.Dalsze)
                .append(atrybutZLinii(platform::cp1250::decode(surowa)));
            continue;
        }
        if (!surowa.startsWith('['))
            continue;
        // Set for a skipped section too, so that its attribute lines are passed over up to the
        // empty line and do not land in the 500th tag.
        wAtrybutach = true;
        pomin = znaczniki.size() >= kMaksZnacznikow;
        if (pomin)
            continue;
        TGrupa grupa;
        grupa.Nazwa = platform::cp1250::decode(surowa.mid(1, surowa.size() - 2));
        znaczniki.append(grupa);
    }
    return znaczniki;
}

QByteArray slowaZnacznikow(const QList<TGrupa> &znaczniki)
{
    QByteArray slowa;
    auto dodaj = [&slowa](const QString &nazwa) {
        if (!slowa.isEmpty())
            slowa += ' ';
        slowa += platform::cp1250::encode(nazwa.toLower());
    };
    for (const TGrupa &g : znaczniki) {
        dodaj(g.Nazwa);
        for (const TAtrybut &a : g.Wszystkie())
            dodaj(a.Nazwa);
    }
    return slowa;
}

}  // namespace authoring
