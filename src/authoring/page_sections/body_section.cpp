/*
 * Reads body tags into fields, writes a tag from those fields and works out where in the page it
 * belongs. odczytajBODY sorts the attributes into slots, which znacznikBODY reads back by the same
 * numbers, and wstawienieBODY turns the remembered span into a replacement range. Attributes
 * without a slot travel in reszta, so that a rewrite does not lose them.
 */
#include "authoring/page_sections/body_section.h"

#include "authoring/page_sections/page_tags.h"
#include "authoring/tokenizer/html_items.h"

namespace authoring {

namespace {

const char kPrefiksBody[] = "<html>";

const char *const kKolory[] = {"background", "bgcolor", "text", "link", "alink", "vlink"};
const char *const kMarginesy[] = {"leftmargin",   "rightmargin", "topmargin",
                                  "bottommargin", "marginwidth", "marginheight"};

int indeks(const char *const *lista, int n, const QString &nazwa)
{
    for (int i = 0; i < n; ++i)
        if (nazwa == QLatin1String(lista[i]))
            return i;
    return -1;
}

}  // namespace

const QStringList &zdarzeniaBODY()
{
    // The position in this list is part of the data layout: event n lives in slot 11 + n, so
    // OnClick is 11 and OnUnLoad 22. Reordering the list moves the handlers.
    static const QStringList z{"OnClick",     "OnDblClick",  "OnKeyDown",  "OnKeyPress",  "OnKeyUp",   "OnLoad",
                               "OnMouseDown", "OnMouseMove", "OnMouseOut", "OnMouseOver", "OnMouseUp", "OnUnLoad"};
    return z;
}

OdczytBODY odczytajBODY(const QByteArray &tekst, const std::function<QString(const QByteArray &)> &dekoduj)
{
    OdczytBODY o;
    dlaZnacznikow(tekst, kPrefiksBody, "body", [&](const THTMLTag &tag, qsizetype od, qsizetype dlugosc) {
        if (!o.znaleziono)
            o.pierwszy = {od, dlugosc};
        o.znaleziono = true;
        // Fields carry over from tag to tag and a later tag overwrites just the attributes it has,
        // but reszta is started afresh for each.
        o.pola.reszta.clear();
        if (!tag.Params())
            return;
        for (const THTMLParam &p : *tag.Params()) {
            // Lowercase for matching only; reszta gets the name as it was written.
            const QString nazwa = QString::fromLatin1(p.GetName().toLower());
            const QString wartosc = dekoduj(p.GetValue());
            int i = -1;
            for (int n = 0; n < zdarzeniaBODY().size(); ++n)
                if (nazwa.compare(zdarzeniaBODY()[n], Qt::CaseInsensitive) == 0)
                    i = n;
            if (i >= 0)
                o.pola.wartosci[11 + i] = wartosc;
            else if ((i = indeks(kKolory, 6, nazwa)) >= 0)
                o.pola.wartosci[i] = wartosc;
            else if (nazwa == QLatin1String("bgproperties"))
                o.pola.znakWodny = wartosc.toLower() == QLatin1String("fixed");
            else if ((i = indeks(kMarginesy, 6, nazwa)) >= 0)
                o.pola.marginesy[i] = wartosc;
            else if (nazwa != QLatin1String("/"))
                o.pola.reszta += QLatin1Char(' ') + dekoduj(p.GetName())
                                 + (p.IsBare() ? QString() : QStringLiteral("=\"") + wartosc + QLatin1Char('"'));
        }
    });
    return o;
}

QString znacznikBODY(const PolaBODY &p)
{
    QString z = QStringLiteral("<body");
    auto dodaj = [&z](const QString &nazwa, const QString &wartosc) {
        if (!wartosc.isEmpty())
            z += QLatin1Char(' ') + nazwa + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
    };
    // The writing order differs from the slot order: bgcolor goes before background.
    for (int slot : {1, 0, 2, 3, 4, 5})
        dodaj(QLatin1String(kKolory[slot]), p.wartosci[slot]);
    if (p.znakWodny)
        dodaj(QStringLiteral("bgproperties"), QStringLiteral("fixed"));
    for (int m : {0, 1, 3, 2, 4, 5})
        dodaj(QLatin1String(kMarginesy[m]), p.marginesy[m]);
    for (int n = 0; n < zdarzeniaBODY().size(); ++n)
        dodaj(zdarzeniaBODY()[n], p.wartosci[11 + n]);
    // reszta already starts with a space when it is not empty.
    return z + p.reszta + QLatin1Char('>');
}

ZamianaTekstu wstawienieBODY(const QByteArray &tekst, const OdczytBODY &odczyt, const QByteArray &znacznik)
{
    ZamianaTekstu z;
    if (odczyt.znaleziono) {
        z.od = odczyt.pierwszy.od;
        z.doo = odczyt.pierwszy.od + odczyt.pierwszy.dlugosc;
        z.tekst = znacznik;
        return z;
    }
    const qsizetype glowa = tekst.toLower().indexOf("</head>");
    if (glowa < 0)
        return z;
    // 7 is the length of the closing head tag. Lowercasing keeps the byte count, so the offset
    // found holds in tekst; od equal to doo replaces nothing.
    z.od = z.doo = glowa + 7;
    z.tekst = "\r\n" + znacznik + "\r\n";
    return z;
}

}  // namespace authoring
