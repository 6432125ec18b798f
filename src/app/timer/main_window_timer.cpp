// The main window's 100 ms timer and the live-preview menu command: each hands over to the
// timer controller, which sees the window's other concerns through HostCzasu.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/inspector/inspector_controller.h"
#include "tools/preview/preview_controller.h"
#include "tools/runners/runners_controller.h"

#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/inspector/inspector_rows.h"
#include "shell/timer/timer_controller.h"
#include "shell/timer/timer_host.h"
#include "tools/preview/live_preview.h"

#include <QAction>
#include <QSplitter>
#include <QTimer>

namespace {

// Stands between the timer controller and the window: each override reads or changes the window at
// the moment of the call and keeps no copy, so parts created later are still found. It holds two
// references and owns nothing, so the window and its CzesciOkna have to outlive it.
class HostCzasu : public shell::TimerHost {
public:
    HostCzasu(TMGlowny &okno, CzesciOkna &czesci) : m(okno), k(czesci) {}
    // Returned by reference, so the controller can change the window's own flag in place.
    bool &trayUkryjPrzyStarcie() override { return m.TrayUkryjPrzyStarcie; }
    bool startMinimalizowany() const override { return m.StartMinimalizowany; }
    bool trayDostepny() const override { return m.TrayDostepny(); }
    void pokazOkno() override { m.Maksymalizuj2Click(); }
    void ulozPanel() override { m.FormResize(); }
    void wlaczTimer1() override { m.Timer1->start(); }
    QStringList otwarteDokumenty() const override { return m.OtwarteDokumenty(); }
    void odswiezPodgladDynamiczny() override { m.OdswiezPodgladDynamiczny(); }
    void otworzOczekujace() override
    {
        // While the window reports itself busy the call does nothing; the waiting files stay until
        // a later call finds it free.
        if (!m.zajete())
            m.otworzOczekujace();
    }
    void utrzymajSesje() override { m.UtrzymajSesje(); }
    bool poleHintMaFokus() const override
    {
        // The null test comes first, so a list that does not exist counts as one without focus;
        // the queries below treat it the same way, as 0 items, hidden, or an empty string.
        return m.listaPodpowiedzi().PoleHint && m.listaPodpowiedzi().PoleHint->hasFocus();
    }
    int iloscPodpowiedzi() const override
    {
        return m.listaPodpowiedzi().PoleHint ? m.listaPodpowiedzi().PoleHint->count() : 0;
    }
    bool poleHintWidoczne() const override
    {
        // isHidden() tells only whether the list itself was hidden, so a list inside a minimized
        // or not yet shown window still counts as showing.
        return m.listaPodpowiedzi().PoleHint && !m.listaPodpowiedzi().PoleHint->isHidden();
    }
    QString producentPodpowiedzi() const override
    {
        return m.listaPodpowiedzi().PoleHint ? m.listaPodpowiedzi().PoleHint->Hint : QString();
    }
    void pokazPoleHint() override
    {
        // Placed before it is shown, so it does not appear first at its former position; raise()
        // then puts it above its sibling widgets.
        m.UmiescPoleHint();
        m.listaPodpowiedzi().PoleHint->show();
        m.listaPodpowiedzi().PoleHint->raise();
    }
    bool ramkaWidoczna() const override { return m.inspektor().Ramka && !m.inspektor().Ramka->isHidden(); }
    void pokazRamke() override { m.inspektor().Ramka->show(); }
    void ukryjPoleHintIRamke() override
    {
        m.listaPodpowiedzi().PoleHint->hide();
        m.inspektor().Ramka->hide();
    }
    void ukryjInfoBlad() override
    {
        if (k.uruchamianie)
            k.uruchamianie->ukryjInfoBlad();
    }
    bool podgladDynamicznyZaznaczony() const override { return m.GMN57->isChecked(); }
    void zaznaczPodgladDynamiczny(bool zaznaczony) override { m.GMN57->setChecked(zaznaczony); }
    void pokazPanelPodgladu(bool panel, bool odstep) override
    {
        m.Panel2->setVisible(panel);
        // QSplitter keeps an unused handle 0 before its first widget, so handle 1 is the bar
        // between the first and the second.
        m.ObszarEdycji->handle(1)->setVisible(odstep);
        if (panel && m.podglad().Podglad2)
            m.podglad().Podglad2->ustawWysokosc(m.PodgladDyn);  // "_PodgladDyn"
    }

private:
    TMGlowny &m;
    CzesciOkna &k;
};

}  // namespace

void TMGlowny::zbudujCzas()
{
    // The host gets the whole CzesciOkna, not one part, so its test of uruchamianie sees the value
    // of the moment.
    m_k->czas = new shell::TimerController(*this, std::make_unique<HostCzasu>(*this, *m_k), this);
}

void TMGlowny::RozneCzasTimer() { czas().RozneCzasTimer(); }

void TMGlowny::GMN57Click() { czas().GMN57Click(); }
