// What the settings operations need of the main window beyond its core: the start-up values, the
// language items, the highlighters' colours and the steps of other concerns that a change of the
// settings runs. The main window implements it.
#pragma once

#include "platform/registry/registry.h"

#include <QString>

class QListWidget;
class QMenu;
class QToolButton;

namespace shell {

namespace highlighting {
class ZestawKolorow;
}

class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    virtual QString &katalogProgramu() = 0;  // KatalogProgramu
    virtual platform::RegRoot kluczGlowny() const = 0;  // KluczGlowny
    virtual int &uruchomien() = 0;  // Uruchomien
    virtual bool &konfSzczegoly() = 0;  // KonfSzczegoly
    virtual QString &wciecie() = 0;  // Wciecie
    virtual QString &sufiksXHTML() = 0;  // SufiksXHTML
    // "Język" at the top of the settings menu (jezyk().zbudujMenuJezyka).
    virtual void zbudujMenuJezyka(QMenu *opcje) = 0;
    // The language files' items, once a run; false when they are there already
    // (jezyk().zbudujPozycjeJezykow).
    virtual bool zbudujPozycjeJezykow(const QString &jezyk) = 0;
    virtual void ustawNazweJezyka() = 0;  // jezyk().NazwaJezyka from the checked language item
    virtual highlighting::ZestawKolorow &koloryKolorowania() = 0;  // koloryKolorowania
    virtual void historiaUpdate() = 0;  // HistoriaUpdate
    // "Podgląd dynamiczny" (GMN57) set to the mark, then GMN57Click.
    virtual void przelaczPodgladDynamiczny(bool zaznaczony) = 0;
    virtual void wczytajSlownikAutoKorekta() = 0;  // Wczytaj_SlownikAutoKorekta
    virtual void zastosujTypyDokumentow() = 0;  // ZastosujTypyDokumentow
    virtual void ustawPasekBoczny(bool zLewej) = 0;  // Prawy_Pasek on that side of Suwak
    virtual QListWidget *poleHint() = 0;  // the hint list PoleHint
    virtual QToolButton *speedButton1() = 0;  // the analysis tab's SpeedButton1
    virtual QMenu *menuEkranu() = 0;  // the editors' context menu PopupEkran
    virtual void GMN99Click() = 0;  // the design page's details follow KonfSzczegoly inverted
};

}  // namespace shell
