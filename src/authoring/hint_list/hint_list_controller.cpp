/*
 * Runs the floating hint list for the current editor. Keys arrive either from the editor through
 * KlawiszeListyPodpowiedzi or from the list itself through PoleHintKeyPress and PoleHintDblClick;
 * both ways of taking an entry end in WprowadzPoleHint. That method picks the insertion function
 * by the list's `Hint`, writes the line and caret back, closes the list and returns the focus.
 * zbuduj has to run first, since the other methods do nothing useful while `PoleHint` is null.
 * `TekstPodpowiedzi` carries the typed prefix from whoever filled the list to the insertion of an
 * attribute.
 */
#include "authoring/hint_list/hint_list_controller.h"

#include "authoring/hint_list/hint_insertion.h"
#include "authoring/hint_list/hint_list_host.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/hint_list/hint_placement.h"
#include "authoring/insertion/tag_case.h"
#include "authoring/inspector/line_characters.h"
#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/hint_popup_counter.h"

namespace authoring {

HintListController::HintListController(shell::OknoGlowne &okno, std::unique_ptr<HintListHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

HintListController::~HintListController() = default;

void HintListController::zbuduj()
{
    // A second call keeps the existing list, so its signals are not connected twice.
    if (PoleHint)
        return;
    PoleHint = shell::Formularz(m_okno.okno()).nowy<TPoleHint>("PoleHint");
    connect(PoleHint, &TPoleHint::klawisz, this, [this](char &key) { PoleHintKeyPress(PoleHint, key); });
    connect(PoleHint, &QListWidget::itemDoubleClicked, this, &HintListController::PoleHintDblClick);
}

TSynEdit *HintListController::aktualnyEdytor() const
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    return dokument ? dokument->Edytor : nullptr;
}

void HintListController::UkryjPoleHint()
{
    if (!PoleHint)
        return;
    PoleHint->hide();
    m_host->licznikPodpowiedzi().holdBack();
    // Emptying the list also loses the selection, so callers must read the chosen entry before
    // they close it.
    PoleHint->clear();
}

void HintListController::UmiescPoleHint()
{
    TSynEdit *edytor = aktualnyEdytor();
    if (!PoleHint || !edytor)
        return;
    QWidget *widok = edytor->viewport();
    const QPoint p = polozenieListy(edytor->caretPixelPos(), edytor->lineHeight(), widok->size(), PoleHint->size());
    // The place is worked out in the viewport's coordinates, while move() takes those of the
    // window the list floats over.
    PoleHint->move(widok->mapTo(m_okno.okno(), p));
    PoleHint->raise();
}

void HintListController::WprowadzPoleHint()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodWprowadzPoleHint);
    // Cleared before the checks below, so the flag is off even when no entry is selected or the
    // document is read-only.
    PodpowiedzWstawiona = false;
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !PoleHint)
        return;
    const QByteArray wybrany = PoleHint->wybrany();
    if (wybrany.isEmpty())
        return;
    TSynEdit *edytor = dokument->Edytor;
    try {
        // A read-only document leaves the list open and the line untouched.
        if (dokument->TylkoDoOdczytu || edytor->readOnly())
            return;
        // The line's bytes, the caret's column as a byte's; entries are Windows-1250 text.
        const QByteArray linia = edytor->lineText();
        // byteIndexOf counts from 0 and the insertion functions from 1, hence the + 1 here and the
        // - 1 when the caret is written back.
        const int p = edytor->byteIndexOf(edytor->caretXY()) + 1;
        const int wiersz = edytor->caretY();
        auto zapisz = [&](const WynikWpisu &w) {
            if (!w.wstawiono)
                return;
            // The new caret column refers to the changed line, so the text must be set before the
            // column is converted.
            edytor->setLineText(w.linia);
            edytor->setCaretXY({wiersz, edytor->columnOfByte(wiersz, w.kursor - 1)});
        };
        const QByteArray wpis = edytor->typedText(wybrany);
        if (PoleHint->Hint == QLatin1String("INLINE")) {
            // A tag entry goes through kodZnacznik as it stands in the list and is converted to
            // the editor's text afterwards; other entries are inserted as already converted.
            zapisz(wstawWpisNaZadanie(linia, p,
                                      wpis.startsWith('<') ? edytor->typedText(m_host->kodZnacznik(wybrany)) : wpis));
            UkryjPoleHint();
            m_okno.ustawFocus();
            m_host->analizaTAG();
            return;
        }
        // With the caret on "=" a member or attribute entry is not inserted, and the list stays
        // open.
        if (znakW(linia, p) == '=')
            return;
        if (PoleHint->Hint == QLatin1String("JS")) {
            zapisz(wstawCzlonek(linia, p, wpis));
            UkryjPoleHint();
            m_okno.ustawFocus();
            m_host->analizaTAG();
            return;
        }
        // Attribute names and keywords take the tag case; anchors, map names and values do not.
        const shell::Ustawienia &u = m_okno.ustawienia();
        const WielkoscLiter wielkosc = wielkoscZnacznikow(u.Konf_ZNC_Wielkie, u.XHTMLEnabled);
        // The selected item is asked for its flag here because UkryjPoleHint empties the list a
        // few lines below.
        const QByteArray e = PoleHint->wybranySlowem() ? wielkoscSlowa(wpis, wielkosc) : wpis;
        // The length of the typed prefix tells how many bytes before the caret to replace, so
        // `TekstPodpowiedzi` is cleared after this call and not before.
        zapisz(wstawAtrybutWpisu(linia, p, e, int(TekstPodpowiedzi.size())));
        UkryjPoleHint();
        PoleHint->Hint.clear();
        TekstPodpowiedzi.clear();
        m_okno.ustawFocus();
    } catch (...) {
        // A failure closes the list and gives the focus back instead of leaving the exception to
        // the event loop.
        platform::logIgnoredException();
        UkryjPoleHint();
        m_okno.ustawFocus();
    }
}

// Setting the key to 0 tells TPoleHint::keyPressEvent that it is dealt with. Escape keeps its
// value and so still reaches the base class; any key ends with the focus back in the editor.
void HintListController::PoleHintKeyPress(QObject *, char &key)
{
    if (!PoleHint)
        return;
    if (key == 27) {
        UkryjPoleHint();
        m_okno.ustawFocus();
    } else if (key == 13 && !PoleHint->wybrany().isEmpty()) {
        WprowadzPoleHint();
        key = 0;
    }
    m_okno.ustawFocus();
}

void HintListController::PoleHintDblClick()
{
    WprowadzPoleHint();
    // WprowadzPoleHint runs the analysis itself for "INLINE" and "JS" entries but not for
    // attributes, which depend on this call.
    m_host->analizaTAG();
    m_okno.ustawFocus();
}

// The steps run one after another on the same key. Each one that handles it sets it to 0, which
// matches none of the later tests.
void HintListController::KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodKlawiszeListyPodpowiedzi);
    if (!PoleHint || sender != aktualnyEdytor())
        return;
    try {
        // Enter takes the selected entry.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !PoleHint->isHidden()) {
            // Enter is swallowed whenever the list is visible, even with nothing selected; in that
            // case nothing is inserted and the list stays open.
            WprowadzPoleHint();
            m_host->analizaTAG();
            key = 0;
        }
        // Up, Down and Page Down move in the list; the focus stays in the editor.
        if ((key == Qt::Key_Down || key == Qt::Key_PageDown || key == Qt::Key_Up) && !PoleHint->isHidden()) {
            PoleHint->przesun(key);
            key = 0;
        }
        // Once the user has moved into the list, a letter or digit picks the next entry that
        // starts with it, as typing in the list does; before that it goes into the document.
        const bool litera = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
        if (litera && !(shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !PoleHint->isHidden()
            && !PoleHint->wybrany().isEmpty()) {
            // Qt's codes for letter keys are the capitals, so the search text is lower-cased.
            PoleHint->keyboardSearch(QString(QChar(key)).toLower());
            PoleHint->scrollToItem(PoleHint->currentItem());
            key = 0;
        }
        // These keys only close the list.
        if ((key == Qt::Key_Escape || key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Left
             || key == Qt::Key_Right)
            && !PoleHint->isHidden()) {
            UkryjPoleHint();
            m_okno.ustawFocus();
            key = 0;
        }
        // Ctrl+Shift+Space: the list on demand.
        if (key == Qt::Key_Space && shift == (Qt::ControlModifier | Qt::ShiftModifier) && PoleHint->isHidden()) {
            m_host->listaNaZadanie();
            key = 0;
        }
    } catch (...) {
        // The key keeps the value it had when the exception came, so an unhandled key still goes
        // on to the editor.
        platform::logIgnoredException();
    }
}

}  // namespace authoring
