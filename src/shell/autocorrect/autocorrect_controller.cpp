/*
 * Loads the correction list named by the settings and applies it to a document's editor. The last
 * corrected text and the taken-back flag live here; the correction routine updates both through
 * references, and the undo command sets the flag.
 */
#include "shell/autocorrect/autocorrect_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/autocorrect/autocorrect_host.h"
#include "shell/autocorrect/editor_autocorrect.h"
#include "shell/documents/tedytor.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"

#include <QAction>

namespace shell {

AutocorrectController::AutocorrectController(OknoGlowne &okno, std::unique_ptr<AutocorrectHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

AutocorrectController::~AutocorrectController() = default;

void AutocorrectController::Wczytaj_SlownikAutoKorekta()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodWczytaj_SlownikAutoKorekta);
    AutoKorektaPary = wczytajListeKorekt(QStringLiteral("data\\") + m_okno.ustawienia().Konf_Slownik
                                         + QStringLiteral(".aut"));
}

void AutocorrectController::AutoKorekta()
{
    if (TEdytor *dokument = m_okno.aktualnyDokument())
        AutoKorekta(*dokument);
}

void AutocorrectController::AutoKorekta(TEdytor &dokument)
{
    // Nothing is corrected when the setting is off, the document has no editor or the editor is
    // read-only.
    if (!m_okno.ustawienia().Konf_AutoKorekta || !dokument.Edytor || dokument.Edytor->readOnly())
        return;
    platform::OperationCode code(m_okno.kodOperacji(), KodAutoKorekta);
    try {
        poprawPrzedKursorem(*dokument.Edytor, dokument.Kodowanie, AutoKorektaPary, {OstatniaKorekta, CofnietoKorekte});
    } catch (...) {
        // The exception is logged and ends here, so a failed correction does not reach the caller.
        platform::logIgnoredException();
    }
}

void AutocorrectController::podlaczAutokorekte(TEdytor &)
{
    // This runs for each document but there is one undo action; the unique connection keeps a
    // single call per trigger. It works with a member function pointer, not with a lambda.
    if (QAction *cofnij = m_host->pozycjaCofnij())
        connect(cofnij, &QAction::triggered, this, &AutocorrectController::korektaCofnieta, Qt::UniqueConnection);
}

// The flag holds until the next correction resets it; until then the matcher refuses the pair
// stored in OstatniaKorekta.
void AutocorrectController::korektaCofnieta() { CofnietoKorekte = true; }

}  // namespace shell
