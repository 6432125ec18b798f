/*
 * Finds the bracket next to the caret with its partner, and paints both bold over the editor's
 * text. NawiasyEdytora keeps the pair found last, one object per editor: odswiez searches again
 * and invalidates the affected lines, while rysuj only draws from the stored pair. Painting
 * therefore shows the state of the last odswiez call, which has to follow a caret or text change
 * for the highlight to keep up.
 */
#include "authoring/line_analysis/bracket_highlight.h"

#include <QPainter>

namespace authoring {

namespace {

// How far the partner is looked for, either side: an unmatched bracket in a large page costs
// no more than this.
constexpr long kZasieg = 256 * 1024;

bool nawias(char c) { return c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}'; }

void rysujZnak(TSynEdit &edytor, QPainter &painter, TSynEdit::TransientType typ, const BufferCoord &pos)
{
    // The character is taken from the token covering the position, so w is its offset in that
    // token. A position outside the token's text draws nothing.
    const TSynEdit::Token token = edytor.tokenAt(pos);
    const qsizetype w = pos.column - token.start.column;
    if (w < 0 || w >= token.text.size())
        return;
    QFont czcionka = token.font.family().isEmpty() ? edytor.editorFont() : token.font;
    czcionka.setBold(true);
    QColor kolor = Qt::red;
    if (typ == TSynEdit::TransientType::Before)
        kolor = token.foreground.isValid() ? token.foreground : edytor.palette().color(QPalette::Text);
    painter.setFont(czcionka);
    painter.setPen(kolor);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QPoint p = PozycjaWidoku(edytor, pos);
    // drawText expects the baseline, so the font's ascent is added to the top edge.
    painter.drawText(p.x(), p.y() + QFontMetrics(czcionka).ascent(), QString(QLatin1Char(token.text[w])));
}

}  // namespace

std::optional<ParaNawiasow> nawiasyPrzyKursorze(const TSynEdit &edytor)
{
    const BufferCoord kursor = edytor.caretXY();
    const int dlugosc = edytor.lineLength(kursor.line);
    if (kursor.column > dlugosc + 1)
        return std::nullopt;
    const QByteArray linia = edytor.lineCharacters(kursor.line);
    BufferCoord pos = kursor;
    // The bracket at the caret wins over the one before it: in "()" with the caret at column 2 the
    // ")" is chosen. At column size + 1 only the character before is tested.
    if (pos.column > linia.size() || !nawias(linia[pos.column - 1])) {
        pos.column -= 1;
        if (pos.column < 1 || pos.column > linia.size() || !nawias(linia[pos.column - 1]))
            return std::nullopt;
    }
    return ParaNawiasow{pos, edytor.matchingBracket(pos, kZasieg)};
}

QPoint PozycjaWidoku(const TSynEdit &edytor, const BufferCoord &pos) { return edytor.pixelPosOf(pos) - QPoint(0, 1); }

void rysujNawiasy(TSynEdit &edytor, QPainter &painter, TSynEdit::TransientType typ, const ParaNawiasow &para)
{
    const QBrush pedzel = painter.brush();
    rysujZnak(edytor, painter, typ, para.nawias);
    if (para.para)
        rysujZnak(edytor, painter, typ, *para.para);
    painter.setBrush(pedzel);
}

NawiasyEdytora::NawiasyEdytora(TSynEdit &edytor) : QObject(&edytor), m_edytor(edytor) {}

NawiasyEdytora &NawiasyEdytora::dla(TSynEdit &edytor)
{
    if (auto *n = edytor.findChild<NawiasyEdytora *>(QString(), Qt::FindDirectChildrenOnly))
        return *n;
    // The constructor passes the editor as parent, so the editor deletes this object and later
    // calls find it again.
    return *new NawiasyEdytora(edytor);
}

void NawiasyEdytora::odrysujLinie()
{
    if (!m_para)
        return;
    m_edytor.invalidateLine(m_para->nawias.line);
    if (m_para->para)
        m_edytor.invalidateLine(m_para->para->line);
}

void NawiasyEdytora::odswiez(bool wlaczone)
{
    std::optional<ParaNawiasow> nowa = wlaczone ? nawiasyPrzyKursorze(m_edytor) : std::nullopt;
    if (nowa == m_para)
        return;
    // Lines are invalidated both before and after the swap, because the old highlight has to be
    // erased as well as the new one drawn.
    odrysujLinie();
    m_para = std::move(nowa);
    odrysujLinie();
}

void NawiasyEdytora::rysuj(QPainter &painter, TSynEdit::TransientType typ)
{
    if (m_para)
        rysujNawiasy(m_edytor, painter, typ, *m_para);
}

}  // namespace authoring
