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
    const QByteArray linia = codepages::Konwertuj(kodowanie, Windows1250, edytor.lineText());
    const auto trafienie = znajdzKorekte(linia, kursor.column, pary, stan.OstatniaKorekta, stan.CofnietoKorekte);
    if (!trafienie)
        return false;
    const ParaKorekty &para = pary[trafienie->para];
    const int koniec = kursor.column - 1;  // the column of the blank
    const QByteArray zamiana = codepages::Konwertuj(Windows1250, kodowanie, para.Zamiana);
    edytor.beginUpdate();
    const TSynEdit::SelectionMode tryb = edytor.selectionMode();
    edytor.setSelectionMode(TSynEdit::SelectionMode::Normal);
    edytor.setSelection({kursor.line, trafienie->kolumna}, {kursor.line, koniec});
    edytor.setSelText(zamiana);
    edytor.setCaretXY({kursor.line, trafienie->kolumna + int(zamiana.size()) + 1});
    edytor.setSelectionMode(tryb);
    edytor.endUpdate();
    stan.OstatniaKorekta = para.Wzorzec;
    stan.CofnietoKorekte = false;
    return true;
}

}  // namespace shell
