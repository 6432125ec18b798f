/*
 * Receives the key presses and changes of the documents' editors and passes them on in a fixed
 * order: line marks are dropped, counters and the host are told, and the editing aids come last.
 * The document arrives with each call, so the controller itself holds only the main window and the
 * host. Exceptions stop at both editor handlers and do not reach the editor.
 */
#include "authoring/typing/typing_controller.h"

#include "authoring/typing/line_wrap.h"
#include "authoring/typing/typing_aids.h"
#include "authoring/typing/typing_host.h"
#include "authoring/typing/typing_settings.h"
#include "platform/editor/synedit.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"

#include <utility>

namespace authoring {

TypingController::TypingController(shell::OknoGlowne &okno, std::unique_ptr<TypingHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

TypingController::~TypingController() = default;

void TypingController::SynEditKeyPress(TEdytor &dokument, char &key)
{
    try {
        if (key == ' ' || key == '.' || key == '=') {
            m_host->zamknijListePodpowiedzi();
            m_host->analizaTAG();
        }
        if (dokument.ZaznaczonaLinia > 0 && dokument.Edytor) {
            // The field is already -1 when the line is invalidated, so a repaint finds no marked
            // line, and later keys skip this step until a line is marked again.
            const int linia = std::exchange(dokument.ZaznaczonaLinia, -1);
            dokument.Edytor->invalidateLine(linia);
        }
        ++dokument.IloscZnakow;
        m_host->pokazIloscZnakow(dokument.IloscZnakow);
        m_host->klawiszWcisniety();
        m_host->analizaLinii(dokument, key);
        // The host's line analysis ran first and takes the key by reference, so the aids see what
        // it left there. The settings are read afresh for each key, so a changed option applies
        // from the next one.
        pomocePisania(dokument, key, UstawieniaPisania::z(m_okno.ustawienia()));
    } catch (...) {
        // What was inserted stays, and the key keeps the value it had.
    }
}

void TypingController::SynEditChange(TEdytor &dokument)
{
    try {
        TSynEdit *edytor = dokument.Edytor;
        if (dokument.AktywnaLinia > 0 && edytor) {
            const int linia = std::exchange(dokument.AktywnaLinia, -1);
            edytor->invalidateLine(linia);
        }
        if (!dokument.Modyfikowany)
            shell::oznaczZmieniony(dokument);
        m_host->tekstZmieniony();
        // A document without an editor is still marked modified and reported to the host; only the
        // wrap and the range need the editor.
        if (!edytor)
            return;
        // The wrap is an edit of its own: it waits until this notification is over.
        const shell::Ustawienia &u = m_okno.ustawienia();
        if (u.KonfZawijacW)
            zawinPoZmianie(*edytor, u.KonfPMargSize);
        poszerzZakres(*edytor);
    } catch (...) {
        // The change stays tracked as far as it came.
    }
}

void TypingController::ZerujDynamiczneUstawienia() { m_host->zerujPodglady(); }

}  // namespace authoring
