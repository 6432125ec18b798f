// The bracket at the caret and its partner drawn bold over the text: red after the editor's
// own painting, in the token's colour before it.
#pragma once

#include "platform/editor/synedit.h"

#include <optional>

class QPainter;

namespace authoring {

struct ParaNawiasow {
    BufferCoord nawias;  // the bracket at the caret, or right before it
    std::optional<BufferCoord> para;  // its partner, when there is one
    friend bool operator==(const ParaNawiasow &, const ParaNawiasow &) = default;
};

// None when neither character is a bracket or the caret stands beyond the line's end.
std::optional<ParaNawiasow> nawiasyPrzyKursorze(const TSynEdit &edytor);

// Where a character is drawn: its top left, one pixel up.
QPoint PozycjaWidoku(const TSynEdit &edytor, const BufferCoord &pos);

void rysujNawiasy(TSynEdit &edytor, QPainter &painter, TSynEdit::TransientType typ, const ParaNawiasow &para);

// The pair of an editor, found when the caret or the text changes (not on every paint: the
// caret's blinking repaints too), with the lines of the old and the new pair repainted.
class NawiasyEdytora : public QObject {
    Q_OBJECT
public:
    static NawiasyEdytora &dla(TSynEdit &edytor);  // made as the editor's child when missing
    void odswiez(bool wlaczone);
    void rysuj(QPainter &painter, TSynEdit::TransientType typ);
    const std::optional<ParaNawiasow> &para() const { return m_para; }

private:
    explicit NawiasyEdytora(TSynEdit &edytor);
    void odrysujLinie();
    TSynEdit &m_edytor;
    std::optional<ParaNawiasow> m_para;
};

}  // namespace authoring
