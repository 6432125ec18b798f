/*
 * Connects the private clipboards with their toolbar, menus, files and viewer. Commands from the
 * toolbar and menus meet in one handler, which opens the viewer or passes the sender on to the
 * host. Slots are loaded without being marked as changed, and saving writes just the marked ones.
 * Each path that alters the slots ends in a toolbar refresh.
 */
#include "shell/clipboard_slots/clipboard_slots_controller.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "shell/clipboard_slots/slot_files.h"
#include "shell/clipboard_slots/slot_menus.h"
#include "shell/clipboard_slots/slot_toolbar.h"
#include "shell/clipboard_slots/tschowek.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"

#include <QMenu>

namespace shell {

ClipboardSlotsController::ClipboardSlotsController(OknoGlowne &okno, std::unique_ptr<ClipboardSlotsHost> host,
                                                   QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

ClipboardSlotsController::~ClipboardSlotsController() = default;

void ClipboardSlotsController::polecenie(QObject *sender)
{
    if (shell::tag(sender) == PolecenieSchowki)
        PodgladSchowkow();
    else
        m_host->wstawElement(sender);
}

void ClipboardSlotsController::zbudujSchowki(QMainWindow &okno, QMenu *menuEdycji, QMenu *menuEkranu)
{
    const auto naPolecenie = [this](QObject *sender) { polecenie(sender); };
    // The callback may be set before the toolbar exists, because StanSchowkow tests the pointer.
    // It captures this and is stored in the slots, which this controller owns.
    SchowkiPrywatne->poZmianie([this] { StanSchowkow(); });
    PasekSchowkow = new shell::PasekSchowkow(&okno, naPolecenie);
    dodajMenuSchowkow(menuEdycji, naPolecenie);
    dodajMenuSchowkowEkranu(menuEkranu, naPolecenie);
}

void ClipboardSlotsController::wczytajSchowki()
{
    for (int k = 1; k <= Schowki::Ilosc; ++k) {
        // The present text goes in because XWczytaj leaves it untouched when the file is missing
        // or unreadable; the slot then keeps what it had.
        QByteArray text = SchowkiPrywatne->tekst(k);
        XWczytaj(text, plikSchowka(k));
        SchowkiPrywatne->wczytany(k, text);
    }
    // wczytany does not report, so one refresh here serves all the slots.
    StanSchowkow();
}

void ClipboardSlotsController::zapiszSchowki()
{
    QStringList niezapisane;
    // The flag is tested first, so an unchanged slot's file is not touched. A failed write is
    // noted and the loop goes on to the next slot. The flags stay set, so a second call writes the
    // same slots again.
    for (int k = 1; k <= Schowki::Ilosc; ++k)
        if (SchowkiPrywatne->zmieniony(k) && !XZapisz(SchowkiPrywatne->tekst(k), plikSchowka(k)))
            niezapisane << platform::writePath(plikSchowka(k));
    // One message for all: they fail together when the folder cannot be written.
    if (!niezapisane.isEmpty())
        platform::showError(m_okno.okno(),
                            m_okno.komunikat(SlotPlikNieZapisany).arg(niezapisane.join(QStringLiteral(", "))));
}

void ClipboardSlotsController::XWczytaj(QByteArray &slot, const QString &plik)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodXWczytaj);
    // The shell:: prefix is needed: without it the name finds this member, which would call itself
    // without end.
    shell::XWczytaj(slot, plik);
}

bool ClipboardSlotsController::XZapisz(const QByteArray &text, const QString &plik)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodXZapisz);
    return shell::XZapisz(text, plik);
}

void ClipboardSlotsController::StanSchowkow()
{
    // The pointer is null until zbudujSchowki has run, and the slots may be loaded before that.
    if (PasekSchowkow)
        PasekSchowkow->StanSchowkow(*SchowkiPrywatne);
}

void ClipboardSlotsController::PodgladSchowkow()
{
    {
        // The inner block destroys the modal viewer before the toolbar is refreshed.
        TSchowek okno(*SchowkiPrywatne, m_host->schowekSystemowy(), m_okno.okno());
        okno.exec();
    }
    StanSchowkow();
}

}  // namespace shell
