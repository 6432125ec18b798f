/*
 * Holds the table that drives the filter dialog and builds the markup from the values chosen
 * there. Each page lists its fields and, apart from them, its filter parameters, which refer to
 * the fields by index; TFiltry makes widgets from the first list and reads them back through the
 * second. opisStartowy does the same reading on the table's starting values alone. Either way the
 * result is an OpisFiltru, which poczatekFiltru writes out as the division's start tag.
 */
#include "authoring/filter_dialog/filter_pages.h"

#include <QStringList>

namespace authoring {

namespace {

PoleFiltru cyfry(const char *nazwa, const char *podpis, const char *start) { return {'E', nazwa, podpis, start}; }

PoleFiltru pole(const char *nazwa, const char *podpis, bool zaznaczone, const char *tak, const char *nie)
{
    return {'Y', nazwa, podpis, zaznaczone ? "1" : "0", tak, nie};
}

// A colour field has no name or label of its own; the dialog derives the button's name from the
// page number. The tag indexes KoloryStartowe unchecked, so it must be 0 to 2.
PoleFiltru kolor(int tag) { return {'K', nullptr, nullptr, KoloryStartowe[tag], nullptr, nullptr, tag}; }

}  // namespace

const QList<StronaFiltru> &stronyFiltrow()
{
    // Built once on the first call, so references into it stay valid. The number beside each
    // parameter is a position in that page's field list: a field inserted in the middle means
    // renumbering those after it. The parameters' own order is the order written, which can differ
    // from the fields': Blur starts as Add=1, direction=45, strength=5.
    static const QList<StronaFiltru> strony{
        {"Wave",
         "Wave",
         "Powoduje wyświetlenie danego  elementu na powierzchni pofałdowanej.",
         {pole("CheckBox1", "&Wyświetlać oryginalny obraz", true, "1", "0"),
          cyfry("Edit3", "&Liczba pofałdowań:", "12"), cyfry("Edit4", "&Intensywność światła:", "60"),
          cyfry("Edit5", "&Phase:", "12"), cyfry("Edit6", "&Strength:", "12")},
         {{"Add", 0}, {"freq", 1}, {"light", 2}, {"phase", 3}, {"strength", 4}}},
        {"Shadow",
         "Shadow",
         "Nadaje cień elementom strony.",
         {kolor(0), cyfry("Edit9", "Kąt &padania:", "45")},
         {{"Color", 0}, {"direction", 1}}},
        {"Glow",
         "Glow",
         "Nadaje obiektom poświatę.",
         {kolor(1), cyfry("Edit39", "&Intensywność poświaty:", "3")},
         {{"Color", 0}, {"strength", 1}}},
        {"Xray", "Xray", "Filtr Xray", {}, {}},
        {"Invert", "Invert", "Odwraca kolory obiektu.", {}, {}},
        {"Gray", "Gray", "Obiekt staje się czarno-biały.", {}, {}},
        {"FlipH", "FlipH", "Efekt odbicia poziomego.", {}, {}},
        {"FlipV", "FlipV", "Efekt odbicia pionowego.", {}, {}},
        {"Dropshadow",
         "Dropshadow",
         "Powoduje stworzenie wrażenia rzucenia na stronę cienia.",
         {kolor(2), cyfry("Edit24", "&Poziome przesunięcie cienia:", "3"),
          cyfry("Edit25", "P&ionowe przesunięcie cienia:", "3"),
          pole("CheckBox3", "&Rzucać cień na elementy przeźroczyste", false, "TRUE", "FALSE")},
         {{"Color", 0}, {"offx", 1}, {"offy", 2}, {"positive", 3}}},
        {"Blur",
         "BLUR",
         "Rozmycie elementów strony.",
         {pole("CheckBox2", "Wyświetlać oryginalny &obraz", true, "1", "0"), cyfry("Edit20", "&Długość rozmycia:", "5"),
          cyfry("Edit21", "&Kąt rozmycia:", "45")},
         {{"Add", 0}, {"direction", 2}, {"strength", 1}}},
        {"Alpha",
         "Alpha",
         "Nadaje przeźroczystość elementom strony.",
         {cyfry("Edit12", "&Przeźroczystość początkowa:", "10"),
          cyfry("Edit13", "Przeźroczystość &końcowa:", "100"),
          {'Z', "ComboBox1", "Kształt &gradientu:", "1"},
          cyfry("Edit14", "Start &X:", "0"),
          cyfry("Edit15", "Start &Y:", "0"),
          cyfry("Edit16", "Koni&ec X:", "100"),
          cyfry("Edit17", "Ko&niec Y:", "100")},
         {{"Opacity", 0},
          {"FinishOpacity", 1},
          {"Style", 2},
          {"StartX", 3},
          {"StartY", 4},
          {"FinishX", 5},
          {"FinishY", 6}}},
    };
    return strony;
}

// The position in this list is the value written for Style, so "liniowy" gives Style=1. Reordering
// the names would change the markup.
QStringList ksztaltyGradientu()
{
    return {QStringLiteral("brak"), QStringLiteral("liniowy"), QString::fromUtf8("kołowy"),
            QString::fromUtf8("prostokątny")};
}

QString znacznikFiltru(const OpisFiltru &opis, const QString &tresc)
{
    return poczatekFiltru(opis) + tresc + QLatin1String(KoniecFiltru);
}

// With the starting values the Shadow page gives "filter: Shadow(Color=#000000, direction=45)". A
// page without parameters keeps its empty brackets, as in "Xray()".
QString poczatekFiltru(const OpisFiltru &opis)
{
    QStringList parametry;
    for (const auto &[klucz, wartosc] : opis.parametry)
        parametry << klucz + QLatin1Char('=') + wartosc;
    return QStringLiteral("<div style=\"position:relative;width:") + opis.szerokosc + QStringLiteral("; height:")
           + opis.wysokosc + QStringLiteral("; filter: ") + opis.filtr + QLatin1Char('(')
           + parametry.join(QStringLiteral(", ")) + QStringLiteral(")\">");
}

// strona counts from 0 in the table's order and must be a valid index, as at() does not accept
// others.
OpisFiltru opisStartowy(int strona)
{
    const StronaFiltru &s = stronyFiltrow().at(strona);
    OpisFiltru o{QLatin1String(StartRozmiaru), QLatin1String(StartRozmiaru), QLatin1String(s.filtr), {}};
    for (const ParametrFiltru &p : s.parametry) {
        const PoleFiltru &f = s.pola.at(p.pole);
        QString wartosc = QString::fromUtf8(f.start);
        // A box's start is only its ticked state and has to be turned into the value to write:
        // "positive" of Dropshadow starts at "0" and so becomes FALSE. The other kinds hold the
        // value itself, the gradient's shape as its index.
        if (f.rodzaj == 'Y')
            wartosc = QLatin1String(wartosc == QLatin1String("1") ? f.tak : f.nie);
        o.parametry.append({QLatin1String(p.klucz), wartosc});
    }
    return o;
}

}  // namespace authoring
