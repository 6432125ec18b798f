// The document's style block: where its contents lie, and the text that replaces them (or
// that goes in as a new block) when the style editor writes its rules back.
#pragma once

#include <QByteArray>

namespace authoring {

struct BlokStylu {
    bool istnieje = false;  // the document has a style block
    // The contents' range (the place of a new block when there is none: before the first
    // "</head", else the start of the text).
    qsizetype od = 0;
    qsizetype doo = 0;
    QByteArray tresc;  // the contents within their "<!--" "-->" wrapper, if any
    bool oslona = false;  // the contents stand in that wrapper
};

// The first style block: its contents run from the first ">" after "<style" to the
// "</style>" after it (found without regard to case).
BlokStylu znajdzBlokStylu(const QByteArray &tekst);

struct ZapisBloku {
    QByteArray wciecie;  // the indent prefix
    bool komentarz = false;  // Konf_CSS_Komentarz: the rules go inside "<!--" "-->"
    QByteArray otwarcie;  // the start and end tags of a new block, in tag case
    QByteArray zamkniecie;
};

// What replaces the range blok.od to blok.doo: the rules of arkusz (the pane's text) in the
// wrapper (when the setting asks for it or the block had it), and for a new block its tags.
QByteArray tekstBloku(const BlokStylu &blok, const QByteArray &arkusz, const ZapisBloku &zapis);

}  // namespace authoring
