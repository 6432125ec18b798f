// The main window's 100 ms timer and the live-preview menu command: each hands over to the
// timer controller, which sees the window's other concerns through HostCzasu.
#include "app/main_window/tmglowny.h"

#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/inspector/inspector_rows.h"
#include "shell/timer/timer_controller.h"
#include "shell/timer/timer_host.h"
#include "tools/preview/live_preview.h"

#include <QAction>
#include <QSplitter>
#include <QTimer>

namespace {

class HostCzasu : public shell::TimerHost {
public:
    explicit HostCzasu(TMGlowny &okno) : m(okno) {}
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
        if (!m.zajete())
            m.otworzOczekujace();
    }
    bool poleHintMaFokus() const override { return m.PoleHint && m.PoleHint->hasFocus(); }
    int iloscPodpowiedzi() const override { return m.PoleHint ? m.PoleHint->count() : 0; }
    bool poleHintWidoczne() const override { return m.PoleHint && !m.PoleHint->isHidden(); }
    QString producentPodpowiedzi() const override { return m.PoleHint ? m.PoleHint->Hint : QString(); }
    void pokazPoleHint() override
    {
        m.UmiescPoleHint();
        m.PoleHint->show();
        m.PoleHint->raise();
    }
    bool ramkaWidoczna() const override { return m.Ramka && !m.Ramka->isHidden(); }
    void pokazRamke() override { m.Ramka->show(); }
    void ukryjPoleHintIRamke() override
    {
        m.PoleHint->hide();
        m.Ramka->hide();
    }
    bool podgladDynamicznyZaznaczony() const override { return m.GMN57->isChecked(); }
    void zaznaczPodgladDynamiczny(bool zaznaczony) override { m.GMN57->setChecked(zaznaczony); }
    void pokazPanelPodgladu(bool panel, bool odstep) override
    {
        m.Panel2->setVisible(panel);
        m.ObszarEdycji->handle(1)->setVisible(odstep);
        if (panel && m.Podglad2)
            m.Podglad2->ustawWysokosc(m.PodgladDyn);  // "_PodgladDyn"
    }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujCzas() { m_czas = new shell::TimerController(*this, std::make_unique<HostCzasu>(*this), this); }

void TMGlowny::RozneCzasTimer() { m_czas->RozneCzasTimer(); }

void TMGlowny::GMN57Click() { m_czas->GMN57Click(); }
