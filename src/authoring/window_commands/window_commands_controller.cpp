/*
 * Joins the main window and its host to the KontekstOkien interface that the commands work
 * through. PolecenieOkna builds a short-lived context for each command and passes it to
 * wykonajPolecenieOkna, whose calls then go to the window or to the host. The controller owns the
 * host but only refers to the window, which must outlive it.
 */
#include "authoring/window_commands/window_commands_controller.h"

#include "authoring/window_commands/window_commands.h"
#include "shell/main_window/main_window_core.h"
#include "shell/opening/open_dialog_filter.h"
#include "shell/settings/settings_record.h"

#include <QMetaObject>
#include <QWidget>

namespace authoring {

namespace {

// Holds two references and no state of its own, so each answer reflects the window at the moment
// of the call.
class KontekstOkienGlownego : public KontekstOkien {
public:
    KontekstOkienGlownego(shell::OknoGlowne &okno, WindowCommandsHost &host) : m_okno(okno), m_host(host) {}
    QWidget *wlasciciel() override { return m_okno.okno(); }
    TEdytor *dokument() override { return m_okno.aktualnyDokument(); }
    QString komunikat(int slot) const override { return m_okno.komunikat(slot); }
    WielkoscLiter wielkosc() const override
    {
        const shell::Ustawienia &u = m_okno.ustawienia();
        return wielkoscZnacznikow(u.Konf_ZNC_Wielkie, u.XHTMLEnabled);
    }
    QString wciecie() const override { return m_host.wciecie(); }
    QString sufiks() const override { return m_host.sufiksXHTML(); }
    // The host takes a separate case for parameters; here it follows the tags, so upper-case tags
    // bring upper-case parameters.
    void wielkoscTagow(bool wielkie, bool cudzyslowy) override { m_host.wielkoscTagow(wielkie, cudzyslowy, wielkie); }
    QString filtrOtwierania() const override { return shell::FiltrOtwierania(); }
    bool podgladWidoczny() override { return m_host.stronaPodgladu() != nullptr; }
    void odswiezPodglad() override
    {
        // The preview page's browser: the first widget on it that can reload.
        QWidget *strona = m_host.stronaPodgladu();
        if (!strona)
            return;
        // The page itself comes first, then its descendants at any depth, so a page that is its
        // own browser works too.
        QList<QWidget *> kandydaci{strona};
        kandydaci += strona->findChildren<QWidget *>();
        for (QWidget *w : kandydaci)
            if (w->metaObject()->indexOfMethod("reload()") >= 0) {
                // The browser is found by its meta-object, without knowing its class, so its
                // reload() must stay a slot or be invokable. The lookup takes the signature with
                // brackets, the call the bare name.
                QMetaObject::invokeMethod(w, "reload");
                return;
            }
    }
    ProjektOkien projekt() override { return m_host.projekt(); }
    bool zapiszDokument(TEdytor &dokument, const QString &sciezka) override
    {
        return m_host.zapiszPlik(dokument, sciezka);
    }
    void dodajDoProjektu() override { m_host.dodajDoProjektu(); }
    void ulozWkrotce() override { m_host.ulozWkrotce(); }

private:
    shell::OknoGlowne &m_okno;
    WindowCommandsHost &m_host;
};

}  // namespace

WindowCommandsController::WindowCommandsController(shell::OknoGlowne &okno, std::unique_ptr<WindowCommandsHost> host,
                                                   QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

WindowCommandsController::~WindowCommandsController() = default;

bool WindowCommandsController::PolecenieOkna(int tag, bool zNadawca)
{
    // Lives on the stack for one command; nothing may keep a pointer to it afterwards.
    KontekstOkienGlownego kontekst(m_okno, *m_host);
    return wykonajPolecenieOkna(kontekst, tag, zNadawca);
}

}  // namespace authoring
