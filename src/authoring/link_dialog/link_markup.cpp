/*
 * Turns text into link fields, link fields into markup, and link files into addresses.
 * wypelnijOdnosnik sorts a selected text by its markers and fills in a missing scheme;
 * kodOdnosnika builds the element from the finished fields, leaving out the empty ones. Text
 * placed inside a script string passes through literalJS first. The functions keep no state
 * between calls, so they can be used in any order.
 */
#include "authoring/link_dialog/link_markup.h"

#include "authoring/tag_database/line_reader.h"
#include "platform/text/cp1250.h"

#include <QRegularExpression>

namespace authoring {

namespace {

constexpr qint64 LimitSkrotu = 1 << 20;
const QChar Cudzyslow = QLatin1Char('"');

bool maSchemat(const QString &s)
{
    // The pattern demands "://", which a mail address lacks, so "mailto:" is tested separately.
    static const QRegularExpression schemat(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return schemat.match(s).hasMatch() || s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// A host without its scheme gets one, never a second: the marker that comes first decides
// ("www.x.pl/ftp.zip" is a web address, "ftp.www.x.pl" a file server).
QString zeSchematem(const QString &s)
{
    if (s.contains(QLatin1String("ftp://")) || s.contains(QLatin1String("http://")))
        return s;
    const qsizetype ftp = s.indexOf(QLatin1String("ftp."));
    const qsizetype www = s.indexOf(QLatin1String("www."));
    if (ftp >= 0 && (www < 0 || ftp < www))
        return QStringLiteral("ftp://") + s;
    if (www >= 0)
        return QStringLiteral("http://") + s;
    return s;
}

void atrybutOdnosnika(QString &kod, const char *nazwa, const QString &wartosc)
{
    // The leading space lets attributes be appended one after another to an open tag.
    if (!wartosc.isEmpty())
        kod += QLatin1Char(' ') + QLatin1String(nazwa) + QLatin1Char('=') + Cudzyslow + wartosc + Cudzyslow;
}

QString statusJS(const QString &status)
{
    return QStringLiteral(" OnMouseOver=\"self.status='") + literalJS(status) + QStringLiteral("';\"");
}

}  // namespace

WypelnienieOdnosnika wypelnijOdnosnik(const QString &s)
{
    WypelnienieOdnosnika w;
    if (s.startsWith(QLatin1Char('#'))) {
        w.adres = s;
        w.bezCelu = true;
        return w;
    }
    w.tekst = s;
    if (maSchemat(s)) {
        w.adres = s;
        if (s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            w.tekst = s.mid(7);
    } else if (s.contains(QLatin1String("http://")) || s.contains(QLatin1String("ftp://"))
               || s.contains(QLatin1Char('@')) || s.contains(QLatin1String("www."))) {
        if (s.contains(QLatin1Char('@'))) {
            if (s.contains(QLatin1String("mailto:"))) {
                w.adres = s;
                w.tekst = QString(s).remove(QStringLiteral("mailto:"));
            } else {
                w.adres = QStringLiteral("mailto:") + s;
            }
            w.bezCelu = true;
        } else {
            w.adres = zeSchematem(s);
        }
    }
    // Covers the addresses taken over as they stood, whose branch does not set the flag.
    if (w.adres.contains(QLatin1String("mailto"), Qt::CaseInsensitive))
        w.bezCelu = true;
    return w;
}

QString adresOdnosnika(const QString &adres, const QStringList &lista)
{
    if (!adres.startsWith(QLatin1Char('#')) && lista.contains(adres))
        return {};
    return adres;
}

QString literalJS(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar c : tekst) {
        // The text it's becomes it\'s, so the quote does not end the script string.
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            wynik += QLatin1Char('\\');
        wynik += c;
    }
    return wynik;
}

QString kodOdnosnika(const OpisOdnosnika &o, const QString &sufiks)
{
    QString kod;
    if (o.przycisk) {
        kod = QStringLiteral("<form><input type=\"button\"");
        atrybutOdnosnika(kod, "value", o.tekst);
        if (!o.adres.isEmpty())
            kod += QStringLiteral(" onClick=\"parent.location.href='") + literalJS(o.adres) + QStringLiteral("'\"");
        if (!o.status.isEmpty())
            kod += statusJS(o.status);
        // The suffix falls before the input's closing bracket: " /" gives " /></form>".
        return kod + sufiks + QStringLiteral("></form>");
    }
    kod = QStringLiteral("<a");
    atrybutOdnosnika(kod, "name", o.nazwa);
    atrybutOdnosnika(kod, "href", o.adres);
    atrybutOdnosnika(kod, "target", o.cel);
    atrybutOdnosnika(kod, "title", o.tytul);
    if (!o.status.isEmpty())
        kod += statusJS(o.status);
    atrybutOdnosnika(kod, "accesskey", o.skrot);
    atrybutOdnosnika(kod, "style", o.styl);
    atrybutOdnosnika(kod, "class", o.klasa);
    atrybutOdnosnika(kod, "id", o.id);
    kod += QLatin1Char('>');
    // Without a text only the opening tag is returned, and the closing one is left to the caller.
    if (!o.tekst.isEmpty())
        kod += o.tekst + QStringLiteral("</a>");
    return kod;
}

bool adresSkrotu(const QString &plik, QString &adres)
{
    const bool url = plik.endsWith(QLatin1String(".url"), Qt::CaseInsensitive);
    if (!url && !plik.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return false;
    // A file with another extension leaves adres untouched; from here on a false result leaves it
    // empty.
    adres.clear();
    CzytajLinie czytaj(plik, LimitSkrotu);
    QByteArray linia;
    // The extension alone makes a ".url" file a link, while a desktop file must also hold the line
    // Type=Link.
    bool odnosnik = url;
    QString znaleziony;
    bool jest = false;
    while (czytaj(linia)) {
        if (!url && linia.trimmed() == "Type=Link")
            odnosnik = true;
        if (!jest && linia.left(4).toUpper() == "URL=") {
            // The two kinds differ in encoding: ".url" lines are read as code page 1250, desktop
            // lines as UTF-8.
            znaleziony = url ? platform::cp1250::decode(linia.mid(4)) : QString::fromUtf8(linia.mid(4));
            jest = true;
            // A desktop file is read on, because its Type=Link line may come after the address;
            // jest keeps the first address found.
            if (url)
                break;
        }
    }
    if (!odnosnik)
        return false;
    adres = znaleziony;
    return true;
}

}  // namespace authoring
