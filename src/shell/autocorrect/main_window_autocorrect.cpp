// The main window's autocorrection: the list named by the dictionary setting, and the
// correction of each document's editor as keys are released.
#include "shell/main_window/tmglowny.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/autocorrect/editor_autocorrect.h"
#include "shell/documents/tedytor.h"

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

void TMGlowny::podlaczAutokorekte(TEdytor &dokument)
{
    TSynEdit *edytor = dokument.Edytor;
    // Backspace, and undo by key, take the last correction back: it is not made again at once.
    connect(edytor, &TSynEdit::keyDown, this, [this](int &key, Qt::KeyboardModifiers mods) {
        if (key == Qt::Key_Backspace || (key == Qt::Key_Z && (mods & Qt::ControlModifier)))
            CofnietoKorekte = true;
    });
    connect(edytor, &TSynEdit::keyUp, this, [this, &dokument](int &, Qt::KeyboardModifiers) { AutoKorekta(dokument); });
    if (OpcCofnij)
        connect(OpcCofnij, &QAction::triggered, this, &TMGlowny::korektaCofnieta, Qt::UniqueConnection);
}

void TMGlowny::korektaCofnieta() { CofnietoKorekte = true; }
