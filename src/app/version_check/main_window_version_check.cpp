// The main window's version check and its 2 s timer, handed to the version-check controller.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/language/language_controller.h"
#include "tools/help/help_controller.h"
#include "tools/version_check/version_check_controller.h"
#include "tools/version_check/version_check_host.h"

#include <QTimer>

namespace {

// Gives the version-check controller its view of the window, the language part and the help part.
// Values are fetched on each call, so a language changed meanwhile is seen at the next one.
class HostWersji : public tools::VersionCheckHost {
public:
    explicit HostWersji(TMGlowny &okno) : m(okno) {}
    // A reference to the window's own flag: what the controller writes here, the window reads.
    bool &sprawdzanieWersji() override { return m.SprawdzanieWersji; }
    int uruchomien() const override { return m.Uruchomien; }
    QString nazwaJezyka() const override { return m.jezyk().NazwaJezyka; }
    shell::TJvTipOfDay &tipsy() override { return m.jezyk().JvTip; }
    void pokazTipsy() override { m.Pokaoknoztipsami1Click(); }
    bool tipsyWylaczone() const override { return m.pomoc().tipsyWylaczone(); }

private:
    TMGlowny &m;
};

}  // namespace

// wersje() dereferences the pointer set here, so this has to run before the timer or either
// connection result is forwarded.
void TMGlowny::zbudujWersje()
{
    m_k->wersje = new tools::VersionCheckController(*this, std::make_unique<HostWersji>(*this), this);
}

tools::VersionCheckController &TMGlowny::wersje() const { return *m_k->wersje; }

void TMGlowny::AutomatTimer() { wersje().AutomatTimer(); }

void TMGlowny::IsConnectTrue() { wersje().IsConnectTrue(); }

void TMGlowny::IsConnectFalse() { wersje().IsConnectFalse(); }
