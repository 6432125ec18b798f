/*
 * Turns a picture's description into an img tag and does the groundwork for it: map names out of a
 * page, a file path out of a typed address, an image out of a file. The functions open no window
 * and can be chained by a dialog: address to path, path to image, description to tag. Failures
 * come back as an empty string, a null image or false, without a message.
 */
#include "authoring/picture_dialog/image_code.h"

#include "authoring/pictures/wbmp_files.h"
#include "authoring/tokenizer/html_items.h"
#include "authoring/tokenizer/html_parser.h"
#include "authoring/tokenizer/html_search.h"
#include "platform/pictures/wbmp.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace authoring {

QString nazwaMapy(const QString &nazwa)
{
    return nazwa.startsWith(QLatin1Char('#')) ? nazwa : QLatin1Char('#') + nazwa;
}

QString kodRysunku(const OpisRysunku &o, const QString &sufiks)
{
    QString out = QStringLiteral("<img");
    const std::pair<const char *, const QString *> pola[] = {
        {"src", &o.src},       {"alt", &o.alt},     {"width", &o.width},   {"height", &o.height},
        {"border", &o.border}, {"align", &o.align}, {"hspace", &o.hspace}, {"vspace", &o.vspace},
        {"style", &o.style},   {"class", &o.klasa}, {"id", &o.id},         {"usemap", &o.usemap}};
    // An empty field leaves no attribute at all. With src "a.gif", width "10" and the suffix " /",
    // the tag holds src="a.gif" width="10" / and nothing else.
    for (const auto &[nazwa, wartosc] : pola)
        if (!wartosc->isEmpty())
            out += QLatin1Char(' ') + QLatin1String(nazwa) + QStringLiteral("=\"") + *wartosc + QLatin1Char('"');
    return out + sufiks + QLatin1Char('>');
}

QStringList mapyDokumentu(const QByteArray &tekst)
{
    // The tokenizer reads no tags in text that does not look like a page; a fragment is read
    // as the body of one.
    THTMLParser parser;
    parser.LoadFromData(IsHTMLText(tekst.constData(), tekst.size()) ? tekst : QByteArrayLiteral("<body>") + tekst);
    parser.Parse();
    QStringList mapy;
    for (const THTMLItem *item : parser.Items()) {
        if (item->kind() != THTMLItem::Kind::Tag)
            continue;
        const auto *tag = static_cast<const THTMLTag *>(item);
        // Params() can be null, so it is tested here before the loop below dereferences it.
        if (tag->GetName().toLower() != "map" || !tag->Params())
            continue;
        for (const THTMLParam &p : *tag->Params())
            if (p.GetName().toLower() == "name")
                mapy << nazwaMapy(platform::cp1250::decode(p.GetValue()));
    }
    return mapy;
}

QString plikAdresu(const QString &adres, const QString &katalogDokumentu)
{
    if (QFileInfo(adres).isAbsolute())
        return adres;
    if (katalogDokumentu.isEmpty())
        return {};
    // The path is joined, not cleaned: "../a.gif" in "C:/www/doc" gives "C:/www/doc/../a.gif".
    return QDir(katalogDokumentu).filePath(adres);
}

bool nazwaRysunku(const QString &plik)
{
    const QString nazwa = plik.toLower();
    for (const char *koncowka : {".gif", ".jpeg", ".jpg", ".png", ".bmp", ".wbmp"})
        if (nazwa.contains(QLatin1String(koncowka)))
            return true;
    return false;
}

QImage wczytajRysunek(const QString &plik)
{
    if (QFileInfo(plik).suffix().toLower() == QLatin1String("wbmp"))
        return platform::LoadWBMPFile(plik);
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dane = f.readAll();
    QImage obraz;
    // TGA data has no signature at its start to recognise it by, so the format is named; for other
    // endings Qt finds the format from the content.
    obraz.loadFromData(dane, QFileInfo(plik).suffix().toLower() == QLatin1String("tga") ? "TGA" : nullptr);
    return obraz;
}

bool wczytajWbmp(const QString &plik, QImage &obraz)
{
    // The name is fixed, so each call overwrites what an earlier one may have left there.
    const QString bitmapa = platform::writePath(QStringLiteral("Temp\\Vornik.BMP"));
    if (!WBMPToBMP(plik, bitmapa))
        return false;
    // The pixels are in memory after this, so the file can go. The result is true even for a null
    // image, which lets the caller tell "no WBMP" from "not readable".
    obraz = QImage(bitmapa, "BMP");
    QFile::remove(bitmapa);
    return true;
}

}  // namespace authoring
