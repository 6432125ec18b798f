// The main window's typing handlers: what a typed character and a text change do to the
// document whose editor sent them.
#include "app/main_window/tmglowny.h"

#include "shell/timer/timer_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/typing/line_wrap.h"
#include "authoring/typing/typing_aids.h"
#include "authoring/typing/typing_settings.h"
#include "platform/editor/synedit.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"

#include <QLineEdit>

void TMGlowny::SynEditKeyPress(TEdytor &dokument, char &key)
{
    try {
        if (key == ' ' || key == '.' || key == '=') {
            if (PoleHint) {
                PoleHint->hide();
                PoleHint->clear();
            }
            AnalizaTAG();
        }
        if (dokument.ZaznaczonaLinia > 0 && dokument.Edytor) {
            const int linia = std::exchange(dokument.ZaznaczonaLinia, -1);
            dokument.Edytor->invalidateLine(linia);
        }
        ++dokument.IloscZnakow;
        if (auto *licznik = findChild<QLineEdit *>(QStringLiteral("ANR10")))
            licznik->setText(QString::number(dokument.IloscZnakow));
        czas().StanCzasu.keyPressed();
        AnalizaLinii(dokument, key);
        authoring::pomocePisania(dokument, key, authoring::UstawieniaPisania::z(*this));
    } catch (...) {
        // What was inserted stays, and the key keeps the value it had.
    }
}

void TMGlowny::SynEditChange(TEdytor &dokument)
{
    try {
        TSynEdit *edytor = dokument.Edytor;
        if (dokument.AktywnaLinia > 0 && edytor) {
            const int linia = std::exchange(dokument.AktywnaLinia, -1);
            edytor->invalidateLine(linia);
        }
        if (!dokument.Modyfikowany) {
            dokument.Modyfikowany = true;
            dokumenty().UstawObrazek(dokument);
        }
        czas().StanCzasu.textChanged();
        czas().StanCzasu.hint.textChanged();
        if (!edytor)
            return;
        // The wrap is an edit of its own: it waits until this notification is over.
        if (KonfZawijacW)
            authoring::zawinPoZmianie(*edytor, KonfPMargSize);
        authoring::poszerzZakres(*edytor);
    } catch (...) {
        // The change stays tracked as far as it came.
    }
}

