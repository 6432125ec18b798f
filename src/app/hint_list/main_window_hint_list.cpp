// The main window's hint list: taking an entry, its keys, its place under the caret, and the
// editor keys that steer it while the focus stays in the editor.
#include "app/main_window/tmglowny.h"

#include "shell/timer/timer_controller.h"
#include "authoring/hint_list/hint_insertion.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/hint_list/hint_placement.h"
#include "authoring/inspector/line_characters.h"
#include "authoring/insertion/tag_case.h"
#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"

namespace {

enum : int { KodWprowadzPoleHint = 10143, KodKlawiszEdytora = 10144 };

}  // namespace

void TMGlowny::UkryjPoleHint()
{
    if (!PoleHint)
        return;
    PoleHint->hide();
    czas().StanCzasu.hint.holdBack();
    PoleHint->clear();
}

void TMGlowny::UmiescPoleHint()
{
    TSynEdit *edytor = AktualnyEdytor();
    if (!PoleHint || !edytor)
        return;
    QWidget *widok = edytor->viewport();
    const QPoint p = authoring::polozenieListy(edytor->caretPixelPos(), edytor->lineHeight(), widok->size(),
                                               PoleHint->size());
    PoleHint->move(widok->mapTo(this, p));
    PoleHint->raise();
}

void TMGlowny::WprowadzPoleHint()
{
    platform::OperationCode code(KodOperacji, KodWprowadzPoleHint);
    PodpowiedzWstawiona = false;
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !PoleHint)
        return;
    const QByteArray wpis = PoleHint->wybrany();
    if (wpis.isEmpty())
        return;
    TSynEdit *edytor = dokument->Edytor;
    try {
        if (dokument->TylkoDoOdczytu || edytor->readOnly())
            return;
        const QByteArray linia = edytor->lineText();
        const int p = edytor->caretX();
        const int wiersz = edytor->caretY();
        auto zapisz = [&](const authoring::WynikWpisu &w) {
            if (!w.wstawiono)
                return;
            edytor->setLineText(w.linia);
            edytor->setCaretXY({wiersz, w.kursor});
        };
        if (PoleHint->Hint == QLatin1String("INLINE")) {
            zapisz(authoring::wstawWpisNaZadanie(linia, p, wpis.startsWith('<') ? KodZnacznik(wpis) : wpis));
            UkryjPoleHint();
            UstawFocus();
            AnalizaTAG();
            return;
        }
        if (authoring::znakW(linia, p) == '=')
            return;
        if (PoleHint->Hint == QLatin1String("JS")) {
            zapisz(authoring::wstawCzlonek(linia, p, wpis));
            UkryjPoleHint();
            UstawFocus();
            AnalizaTAG();
            return;
        }
        // Attribute names and keywords take the tag case; anchors, map names and values do not.
        const authoring::WielkoscLiter wielkosc = authoring::wielkoscZnacznikow(Konf_ZNC_Wielkie, XHTMLEnabled);
        const QByteArray e = PoleHint->wybranySlowem() ? authoring::wielkoscSlowa(wpis, wielkosc) : wpis;
        zapisz(authoring::wstawAtrybutWpisu(linia, p, e, int(TekstPodpowiedzi.size())));
        UkryjPoleHint();
        PoleHint->Hint.clear();
        TekstPodpowiedzi.clear();
        UstawFocus();
    } catch (...) {
        UkryjPoleHint();
        UstawFocus();
    }
}

void TMGlowny::PoleHintKeyPress(QObject *, char &key)
{
    if (!PoleHint)
        return;
    if (key == 27) {
        UkryjPoleHint();
        UstawFocus();
    } else if (key == 13 && !PoleHint->wybrany().isEmpty()) {
        WprowadzPoleHint();
        key = 0;
    }
    UstawFocus();
}

void TMGlowny::PoleHintDblClick()
{
    WprowadzPoleHint();
    AnalizaTAG();
    UstawFocus();
}

void TMGlowny::KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift)
{
    platform::OperationCode code(KodOperacji, KodKlawiszEdytora);
    if (!PoleHint || sender != AktualnyEdytor())
        return;
    try {
        // Enter takes the selected entry.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !PoleHint->isHidden()) {
            WprowadzPoleHint();
            AnalizaTAG();
            key = 0;
        }
        // Up, Down and Page Down move in the list; the focus stays in the editor.
        if ((key == Qt::Key_Down || key == Qt::Key_PageDown || key == Qt::Key_Up) && !PoleHint->isHidden()) {
            PoleHint->przesun(key);
            key = 0;
        }
        // These keys only close the list.
        if ((key == Qt::Key_Escape || key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Left
             || key == Qt::Key_Right)
            && !PoleHint->isHidden()) {
            UkryjPoleHint();
            UstawFocus();
            key = 0;
        }
        // Ctrl+Shift+Space: the list on demand.
        if (key == Qt::Key_Space && shift == (Qt::ControlModifier | Qt::ShiftModifier) && PoleHint->isHidden()) {
            ListaNaZadanie();
            key = 0;
        }
    } catch (...) {
    }
}
