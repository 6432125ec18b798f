// The main window's Help menu, about box and tips, handed to the help controller, which also
// keeps the one help window every help item reaches through shell::pokazPomoc.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/forms/form_builder.h"
#include "shell/help/help_window.h"
#include "shell/language/language_controller.h"
#include "tools/help/help_controller.h"
#include "tools/help/help_host.h"

#include <QMenu>
#include <QPointer>
#include <memory>

namespace {

// Values are read from the window at each call, so a change of language or settings is seen
// without telling the help controller.
class HostPomocy : public tools::HelpHost {
public:
    explicit HostPomocy(TMGlowny &okno) : m(okno) {}
    QString nazwaJezyka() const override { return m.jezyk().NazwaJezyka; }
    platform::RegRoot kluczGlowny() const override { return m.KluczGlowny; }
    shell::TJvTipOfDay &tipsy() override { return m.jezyk().JvTip; }
    bool kreatorOtwarty() const override { return m.KreatorOtwarty; }
    bool plaskieIkony() const override { return m.ustawienia().Konf_PlaskieIkony; }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujPomoc()
{
    m_k->pomoc = new tools::HelpController(*this, std::make_unique<HostPomocy>(*this), this);
    // The opener installed below may outlive this window, hence the guarded pointer. The earlier
    // opener is known only once ustawOtwieraniePomocy returns, after the lambda has been made, so
    // the lambda captures a shared slot that is filled by that return value.
    QPointer<TMGlowny> okno(this);
    // Once this window has gone, the one that opened the help before it does again.
    auto poprzednie = std::make_shared<shell::OtwieraniePomocy>();
    *poprzednie = shell::ustawOtwieraniePomocy([okno, poprzednie](const QString &slowo, bool podpis) {
        // There are three cases. A running window shows the help itself. A window that is ending
        // but still exists gives false and does not pass the request on. Once it has been
        // destroyed, the earlier opener is asked, or false is returned if there was none.
        if (okno && !okno->Zakonczony())
            return okno->pomoc().pokazPomoc(slowo, podpis);
        return !okno && *poprzednie && (*poprzednie)(slowo, podpis);
    });
    Oprogramie2 = shell::nazwanaAkcja(this, "Oprogramie2", "O programie");
    // Placed directly before Koniec3 in the tray menu; both the menu and that item must have been
    // made already.
    MenuTry->insertAction(Koniec3, Oprogramie2);
    // Both items lead to the same slot. Only Oprogramie2 is made here, so Oprogramie1 has to exist
    // by now.
    for (QAction *a : {Oprogramie1, Oprogramie2})
        connect(a, &QAction::triggered, this, &TMGlowny::Oprogramie1Click);
    Pokaoknoztipsami1 = shell::nazwanaAkcja(this, "Pokaoknoztipsami1", "Pokaż okno z tipsami");
    MWidok->addAction(Pokaoknoztipsami1);
    connect(Pokaoknoztipsami1, &QAction::triggered, this, &TMGlowny::Pokaoknoztipsami1Click);
}

// Dereferences the pointer set by zbudujPomoc(), so neither this nor the forwarders below may be
// called earlier.
tools::HelpController &TMGlowny::pomoc() const { return *m_k->pomoc; }

void TMGlowny::PokazMenu(QObject *sender) { pomoc().PokazMenu(sender); }

void TMGlowny::StronaVornika1Click(QObject *sender) { pomoc().StronaVornika1Click(sender); }

void TMGlowny::Oprogramie1Click() { pomoc().Oprogramie1Click(); }

void TMGlowny::Pokaoknoztipsami1Click() { pomoc().Pokaoknoztipsami1Click(); }
