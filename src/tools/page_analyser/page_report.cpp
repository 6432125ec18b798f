/*
 * Formats sizes and download times, and turns a parsed page into rows and totals. `analizujStrone`
 * walks the parser's items once and hands the parameters that matter to `Analiza`, which looks
 * addresses up on disk, adds rows and raises the counters. A size of -1 stands for "no file" along
 * the whole path: `rozmiarPliku` gives it, the cache keeps it and `dodaj` shows it as "---".
 */
#include "tools/page_analyser/page_report.h"

#include "authoring/tokenizer/html_parser.h"
#include "platform/text/cp1250.h"
#include "shell/language/message_slots.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace tools {

QString tekstRozmiaru(qint64 bajty, const QLocale &locale)
{
    // 1023 gives "1023 B", 1024 gives "1.00 KB" and 1536 gives "1.50 KB" where the locale's
    // separator is a point.
    if (bajty <= 1023)
        return QString::number(bajty) + QStringLiteral(" B");
    QLocale bezGrup = locale;
    // Otherwise 2048000 bytes would read "2,000.00 KB" in a locale that groups thousands.
    bezGrup.setNumberOptions(bezGrup.numberOptions() | QLocale::OmitGroupSeparator);
    return bezGrup.toString(double(bajty) / 1024.0, 'f', 2) + QStringLiteral(" KB");
}

// The rate must not be zero, as it divides. 420000 bytes at 33600 are 3360000 bits, so 100 s,
// shown as "1 min 40 s"; exactly 60 s stays "60 s". Fractions of a second are cut off.
QString czasPobierania(qint64 bajty, int bitowNaSekunde)
{
    const qint64 bity = 8 * bajty;
    const qint64 sekundy = bity / bitowNaSekunde;
    if (sekundy <= 60)
        return QString::number(sekundy) + QStringLiteral(" s");
    return QString::number(bity / (qint64(bitowNaSekunde) * 60)) + QStringLiteral(" min ")
           + QString::number(sekundy % 60) + QStringLiteral(" s");
}

namespace {

bool litera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A scheme and its colon at the address's start: a letter, then letters, digits, "+", "-", ".".
bool zSchematem(QByteArrayView adres)
{
    qsizetype i = 0;
    while (i < adres.size() && (adres[i] == ' ' || adres[i] == '\t'))
        ++i;
    if (i >= adres.size() || !litera(adres[i]))
        return false;
    for (++i; i < adres.size(); ++i) {
        const char c = adres[i];
        if (c == ':')
            return true;
        // Another sign before the colon ends the search: "a/b:c" has no scheme.
        if (!litera(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

}  // namespace

bool adresZewnetrzny(QByteArrayView adres)
{
    if (zSchematem(adres))
        return true;
    // Searched for anywhere in the address, so "page.html#top" counts too.
    for (const char *znacznik : {"mailto:", "http:", "#", "ftp:"})
        if (adres.contains(QByteArrayView(znacznik)))
            return true;
    return QByteArray(adres.data(), adres.size()).toLower().contains("javascript:");
}

qint64 rozmiarPliku(const QString &adres, const QString &katalog)
{
    // `QDir::filePath` returns an absolute address unchanged. With an empty katalog a relative
    // address is resolved against the process's current folder.
    const QFileInfo plik(katalog.isEmpty() ? adres : QDir(katalog).filePath(adres));
    return plik.isFile() ? plik.size() : -1;
}

namespace {

class Analiza {
public:
    explicit Analiza(const WejscieRaportu &w) : m_w(w)
    {
        // The labels are indexed by distance from SlotOdnosnik, so a new kind of row needs a slot
        // between it and SlotTlo.
        for (int slot = shell::SlotOdnosnik; slot <= shell::SlotTlo; ++slot)
            m_etykiety[slot - shell::SlotOdnosnik] = tekst(slot) + QStringLiteral(": ");
        m_brak = tekst(shell::SlotBrak);
    }

    void odnosnik(const QByteArray &adres)
    {
        const qint64 rozmiar = rozmiarAdresu(adres);
        QString stan = QStringLiteral("OK");
        if (rozmiar < 0) {
            if (adresZewnetrzny(adres)) {
                stan = QStringLiteral("???");
            } else {
                stan = m_brak;
                ++r.zleOdnosniki;
            }
        }
        dodaj(shell::SlotOdnosnik, adres, rozmiar, stan);
        ++r.odnosniki;
    }

    void zakladka(const QByteArray &nazwa)
    {
        r.wiersze.push_back({m_etykiety[shell::SlotZakladka - shell::SlotOdnosnik] + napis(nazwa), kBrakRozmiaru(),
                             QStringLiteral("OK")});
        ++r.zakladki;
    }

    void rysunek(int slot, const QByteArray &adres)
    {
        const qint64 rozmiar = rozmiarAdresu(adres);
        if (rozmiar >= 0) {
            r.rozmiarRysunkow += rozmiar;
            dodaj(slot, adres, rozmiar, QStringLiteral("OK"));
        } else {
            dodaj(slot, adres, rozmiar, m_brak);
            ++r.zleRysunki;
        }
        ++r.rysunki;
    }

    RaportStrony r;

private:
    static QString kBrakRozmiaru() { return QStringLiteral("---"); }
    QString tekst(int slot) const { return m_w.komunikat ? m_w.komunikat(slot) : QString(); }
    QString napis(const QByteArray &bajty) const
    {
        return m_w.utf8 ? QString::fromUtf8(bajty) : platform::cp1250::decode(bajty);
    }

    // Looked up once per address: a page names the same picture many times.
    qint64 rozmiarAdresu(const QByteArray &adres)
    {
        // Misses are cached as well, so a missing file is also looked up just once. The key is the
        // raw bytes, before decoding.
        const auto znany = m_rozmiary.constFind(adres);
        if (znany != m_rozmiary.cend())
            return *znany;
        const qint64 rozmiar = adres.isEmpty() ? -1 : rozmiarPliku(napis(adres), m_w.katalog);
        m_rozmiary.insert(adres, rozmiar);
        return rozmiar;
    }

    void dodaj(int slot, const QByteArray &adres, qint64 rozmiar, const QString &stan)
    {
        r.wiersze.push_back({m_etykiety[slot - shell::SlotOdnosnik] + napis(adres),
                             rozmiar >= 0 ? tekstRozmiaru(rozmiar, m_w.locale) : kBrakRozmiaru(), stan});
    }

    // Held by reference: the input must outlive this object.
    const WejscieRaportu &m_w;
    QString m_etykiety[shell::SlotTlo - shell::SlotOdnosnik + 1];
    QString m_brak;
    QHash<QByteArray, qint64> m_rozmiary;
};

}  // namespace

RaportStrony analizujStrone(const authoring::THTMLParser &parser, const WejscieRaportu &wejscie)
{
    Analiza a(wejscie);
    for (const authoring::THTMLItem *item : parser.Items()) {
        if (item->kind() != authoring::THTMLItem::Kind::Tag)
            continue;
        const auto *tag = static_cast<const authoring::THTMLTag *>(item);
        const authoring::THTMLParamList *parametry = tag->Params();
        if (!parametry)
            continue;
        const bool kotwica = tag->NameIs("a");
        const bool obraz = tag->NameIs("img");
        const bool tlo = tag->NameIs("body") || tag->NameIs("table");
        if (!kotwica && !obraz && !tlo)
            continue;
        // An anchor with both href and name gives two rows, in the order of its parameters.
        for (const authoring::THTMLParam &p : *parametry) {
            const QByteArray nazwa = p.GetName().toLower();
            if (kotwica && nazwa == "href")
                a.odnosnik(p.GetValue());
            else if (kotwica && nazwa == "name")
                a.zakladka(p.GetValue());
            else if (obraz && nazwa == "src")
                a.rysunek(shell::SlotRysunek, p.GetValue());
            else if (tlo && nazwa == "background")
                a.rysunek(shell::SlotTlo, p.GetValue());
        }
    }
    // A plain return would copy the rows, because a member of a local object is not moved
    // implicitly.
    return std::move(a.r);
}

}  // namespace tools
