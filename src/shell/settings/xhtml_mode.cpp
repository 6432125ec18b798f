// XHTML mode: the setting "XHTMLEnabled", the suffix of empty elements and the status text.
#include "shell/settings/settings_controller.h"

#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/file_types/file_type_names.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_host.h"
#include "shell/settings/settings_record.h"

#include <QAction>

namespace shell {

// Flips the setting in the record first, because the check mark, the suffix and the status text
// below are all derived from the new value. Nothing is written to the registry here.
void SettingsController::GMN97Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodGMN97Click);
    Ustawienia &u = m_okno.ustawienia();
    u.XHTMLEnabled = !u.XHTMLEnabled;
    if (GMN97)
        GMN97->setChecked(u.XHTMLEnabled);
    m_host->sufiksXHTML() = u.XHTMLEnabled ? QStringLiteral(" /") : QString();
    // With no current document the panel keeps its text, as there is no file type to name.
    if (const TEdytor *document = m_okno.aktualnyDokument())
        m_okno.pasekStatusu()->setPanelText(2, NazwaTypuPliku(document->TypPliku, u.XHTMLEnabled));
}

}  // namespace shell
