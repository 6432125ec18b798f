/*
 * Walks back from the caret and counts tags until it meets an element left open. The editor's text
 * is read in blocks of lines; each new block goes in front of the text already held, and only the
 * new part is scanned for tags, with the depth carried over.
 */
#include "authoring/typing/closing_tag.h"

#include "authoring/insertion/tag_case.h"
#include "authoring/typing/element_tables.h"
#include "platform/editor/synedit.h"

#include <algorithm>

namespace authoring {

namespace {

constexpr int kPierwszyBlokLinii = 256;

bool konczyNazweZnacznika(char c) { return static_cast<unsigned char>(c) <= 32 || c == '>'; }

}  // namespace

std::optional<QByteArray> otwartyElement(QByteArrayView tekst, qsizetype od, int &glebokosc, const UstawieniaPisania &u)
{
    for (qsizetype p = std::min(od, tekst.size() - 1); p >= 0; --p) {
        if (tekst[p] != '<')
            continue;
        if (p + 1 < tekst.size() && tekst[p + 1] == '/') {
            ++glebokosc;
            continue;
        }
        QByteArray nazwa;
        for (qsizetype i = p + 1; i < tekst.size() && !konczyNazweZnacznika(tekst[i]); ++i)
            nazwa += NaMalaLitere(tekst[i]);
        if (elementPomijany(nazwa, u))
            continue;
        // In <div><b>x</b> the end tag raises the depth to 1, <b> brings it back to 0, and <div>
        // is the answer.
        if (glebokosc > 0) {
            --glebokosc;
            continue;
        }
        return nazwa;
    }
    return std::nullopt;
}

std::optional<QByteArray> elementDoZamkniecia(const TSynEdit &edytor, const UstawieniaPisania &u)
{
    const int y = edytor.caretY();
    const int c = edytor.caretX();
    QByteArray tekst = edytor.lineCharacters(y);
    // Columns count from 1, so the character before the caret is at c - 2; a caret past the line's
    // end is turned away before the index is used.
    if (c < 2 || c - 1 > tekst.size() || tekst[c - 2] != '<')
        return std::nullopt;
    int glebokosc = 0;
    qsizetype od = c - 3;  // the character before the "<"
    int pierwsza = y;  // first line held in tekst
    for (int blok = kPierwszyBlokLinii;; blok *= 2) {
        if (auto nazwa = otwartyElement(tekst, od, glebokosc, u))
            return nazwa;
        if (pierwsza <= 1 || tekst.size() >= kZasiegZamykania)
            return std::nullopt;
        const int odLinii = std::max(1, pierwsza - blok);
        // The lines before, with a line end before the text already read: a name ends there.
        QByteArray wczesniej = edytor.linesText(odLinii, pierwsza - 1);
        od = wczesniej.size() - 1;
        wczesniej += '\n';
        tekst.prepend(wczesniej);
        pierwsza = odLinii;
    }
}

}  // namespace authoring
