// The main window's autocorrection: the list named by the dictionary setting, and the
// correction of each document's editor as keys are released.
#include "app/main_window/tmglowny.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/autocorrect/editor_autocorrect.h"
#include "shell/documents/tedytor.h"
#include "shell/editing/edit_controller.h"

#include <QAction>

void TMGlowny::Wczytaj_SlownikAutoKorekta()
{
    platform::OperationCode code(KodOperacji, 10101);
    AutoKorektaPary = shell::wczytajListeKorekt(QStringLiteral("data\\") + Konf_Slownik + QStringLiteral(".aut"));
}

void TMGlowny::AutoKorekta()
{
    if (TEdytor *dokument = AktualnyDokument())
        AutoKorekta(*dokument);
}

void TMGlowny::AutoKorekta(TEdytor &dokument)
{
    if (!Konf_AutoKorekta || !dokument.Edytor || dokument.Edytor->readOnly())
        return;
    platform::OperationCode code(KodOperacji, 10102);
    try {
        shell::poprawPrzedKursorem(*dokument.Edytor, dokument.Kodowanie, AutoKorektaPary,
                                   {OstatniaKorekta, CofnietoKorekte});
    } catch (...) {
    }
}

void TMGlowny::podlaczAutokorekte(TEdytor &)
{
    // Undo takes the last correction back, as Backspace does (in the key-down handler).
    if (QAction *cofnij = edycja().OpcCofnij)
        connect(cofnij, &QAction::triggered, this, &TMGlowny::korektaCofnieta, Qt::UniqueConnection);
}

void TMGlowny::korektaCofnieta() { CofnietoKorekte = true; }
