// The main window's settings operations: each hands over to the settings controller, which
// sees the window's other concerns through HostUstawien.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "shell/language/language_controller.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_host.h"
#include "shell/settings/settings_menus.h"
#include "tools/analyser/analyser_controller.h"

#include <QAction>
#include <QMenuBar>
#include <QSplitter>
#include <QToolButton>

namespace {

// Opens the window's fields and a few of its actions to the settings controller. Where a method
// returns a plain reference, the controller reads and writes the window's own field, so a loaded
// value is in force at once and needs no copying back.
class HostUstawien : public shell::SettingsHost {
public:
    explicit HostUstawien(TMGlowny &okno) : m(okno) {}
    QString &katalogProgramu() override { return m.KatalogProgramu; }
    platform::RegRoot kluczGlowny() const override { return m.KluczGlowny; }
    int &uruchomien() override { return m.Uruchomien; }
    bool &konfSzczegoly() override { return m.KonfSzczegoly; }
    QString &wciecie() override { return m.Wciecie; }
    QString &sufiksXHTML() override { return m.SufiksXHTML; }
    void zbudujMenuJezyka(QMenu *opcje) override { m.jezyk().zbudujMenuJezyka(opcje); }
    bool zbudujPozycjeJezykow(const QString &jezyk) override { return m.jezyk().zbudujPozycjeJezykow(jezyk); }
    // The name is derived from the caption of the chosen language item, so AktualnyJezyk has to
    // point to an item before this is called. A change in the form of the captions also changes
    // what is stored here.
    void ustawNazweJezyka() override { m.jezyk().NazwaJezyka = shell::nazwaZPodpisu(m.jezyk().AktualnyJezyk->text()); }
    shell::highlighting::ZestawKolorow &koloryKolorowania() override { return m.koloryKolorowania(); }
    void historiaUpdate() override { m.HistoriaUpdate(); }
    void przelaczPodgladDynamiczny(bool zaznaczony) override
    {
        // Without the menu item nothing happens, neither the mark nor the command.
        if (!m.GMN57)
            return;
        // QAction::setChecked() does not emit triggered(), so the command is called by hand. The
        // mark is set first, so that GMN57Click() runs with the item already in its new state.
        m.GMN57->setChecked(zaznaczony);
        m.GMN57Click();
    }
    void wczytajSlownikAutoKorekta() override { m.Wczytaj_SlownikAutoKorekta(); }
    void zastosujTypyDokumentow() override { m.ZastosujTypyDokumentow(); }
    void ustawPasekBoczny(bool zLewej) override
    {
        // QSplitter moves a widget that it already holds, so the panel need not be taken out
        // first. With an editor and the panel in the splitter, index 0 puts the panel on the left
        // and index 1 on the right.
        if (m.Suwak && m.Prawy_Pasek)
            m.Suwak->insertWidget(zLewej ? 0 : 1, m.Prawy_Pasek);
    }
    // Reads a member of the hint list controller, so that controller has to be built before the
    // settings ask for the list. The same holds for the analyser and its button below.
    QListWidget *poleHint() override { return m.listaPodpowiedzi().PoleHint; }
    QToolButton *speedButton1() override { return m.analizator().widzety().SpeedButton1; }
    QMenu *menuEkranu() override { return m.PopupEkran; }
    void GMN99Click() override { m.GMN99Click(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujMenuUstawien()
{
    // The controller has to be stored before konfiguracja() is used, here and in the forwarders
    // below. Other builders take MOpcje from it, so this method has to run ahead of them.
    m_k->konfiguracja = new shell::SettingsController(*this, std::make_unique<HostUstawien>(*this), this);
    konfiguracja().zbudujMenu(menuBar(), MDokument);
}

void TMGlowny::Domyslne_Ustawienia() { konfiguracja().Domyslne_Ustawienia(); }

void TMGlowny::Wczytaj_Ustawienia() { konfiguracja().Wczytaj_Ustawienia(); }

bool TMGlowny::Zapisz_Ustawienia() { return konfiguracja().Zapisz_Ustawienia(); }

void TMGlowny::Uaktywnij1Click() { konfiguracja().Uaktywnij1Click(); }

void TMGlowny::Zatwierdz_Zmiany() { konfiguracja().Zatwierdz_Zmiany(); }

void TMGlowny::GMN97Click() { konfiguracja().GMN97Click(); }
