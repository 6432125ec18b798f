/*
 * Carries out the Help menu's commands: topics, web links, the about box and the tips. Topics
 * share one window, found again through the window registry rather than a member, while the tips
 * window is tracked by a QPointer. Both are deleted when closed and made anew on the next request.
 * Facts about the main window, such as the language and the registry root, come from the host
 * owned here. A window that cannot be constructed for a topic or the about box is reported through
 * brakPamieci.
 */
#include "tools/help/help_controller.h"

#include "authoring/window_commands/window_registry.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "shell/help/help_window.h"
#include "shell/help/web_links.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/tips.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/main_window_items.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_key.h"
#include "tools/about/tabout.h"
#include "tools/help/help_host.h"
#include "tools/help/tip_window.h"
#include "tools/help/topomoc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <exception>

namespace tools {

namespace {

const QString kNazwaOkna = QStringLiteral("TOPomoc");

}  // namespace

HelpController::HelpController(shell::OknoGlowne &okno, std::unique_ptr<HelpHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

HelpController::~HelpController() = default;

// Both an empty registry entry and a window of another class give nullptr.
TOPomoc *HelpController::okno() const { return qobject_cast<TOPomoc *>(authoring::instancjaOkna(kNazwaOkna).data()); }

TOPomoc *HelpController::oknoPomocy()
{
    if (TOPomoc *pomoc = okno())
        return pomoc;
    KontekstPomocy k;
    // The help window is a child of the main window and not of this controller, so the callback
    // may outlive it; the guarded pointer then makes it return an empty name.
    QPointer<HelpController> ja(this);
    k.nazwaJezyka = [ja] { return ja ? ja->m_host->nazwaJezyka() : QString(); };
    TOPomoc *pomoc = nullptr;
    try {
        pomoc = new TOPomoc(k, m_okno.okno());
    } catch (const std::exception &) {
        // The registry entry is set only after construction succeeds, so a failure leaves no
        // half-made window behind and the next call tries again.
        return nullptr;
    }
    pomoc->setAttribute(Qt::WA_DeleteOnClose);
    authoring::instancjaOkna(kNazwaOkna) = pomoc;
    return pomoc;
}

void HelpController::brakPamieci()
{
    QApplication::beep();
    platform::dialogs().show(m_okno.okno(), QGuiApplication::applicationDisplayName(),
                             m_okno.komunikat(shell::SlotBrakPamieci), platform::MessageKind::Information);
}

bool HelpController::pokazPomoc(const QString &slowo, bool podpis)
{
    TOPomoc *pomoc = oknoPomocy();
    if (!pomoc) {
        brakPamieci();
        return false;
    }
    // The keyword goes into the edit field first, and Pokaz comes last, once the window is visible
    // and in front. An open window is reused, so a new keyword replaces the old one there.
    pomoc->Edit1->setText(slowo);
    pomoc->show();
    if (podpis)
        pomoc->setWindowTitle(slowo);
    pomoc->raise();
    pomoc->activateWindow();
    pomoc->Pokaz();
    return true;
}

void HelpController::PokazMenu(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodPokazMenu);
    // The item is found by the sender's object name, so renaming a menu action breaks its link to
    // the topic. A null or unknown sender does nothing.
    const shell::HelpItem *pozycja = sender ? shell::helpItem(sender->objectName()) : nullptr;
    if (!pozycja)
        return;
    // The language decides between a file opened by the desktop and a keyword; a non-empty file
    // name takes precedence.
    const shell::HelpChoice wybor = shell::helpChoice(*pozycja, m_host->nazwaJezyka() == QLatin1String("polski"));
    if (!wybor.desktopFile.isEmpty()) {
        platform::launcher().open(platform::readPath(wybor.desktopFile));
        return;
    }
    shell::pokazPomoc(wybor.keyword, false);  // through the one way every help item takes
}

void HelpController::StronaVornika1Click(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodStronaVornika1Click);
    const QString adres = shell::adresLinku(shell::tag(sender));
    // A tag without an address opens nothing.
    if (!adres.isEmpty())
        platform::launcher().open(adres);
}

void HelpController::Oprogramie1Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodOprogramie1Click);
    std::unique_ptr<TAbout> okno;
    try {
        okno = std::make_unique<TAbout>(m_host->plaskieIkony(), m_okno.okno());
    } catch (const std::exception &) {
        brakPamieci();
        return;
    }
    // Runs modally; the dialog is destroyed when the function returns.
    okno->exec();
}

bool HelpController::tipsyWylaczone() const
{
    try {
        platform::Registry rejestr(m_host->kluczGlowny());
        // The order matters: the key must open and the value exist before it is read. A missing
        // value therefore gives false, which leaves the tips switched on.
        return rejestr.openKeyReadOnly(shell::settingsKey()) && rejestr.valueExists(QStringLiteral("Tipsy"))
               && rejestr.readBool(QStringLiteral("Tipsy"));
    } catch (const std::exception &) {
        return false;
    }
}

void HelpController::Pokaoknoztipsami1Click()
{
    shell::TJvTipOfDay &tipsy = m_host->tipsy();
    // Set before the early returns, so the tag becomes 1 even when the wizard is open or the
    // window is already showing.
    tipsy.Tag = 1;
    if (m_host->kreatorOtwarty())
        return;
    if (m_tipsy) {
        m_tipsy->raise();
        m_tipsy->activateWindow();
        return;
    }
    // Not modal: the timer that shows it at start must not stop whatever the user is doing.
    const int pierwszy = tipsy.Tips.isEmpty() ? 0 : int(QRandomGenerator::global()->bounded(tipsy.Tips.size()));
    m_tipsy = new TOknoTipsow(tipsy, tipsyWylaczone(), pierwszy, m_okno.okno());
    m_tipsy->setAttribute(Qt::WA_DeleteOnClose);
    // Deletion on close is deferred to the event loop, so the window still exists when finished
    // arrives and its check box can be read.
    connect(m_tipsy, &QDialog::finished, this, [this] {
        if (m_tipsy)
            zapiszTipsy(m_tipsy->niePokazuj());
    });
    m_tipsy->show();
}

TOknoTipsow *HelpController::oknoTipsow() const { return m_tipsy; }

void HelpController::zapiszTipsy(bool niePokazuj)
{
    try {
        platform::Registry rejestr(m_host->kluczGlowny());
        // The same key and root that tipsyWylaczone reads, so the choice is found again the next
        // time the window opens.
        if (rejestr.openKey(shell::settingsKey(), true))
            rejestr.writeBool(QStringLiteral("Tipsy"), niePokazuj);
    } catch (const std::exception &) {
        // A value that cannot be written leaves the choice for this run only.
    }
}

}  // namespace tools
