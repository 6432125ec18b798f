// The main window's clipboard slots: the slots themselves, their toolbar and menus, the slot
// commands and the viewer, each handed to its unit.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "platform/services/errors.h"
#include "shell/clipboard_slots/slot_files.h"
#include "shell/clipboard_slots/slot_menus.h"
#include "shell/clipboard_slots/slot_toolbar.h"
#include "shell/clipboard_slots/tschowek.h"
#include "shell/main_window/tag.h"

#include <QMenu>

void TMGlowny::zbudujSchowki()
{
    const auto polecenie = [this](QObject *sender) {
        const int tag = shell::tag(sender);
        if (tag == shell::PolecenieSchowki)
            PodgladSchowkow();
        else
            WstawElement(sender);
    };
    SchowkiPrywatne->poZmianie([this] { StanSchowkow(); });
    PasekSchowkow = new shell::PasekSchowkow(this, polecenie);
    shell::dodajMenuSchowkow(MEdycja, polecenie);
    shell::dodajMenuSchowkowEkranu(PopupEkran, polecenie);
}

void TMGlowny::XWczytaj(QByteArray &slot, const QString &plik)
{
    platform::OperationCode code(KodOperacji, 10013);
    shell::XWczytaj(slot, plik);
}

void TMGlowny::XZapisz(const QByteArray &text, const QString &plik)
{
    platform::OperationCode code(KodOperacji, 10014);
    shell::XZapisz(text, plik);
}

void TMGlowny::StanSchowkow()
{
    if (PasekSchowkow)
        PasekSchowkow->StanSchowkow(*SchowkiPrywatne);
}

void TMGlowny::PodgladSchowkow()
{
    {
        TSchowek okno(*SchowkiPrywatne, SchowekSystemowy, this);
        okno.exec();
    }
    StanSchowkow();
}

// Command 3007 opens the viewer through the window commands.
QWidget *oknoPodgladuSchowkow(const authoring::WywolanieOkna &wywolanie)
{
    auto *okno = qobject_cast<TMGlowny *>(wywolanie.wlasciciel);
    if (!okno)
        return nullptr;
    auto *podglad = new TSchowek(*okno->SchowkiPrywatne, okno->SchowekSystemowy, okno);
    QObject::connect(podglad, &QObject::destroyed, okno, [okno] { okno->StanSchowkow(); });
    return podglad;
}
