/*
 * Finds the style block in a document's bytes and composes the text that goes back into the same
 * range. The offsets from znajdzBlokStylu hold only while the document stays unchanged.
 */
#include "authoring/style_editor/style_block.h"

namespace authoring {

BlokStylu znajdzBlokStylu(const QByteArray &tekst)
{
    BlokStylu blok;
    const QByteArray male = tekst.toLower();
    const qsizetype start = male.indexOf("<style");
    // A failed search passes -1 along, so a block without its end tag counts as no block.
    const qsizetype koniecZnacznika = start < 0 ? -1 : male.indexOf('>', start);
    const qsizetype zamkniecie = koniecZnacznika < 0 ? -1 : male.indexOf("</style>", koniecZnacznika);
    if (zamkniecie < 0) {
        const qsizetype glowa = male.indexOf("</head");
        blok.od = blok.doo = glowa < 0 ? 0 : glowa;
        return blok;
    }
    blok.istnieje = true;
    blok.od = koniecZnacznika + 1;
    blok.doo = zamkniecie;
    blok.tresc = tekst.mid(blok.od, blok.doo - blok.od);
    const QByteArray obciete = blok.tresc.trimmed();
    // The markers have 4 and 3 characters; at least 7 ensures they do not overlap.
    if (obciete.startsWith("<!--") && obciete.endsWith("-->") && obciete.size() >= 7) {
        blok.oslona = true;
        blok.tresc = obciete.mid(4, obciete.size() - 7);
    }
    return blok;
}

QByteArray tekstBloku(const BlokStylu &blok, const QByteArray &arkusz, const ZapisBloku &zapis)
{
    const QByteArray &p = zapis.wciecie;
    const bool oslona = zapis.komentarz || blok.oslona;
    QByteArray h = "\r\n";
    QByteArray e;
    if (oslona) {
        h += p + "<!--\r\n";
        e = p + "-->\r\n";
    }
    // A new block has its start tag put before the line break that h already holds.
    if (!blok.istnieje) {
        h = p + zapis.otwarcie + h;
        e += p + zapis.zamkniecie;
    }
    return h + arkusz + e + "\r\n";
}

}  // namespace authoring
