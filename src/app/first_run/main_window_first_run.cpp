// The first start: the wizard, shown modally before the main window, sees the window through
// HostKreatora. Whatever it leaves, the settings are written before the start goes on.
#include "app/main_window/startup_probe.h"
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "platform/services/errors.h"
#include "shell/first_run/first_run_host.h"
#include "shell/first_run/tinstall.h"
#include "shell/first_run/unwritten_settings.h"
#include "shell/language/operation_codes.h"
#include "shell/settings_dialog/settings_dialog_controller.h"
#include "shell/timer/timer_controller.h"
#include "tools/splash/twizytowka.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

namespace {

class HostKreatora : public shell::FirstRunHost {
public:
    explicit HostKreatora(TMGlowny &okno) : m(okno) {}
    shell::OknoGlowne &okno() override { return m; }
    // The wizard gets the settings dialog's own host, so both work on the window through the same
    // object.
    shell::SettingsDialogHost &hostUstawien() override { return m.oknoUstawien().host(); }
    platform::RegRoot kluczGlowny() const override { return m.KluczGlowny; }
    void domyslneUstawienia() override { m.Domyslne_Ustawienia(); }
    void importujStandard() override { m.ImportujUstawienia(nullptr); }
    void zwolnijWizytowke() override
    {
        // Only a splash whose Tag() is 1 is deleted; one with another tag stays, and with no
        // splash there is nothing to do.
        if (tools::TWizytowka *w = tools::wizytowka(); w && w->Tag() == 1)
            delete w;
    }

private:
    TMGlowny &m;
};

}  // namespace

// Empty unless someone assigns it. When set, Napraw() passes the finished wizard to it in place of
// exec(), so the start can go on without a modal loop waiting for the user. The static makes every
// caller share one function object.
std::function<void(shell::TInstall &kreator)> &KreatorTest()
{
    static std::function<void(shell::TInstall &)> kreator;
    return kreator;
}

void TMGlowny::Napraw()
{
    platform::OperationCode code(KodOperacji, shell::KodNapraw);
    // exec() runs an event loop in which this timer would go on firing over a half-made start, so
    // it rests until the last step of this method.
    czas().RozneCzas->stop();
    KatalogProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The help controller reads this flag through HostPomocy::kreatorOtwarty().
    KreatorOtwarty = true;
    m_k->komunikatyStartu.przepuszczaj(true);  // the wizard's boxes show over it
    try {
        // Declared before the wizard so that it is destroyed after it, since the wizard works
        // through this host.
        HostKreatora host(*this);
        shell::TInstall kreator(host, QLocale::system().language() == QLocale::Polish);
        m_k->kreator = &kreator;
        if (KreatorTest())
            KreatorTest()(kreator);
        else
            kreator.exec();
    } catch (const std::exception &) {
        // A failed wizard does not stop the start: the error is reported, then the steps below run
        // just as they do after a normal close.
        platform::reportError(platform::exceptionMessage(std::current_exception()));
    }
    KreatorOtwarty = false;
    m_k->kreator = nullptr;
    m_k->komunikatyStartu.przepuszczaj(false);
    // Comes after the wizard has gone, so it sees what was really left behind, whether the user
    // finished it, closed it or it failed.
    ZapiszNiezapisane();
    czas().RozneCzas->start();
}

void TMGlowny::ZapiszNiezapisane()
{
    // Writes only when the settings under this root are reported as unwritten, so a wizard that
    // has saved them causes no second write.
    if (shell::ustawieniaNiezapisane(KluczGlowny))
        Zapisz_Ustawienia();
}
