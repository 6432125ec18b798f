/*
 * Builds the menu items that open the settings dialog and runs the dialog for them. Each item
 * carries its page number as a Tag and passes itself to Ustawienia1Click, which copies the Tag to
 * a new dialog's PageControl1, prepares the dialog and runs it modally. The dialog lives for one
 * call; m_otwarte follows it and turns null when it is deleted. zbudujMenu has to run first, since
 * it creates the items the tray and the Options menu show.
 */
#include "shell/settings_dialog/settings_dialog_controller.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings_dialog/settings_dialog_host.h"
#include "shell/settings_dialog/tmustawienia.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>

namespace shell {

namespace {

struct PozycjaStrony {
    const char *nazwa;
    const char *podpis;
};

// In page order: the Tag of each is its page.
constexpr PozycjaStrony kStrony[] = {
    {"Vornik1", "Vornik"},
    {"Edytor1", "Edytor"},
    {"Kolorowanieskadki1", "Kolorowanie składni"},
    {"Opcjeuatwie1", "Opcje ułatwień"},
    {"Specjalne1", "Specjalne"},
    {"Pisownia1", "Pisownia"},
    {"Skrty1", "Skróty"},
    {"Programy1", "Programy"},
    {"Inne1", "Inne"},
};

}  // namespace

SettingsDialogController::SettingsDialogController(OknoGlowne &okno, std::unique_ptr<SettingsDialogHost> host,
                                                   QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

// Defined here because the header only declares SettingsDialogHost, and unique_ptr needs the
// complete type to delete it.
SettingsDialogController::~SettingsDialogController() = default;

TMUstawienia *SettingsDialogController::otwarte() const { return m_otwarte.data(); }

void SettingsDialogController::zbudujMenu(QMenu *opcje, QMenu *tray, QAction *przed)
{
    QWidget *okno = m_okno.okno();
    Ustawienia1 = nazwaneMenu(okno, QStringLiteral("Ustawienia1"), QStringLiteral("Ustawienia"));
    // value(0) is null for an empty menu, and insertMenu then appends instead of inserting before
    // the first item.
    opcje->insertMenu(opcje->actions().value(0), Ustawienia1);
    int strona = 0;
    for (const PozycjaStrony &p : kStrony) {
        QAction *pozycja = nazwanaAkcja(okno, QLatin1String(p.nazwa), QString::fromUtf8(p.podpis));
        // Tags run from 0 to 8 in the order of kStrony, so a new entry must sit where its page
        // sits in zbudujStrony; "Programy1" gets 7.
        setTag(pozycja, strona++);
        Ustawienia1->addAction(pozycja);
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { Ustawienia1Click(pozycja); });
    }
    Ustawienia3 = nazwanaAkcja(okno, "Ustawienia3", "Ustawienia...");
    setTag(Ustawienia3, 0);
    tray->insertAction(przed, Ustawienia3);
    connect(Ustawienia3, &QAction::triggered, this, [this] { Ustawienia1Click(Ustawienia3); });
}

void SettingsDialogController::Ustawienia1Click(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodUstawienia1Click);
    ZajeteOkno zajete(m_okno);
    QPointer<TMUstawienia> okno;
    try {
        // A null sender or one that is no action takes the same way out as a dialog that failed to
        // build.
        if (!qobject_cast<QAction *>(sender))
            throw platform::Error(QStringLiteral("no menu item"));
        okno = new TMUstawienia(m_okno, *m_host, m_okno.okno());
        setTag(okno->PageControl1, tag(sender));
        okno->FormShow();
    } catch (const std::exception &) {
        // The pointer is still null when the constructor threw or the sender was refused, and
        // deleting null does nothing.
        delete okno.data();
        QApplication::beep();
        platform::showError(m_okno.okno(), m_okno.komunikat(SlotBrakPamieci));
        return;
    }
    // Set only after FormShow has succeeded, so otwarte() does not hand out a dialog that is still
    // being prepared.
    m_otwarte = okno;
    okno->exec();
    delete okno.data();
}

}  // namespace shell
