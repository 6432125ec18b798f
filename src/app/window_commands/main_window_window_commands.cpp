// The main window's window and tool commands: the command table over the main window's state.
#include "app/main_window/tmglowny.h"

#include "shell/timer/timer_controller.h"
#include "authoring/window_commands/window_commands.h"
#include "platform/services/errors.h"
#include "shell/opening/open_dialog_filter.h"

#include <QMetaObject>
#include <QTabWidget>

namespace {

constexpr int StronaPodgladu = 1;  // OgolnaZak's second page

class KontekstOkienGlownego : public authoring::KontekstOkien {
public:
    explicit KontekstOkienGlownego(TMGlowny &okno) : m_okno(okno) {}
    QWidget *wlasciciel() override { return &m_okno; }
    TEdytor *dokument() override { return m_okno.AktualnyDokument(); }
    QString komunikat(int slot) const override { return m_okno.Komunikat(slot); }
    authoring::WielkoscLiter wielkosc() const override
    {
        return authoring::wielkoscZnacznikow(m_okno.Konf_ZNC_Wielkie, m_okno.XHTMLEnabled);
    }
    QString wciecie() const override { return m_okno.Wciecie; }
    QString sufiks() const override { return m_okno.SufiksXHTML; }
    void wielkoscTagow(bool wielkie, bool cudzyslowy) override { m_okno.WielkoscTAGOW(wielkie, cudzyslowy, wielkie); }
    QString filtrOtwierania() const override { return shell::FiltrOtwierania(); }
    bool podgladWidoczny() override { return stronaPodgladu() != nullptr; }
    void odswiezPodglad() override
    {
        // The preview page's browser: the first widget on it that can reload.
        QWidget *strona = stronaPodgladu();
        if (!strona)
            return;
        QList<QWidget *> kandydaci{strona};
        kandydaci += strona->findChildren<QWidget *>();
        for (QWidget *w : kandydaci)
            if (w->metaObject()->indexOfMethod("reload()") >= 0) {
                QMetaObject::invokeMethod(w, "reload");
                return;
            }
    }
    // Projects come with their own commands; until then none is open.
    authoring::ProjektOkien projekt() override { return {}; }
    bool zapiszDokument(TEdytor &dokument, const QString &sciezka) override
    {
        return m_okno.Zapisz_plik(dokument, sciezka);
    }
    void dodajDoProjektu() override {}
    void ulozWkrotce() override { m_okno.czas().StanCzasu.relayoutSoon(); }

private:
    QWidget *stronaPodgladu() const
    {
        auto *ogolna = m_okno.findChild<QTabWidget *>(QStringLiteral("OgolnaZak"));
        return ogolna && ogolna->currentIndex() == StronaPodgladu ? ogolna->currentWidget() : nullptr;
    }
    TMGlowny &m_okno;
};

}  // namespace

bool TMGlowny::PolecenieOkna(int tag, bool zNadawca)
{
    KontekstOkienGlownego kontekst(*this);
    return authoring::wykonajPolecenieOkna(kontekst, tag, zNadawca);
}
