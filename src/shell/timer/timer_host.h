// What the 100 ms timer needs of the main window beyond its core: the tray's start flag, the
// side panel's timer, the hint list, the tag panel and the live-preview pane. The main window
// implements it.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

class TimerHost {
public:
    virtual ~TimerHost() = default;
    virtual bool &trayUkryjPrzyStarcie() = 0;  // TrayUkryjPrzyStarcie
    virtual bool startMinimalizowany() const = 0;  // StartMinimalizowany
    virtual bool trayDostepny() const = 0;  // TrayDostepny
    virtual void pokazOkno() = 0;  // Maksymalizuj2Click
    virtual void ulozPanel() = 0;  // FormResize
    virtual void wlaczTimer1() = 0;  // Timer1: the side panel's one-second timer
    virtual QStringList otwarteDokumenty() const = 0;  // OtwarteDokumenty
    virtual void odswiezPodgladDynamiczny() = 0;  // OdswiezPodgladDynamiczny
    virtual void otworzOczekujace() = 0;  // the hand-overs that waited
    // Writes the session list ("openfiles.dat") when the documents open differ from it.
    virtual void utrzymajSesje() = 0;
    // The hint list PoleHint.
    virtual bool poleHintMaFokus() const = 0;
    virtual int iloscPodpowiedzi() const = 0;  // its entries; 0 without the list
    virtual bool poleHintWidoczne() const = 0;
    virtual QString producentPodpowiedzi() const = 0;  // its Hint
    virtual void pokazPoleHint() = 0;  // UmiescPoleHint, then shown on top
    // The tag panel Ramka.
    virtual bool ramkaWidoczna() const = 0;
    virtual void pokazRamke() = 0;
    virtual void ukryjPoleHintIRamke() = 0;  // both hidden
    virtual void ukryjInfoBlad() = 0;  // the red error bar
    // "Podgląd dynamiczny" (GMN57) and the live-preview pane.
    virtual bool podgladDynamicznyZaznaczony() const = 0;  // GMN57's check mark
    virtual void zaznaczPodgladDynamiczny(bool zaznaczony) = 0;
    // Panel2 and the splitter of ObszarEdycji; a shown pane gets the height "_PodgladDyn".
    virtual void pokazPanelPodgladu(bool panel, bool odstep) = 0;
};

}  // namespace shell
