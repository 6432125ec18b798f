// XHTML mode: the setting "XHTMLEnabled", the suffix of empty elements and the status text.
#include "app/main_window/tmglowny.h"

#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/file_types/file_type_names.h"

#include <QAction>

void TMGlowny::GMN97Click()
{
    platform::OperationCode code(KodOperacji, 10149);
    XHTMLEnabled = !XHTMLEnabled;
    if (GMN97)
        GMN97->setChecked(XHTMLEnabled);
    SufiksXHTML = XHTMLEnabled ? QStringLiteral(" /") : QString();
    if (const TEdytor *document = AktualnyDokument())
        Status->setPanelText(2, shell::NazwaTypuPliku(document->TypPliku, XHTMLEnabled));
}
