// The main window's 100 ms timer RozneCzas and the live-preview menu command: the tick
// function decides, the controller carries out.
#pragma once

#include "shell/timer/timer_tick.h"

#include <QObject>
#include <memory>

class QTimer;

namespace shell {

class OknoGlowne;
class TimerHost;

class TimerController : public QObject {
    Q_OBJECT
public:
    TimerController(OknoGlowne &okno, std::unique_ptr<TimerHost> host, QObject *parent);
    ~TimerController() override;

    // The counters; other concerns reset them (StanCzasu.hint is the hint list's pop-up delay).
    TimerState StanCzasu;
    QTimer *RozneCzas = nullptr;  // 100 ms, started at the end of FormCreate

    // One tick: the duties shell::RozneCzasTick finds due, in order; a failure skips the rest.
    void RozneCzasTimer();
    // "Podgląd dynamiczny": the live-preview pane on or off.
    void GMN57Click();

private:
    TickInputs wejscieCzasu() const;  // what the window reports to a tick

    OknoGlowne &m_okno;
    std::unique_ptr<TimerHost> m_host;
    bool m_kopiaNiezapisana = false;  // a copy that could not be written was told: once a run
};

}  // namespace shell
