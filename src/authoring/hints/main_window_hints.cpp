// The main window's hint step after the tag step, and the automatic hints it starts.
#include "shell/main_window/tmglowny.h"

#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/hints/hint_context.h"
#include "platform/editor/synedit.h"

void TMGlowny::KrokPodpowiedzi(TSynEdit *edytor)
{
    // A selection, like a missing list or editor, leaves the hints as they stand.
    if (!PoleHint || !edytor || edytor->selAvail())
        return;
    try {
        const authoring::KontekstPodpowiedzi k = authoring::kontekstPodpowiedzi(edytor->lineText(), edytor->caretX());
        if (k.pusty) {
            UkryjPodpowiedzi();
            PoleHint->hide();
            PoleHint->clear();
        } else {
            if (k.automatyczne()) {
                AutoPodpowiedzi(k.slowo, k.nawias);
            } else if (!k.zamkniety) {
                // The list is emptied here, so the search below finds no row and the remembered
                // text is cleared as well.
                UkryjPodpowiedzi();
                PoleHint->hide();
                PoleHint->clear();
            }
            // The segment is compared as an upper-case prefix and the first matching row wins. An
            // empty segment matches row 0 if the list has any rows.
            const QByteArray szukany = k.segment.toUpper();
            int znaleziony = -1;
            for (int i = 0; i < PoleHint->count(); ++i)
                if (PoleHint->wpis(i).toUpper().startsWith(szukany)) {
                    znaleziony = i;
                    break;
                }
            if (znaleziony >= 0) {
                PoleHint->setCurrentRow(znaleziony);
                TekstPodpowiedzi = k.segment;
            } else {
                TekstPodpowiedzi.clear();
                UstawFocus();
            }
        }
        // Placing comes last, once the list's contents and selection are settled, and it also runs
        // when there is no text before the caret.
        UmiescPoleHint();
    } catch (...) {
    }
}

void TMGlowny::UkryjPodpowiedzi()
{
}

void TMGlowny::AutoPodpowiedzi(const QByteArray &word, bool bracket)
{
    Q_UNUSED(word);
    Q_UNUSED(bracket);
}
