/*
 * Puts the FTP command into the menu and onto the toolbar, both leading to the same handler, which
 * creates the browser window on demand. The browser works through the host owned here, while
 * uploads of edited documents run in the save-back member with its own client. FormClose winds
 * down both halves, the window first and then the client.
 */
#include "tools/ftp/ftp_controller.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "tools/ftp/ftp_browser.h"
#include "tools/ftp/ftp_host.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>

namespace tools {

FtpController::FtpController(shell::OknoGlowne &o, std::unique_ptr<FtpHost> host, QObject *parent)
        : QObject(parent), okno(o), m_host(std::move(host)), m_zapis(o, this)
{
    setObjectName(QStringLiteral("FtpController"));
}

FtpController::~FtpController() = default;

void FtpController::zbuduj(QMenu *plik, QAction *przed, QToolBar *pasek)
{
    Action12 = shell::Formularz(okno.okno()).nowy<QAction>("Action12", QStringLiteral("Otwórz z FTP"));
    connect(Action12, &QAction::triggered, this, &FtpController::Action12Click);
    // A null przed makes Qt append the item at the end of the menu.
    if (plik)
        plik->insertAction(przed, Action12);
    if (pasek) {
        ToolButton87 = shell::Formularz(pasek).nowy<QAction>("ToolButton87", QStringLiteral("FTP"));
        ToolButton87->setToolTip(QStringLiteral("Otwórz z FTP"));
        connect(ToolButton87, &QAction::triggered, this, &FtpController::Action12Click);
        pasek->addAction(ToolButton87);
    }
}

void FtpController::Action12Click()
{
    platform::OperationCode code(okno.kodOperacji(), shell::KodAction12Click);
    // The QPointer turns null by itself once the browser is destroyed, so a later click can create
    // a new one.
    if (OtwieranieFTP)
        return;
    try {
        OtwieranieFTP = new TOtwieranieFTP(okno, *m_host, okno.okno());
    } catch (const std::bad_alloc &) {
        QApplication::beep();
        platform::showError(okno.okno(), okno.komunikat(shell::SlotBrakPamieci));
        return;
    }
    OtwieranieFTP->show();
}

void FtpController::FormClose()
{
    if (OtwieranieFTP)
        OtwieranieFTP->close();
    // An upload still running ends here as failed, which leaves its document marked as not sent.
    m_zapis.rozlacz();
}

}  // namespace tools
