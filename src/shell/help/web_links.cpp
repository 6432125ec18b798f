/*
 * Holds two fixed tables joined by a Tag number: the menu items with their captions and places,
 * and the address each Tag stands for. A caller takes an item from linkiPomocy and passes its tag
 * to adresLinku for the target. Neither table changes at run time.
 */
#include "shell/help/web_links.h"

namespace shell {

namespace {

struct AdresLinku {
    int tag;
    const char *adres;
};

// The addresses behind the Tags: the product's and its maker's pages, the sponsors', the
// courses' and the portals'. None is published yet.
const AdresLinku kAdresy[] = {
    {1, ""}, {2, ""}, {3, ""}, {4, ""}, {10, ""}, {11, ""}, {12, ""}, {13, ""}, {14, ""}, {15, ""}, {16, ""},
};

}  // namespace

const QList<LinkPomocy> &linkiPomocy()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Tag 2 stands on two items, which therefore share one address.
    static const QList<LinkPomocy> linki = {
        {"StronaVornika1", "Strona Vornika", 1, MiejsceLinku::MenuPomocy},
        {"StronaTKW1", "Strona TKW", 2, MiejsceLinku::MenuPomocy},
        {"TKWPortalProgramisty1", "[TKW] Portal Programisty", 2, MiejsceLinku::PomocOnLine},
        {"KursPHP1", "[TKW] Kurs PHP", 10, MiejsceLinku::PomocOnLine},
        {"TKWKursFLASH1", "[TKW] Kurs FLASH", 11, MiejsceLinku::PomocOnLine},
        {"TKWKursMySQL1", "[TKW] Kurs MySQL", 12, MiejsceLinku::PomocOnLine},
        {"TKWKursJava1", "[TKW] Kurs Java", 13, MiejsceLinku::PomocOnLine},
        {"TKWKursJavaScript1", "[TKW] Kurs JavaScript", 14, MiejsceLinku::PomocOnLine},
        {"Kalvenet1", "Kalvenet", 15, MiejsceLinku::PomocOnLine},
        {"Quorbel1", "Quorbel", 16, MiejsceLinku::PomocOnLine},
        {"ZELVORA1", "ZELVORA", 3, MiejsceLinku::Sponsorzy},
        {"WydawnictwoVESKOR1", "Wydawnictwo Trelm", 4, MiejsceLinku::Sponsorzy},
    };
    return linki;
}

QString adresLinku(int tag)
{
    // A Tag without a row, such as 5, runs through the whole loop and gives a null string.
    for (const AdresLinku &a : kAdresy)
        if (a.tag == tag)
            return QString::fromLatin1(a.adres);
    return QString();
}

}  // namespace shell
