/*
 * Splits the caret's line at the margin, at once through zawinLinieKursora or, through
 * zawinPoZmianie, in a call queued on the event loop. A property on the editor marks a waiting
 * call, so several changes in a row share one wrap.
 */
#include "authoring/typing/line_wrap.h"

#include "authoring/typing/hard_wrap.h"
#include "platform/editor/editor_guards.h"
#include "platform/editor/synedit.h"

#include <QPointer>
#include <QVariant>

namespace authoring {

namespace {

constexpr const char *kZawijanieCzeka = "vornikWrapPending";
constexpr int kZapasKolumn = 100;

}  // namespace

bool zawinLinieKursora(TSynEdit &edytor, int margines)
{
    const int y = edytor.caretY();
    if (edytor.lineLength(y) <= margines)
        return false;
    const std::optional<Zawiniecie> z = zawinLinie(edytor.lineText(), margines, edytor.caretX(),
                                                   edytor.byteForm() == TSynEdit::ByteForm::Utf8);
    if (!z)
        return false;
    {
        platform::WstrzymaneRysowanie rysowanie(edytor);
        platform::BlokCofania blok(edytor);
        edytor.lines().setLine(y, z->przed);
        edytor.lines().insert(y + 1, z->po);
        // With "aaa bbb", margin 5 and the caret in column 8, the blank in column 4 is dropped and
        // the caret lands in column 4 of the new line.
        edytor.setCaretXY({z->kursorNaNowej ? y + 1 : y, z->kolumnaKursora});
    }
    return true;
}

void zawinPoZmianie(TSynEdit &edytor, int margines)
{
    if (edytor.property(kZawijanieCzeka).toBool())
        return;
    edytor.setProperty(kZawijanieCzeka, true);
    QPointer<TSynEdit> cel(&edytor);
    QMetaObject::invokeMethod(
        &edytor,
        [cel, margines] {
            if (!cel)
                return;
            // Lowered before the wrap, so later changes can queue a call again even when the wrap
            // throws.
            cel->setProperty(kZawijanieCzeka, false);
            try {
                zawinLinieKursora(*cel, margines);
            } catch (...) {
                // A failed wrap leaves the line as it is.
            }
        },
        Qt::QueuedConnection);
}

void poszerzZakres(TSynEdit &edytor)
{
    const int dlugosc = edytor.lineLength(edytor.caretY());
    // With maxLeftChar at 350, a line of 300 exceeds 250, so the limit becomes 400.
    if (dlugosc > edytor.maxLeftChar() - kZapasKolumn)
        edytor.setMaxLeftChar(dlugosc + kZapasKolumn);
}

}  // namespace authoring
