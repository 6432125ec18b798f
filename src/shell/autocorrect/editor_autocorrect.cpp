/*
 * Looks for a correction before the caret and replaces the matched text in the editor. The line is
 * converted to Windows-1250 for the search, because the pairs are stored so, and the replacement
 * is converted back to the document's form.
 */
#include "shell/autocorrect/editor_autocorrect.h"

#include "platform/editor/synedit.h"
#include "shell/autocorrect/autocorrect_match.h"
#include "shell/code_pages/code_page_conversion.h"

namespace shell {

namespace {

constexpr int Windows1250 = 2;

}  // namespace

bool poprawPrzedKursorem(TSynEdit &edytor, int kodowanie, const QList<ParaKorekty> &pary, StanKorekty stan)
{
    if (pary.isEmpty())
        return false;
    const BufferCoord kursor = edytor.caretXY();
    // UTF-8 text is read one byte a character, which keeps the columns.
    const bool utf8 = edytor.byteForm() == TSynEdit::ByteForm::Utf8;
    const QByteArray linia = utf8 ? edytor.toWindows1250(edytor.lineText())
                                  : codepages::Konwertuj(kodowanie, Windows1250, edytor.lineText());
    const auto trafienie = znajdzKorekte(linia, kursor.column, pary, stan.OstatniaKorekta, stan.CofnietoKorekte);
    if (!trafienie)
        return false;
    const ParaKorekty &para = pary[trafienie->para];
    const int koniec = kursor.column - 1;  // the column of the blank
    const QByteArray zamiana = utf8 ? edytor.fromWindows1250(para.Zamiana)
                                    : codepages::Konwertuj(Windows1250, kodowanie, para.Zamiana);
    edytor.beginUpdate();
    const TSynEdit::SelectionMode tryb = edytor.selectionMode();
    // The selection below must be a plain run of text, so the user's mode is set aside and
    // restored after the edit.
    edytor.setSelectionMode(TSynEdit::SelectionMode::Normal);
    // The end column is exclusive, so the blank stays: for "teh " at column 1 with the caret at 5,
    // columns 1 to 3 are replaced.
    edytor.setSelection({kursor.line, trafienie->kolumna}, {kursor.line, koniec});
    edytor.setSelText(zamiana);
    // Counts the Windows-1250 bytes, one a column, not the converted text, which may be longer in
    // UTF-8. Replacing "teh" by "the" gives 1 + 3 + 1 = 5.
    edytor.setCaretXY({kursor.line, trafienie->kolumna + int(para.Zamiana.size()) + 1});
    edytor.setSelectionMode(tryb);
    edytor.endUpdate();
    // Stored with its blank, the form znajdzKorekte compares; the write reaches the caller through
    // the reference.
    stan.OstatniaKorekta = para.Wzorzec;
    stan.CofnietoKorekte = false;
    return true;
}

}  // namespace shell
