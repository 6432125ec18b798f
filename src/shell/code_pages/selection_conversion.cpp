/*
 * Runs one submenu conversion over an editor's selection and writes the result back inside a
 * single undo block. The conversion itself is codepages::KonwertujWyraz, called with a list of
 * lines for a rectangular selection and with one byte array otherwise.
 */
#include "shell/code_pages/selection_conversion.h"

#include "platform/editor/synedit.h"
#include "shell/code_pages/word_conversion.h"

#include <algorithm>

namespace shell {

void KonwertujZaznaczenie(TSynEdit &edytor, int tag, const codepages::Dokument &dokument)
{
    const BufferCoord kursor = edytor.caretXY();
    edytor.beginUndoBlock();
    if (!edytor.selAvail())
        edytor.selectAll();
    if (edytor.SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE)) {
        // Both corners are read before setSelText replaces the block, because the selection is
        // rebuilt from them afterwards.
        const BufferCoord poczatek = edytor.selStart();
        const BufferCoord koniec = edytor.selEnd();
        const QList<QByteArray> linie = codepages::KonwertujWyraz(tag, TSynEditLines::split(edytor.selText()),
                                                                  dokument);
        edytor.setSelText(linie.join("\r\n"));
        // The new width is that of the longest converted line in characters, not bytes: Tag 16
        // turns "<" into "&lt;", so a column can grow from 1 to 4.
        qsizetype szerokosc = 0;
        for (const QByteArray &linia : linie)
            szerokosc = std::max(szerokosc, edytor.textOf(linia).toUcs4().size());
        if (edytor.selectionMode() == TSynEdit::SelectionMode::Column)
            edytor.setSelection(poczatek, {koniec.line, poczatek.column + int(szerokosc)});
    } else {
        edytor.setSelText(codepages::KonwertujWyraz(tag, edytor.selText(), dokument));
        edytor.setCaretXY(kursor);
    }
    edytor.endUndoBlock();
}

}  // namespace shell
