// The settings fields the main window uses so far: defaults, loading and saving as one table.
#include "shell/settings/settings_key.h"
#include "shell/main_window/tmglowny.h"

#include "platform/services/errors.h"
#include "shell/highlighting/highlighter_registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QSplitter>

namespace {

// Ties a stored name to a TMGlowny member and its default. A row in kFlags is enough for a flag to
// be defaulted, loaded and saved.
struct FlagSetting {
    const char *name;
    bool TMGlowny::*field;
    bool byDefault;
};

// In the order in which the settings are read.
const FlagSetting kFlags[] = {
    {"Konf_Otwieranie", &TMGlowny::Konf_Otwieranie, true},
    {"Konf_NaSrodku", &TMGlowny::Konf_NaSrodku, true},
    {"Konf_Minimize", &TMGlowny::Konf_Minimize, false},
    {"Konf_Wyrownanie", &TMGlowny::Konf_Wyrownanie, false},
    {"Konf_PasekStatus", &TMGlowny::Konf_PasekStatus, true},
    {"Konf_JednoUruchom", &TMGlowny::Konf_JednoUruchom, true},
    {"Konf_Wizytowka", &TMGlowny::Konf_Wizytowka, true},
    {"Konf_Zamykanie", &TMGlowny::Konf_Zamykanie, false},
    {"XHTMLEnabled", &TMGlowny::XHTMLEnabled, false},
    {"Konf_RozpoznajKod", &TMGlowny::Konf_RozpoznajKod, true},
    {"Konf_SzybkiPodglad", &TMGlowny::Konf_SzybkiPodglad, false},
    {"Konf_Podpowiedzi", &TMGlowny::Konf_Podpowiedzi, true},
    {"Konf_PokazywacTAG", &TMGlowny::Konf_PokazywacTAG, true},
};

struct NumberSetting {
    const char *name;
    int TMGlowny::*field;
    int byDefault;
};

const NumberSetting kNumbers[] = {
    {"Konf_Kodowanie", &TMGlowny::Konf_Kodowanie, 1},
    {"Konf_SzybkiPodgladT", &TMGlowny::Konf_SzybkiPodgladT, 1000},
    {"Konf_PodpowiedziReak", &TMGlowny::Konf_PodpowiedziReak, 1500},
    {"Konf_CzasKopia", &TMGlowny::Konf_CzasKopia, 360},
};

}  // namespace

void TMGlowny::Domyslne_Ustawienia()
{
    platform::OperationCode code(KodOperacji, 10048);
    for (const FlagSetting &flag : kFlags)
        this->*flag.field = flag.byDefault;
    for (const NumberSetting &number : kNumbers)
        this->*number.field = number.byDefault;
    // These two are in neither table, so the loops that load and save do not touch them.
    Uruchomien = 0;
    KonfSzczegoly = false;
}

// Fills the fields from the registry and then applies them. If the key cannot be opened the fields
// keep their present values, and Zatwierdz_Zmiany still runs.
void TMGlowny::Wczytaj_Ustawienia()
{
    platform::OperationCode code(KodOperacji, 10010);
    KatalogProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    platform::Registry registry(KluczGlowny);
    if (registry.openKey(shell::settingsKey(), true)) {
        shell::highlighting::WczytajKolory(KluczGlowny, shell::settingsKey(), koloryKolorowania());
        for (const FlagSetting &flag : kFlags) {
            qint32 value = 0;
            if (registry.tryReadInteger(QString::fromLatin1(flag.name), value) != platform::RegRead::Ok) {
                // One unreadable flag resets all flags and numbers, including flags already read.
                // A new row in kFlags therefore makes settings saved without it fall back to the
                // defaults.
                Domyslne_Ustawienia();
                break;
            }
            this->*flag.field = value != 0;
        }
        // Numbers are read one by one, even after that fallback, and a missing one keeps the
        // field's value. If Konf_CzasKopia is missing, it is 360 after a fallback, otherwise
        // whatever it held before.
        for (const NumberSetting &number : kNumbers) {
            qint32 value = 0;
            if (registry.tryReadInteger(QString::fromLatin1(number.name), value) == platform::RegRead::Ok)
                this->*number.field = value;
        }
    }
    Zatwierdz_Zmiany();
}

// Writes both tables under the names that loading reads. The colours are handed over before the
// key is opened here, so they do not depend on that opening.
void TMGlowny::Zapisz_Ustawienia()
{
    platform::OperationCode code(KodOperacji, 10011);
    shell::highlighting::ZapiszKolory(KluczGlowny, shell::settingsKey(), koloryKolorowania());
    platform::Registry registry(KluczGlowny);
    if (!registry.openKey(shell::settingsKey(), true))
        return;
    for (const FlagSetting &flag : kFlags)
        registry.writeBool(QString::fromLatin1(flag.name), this->*flag.field);
    for (const NumberSetting &number : kNumbers)
        registry.writeInteger(QString::fromLatin1(number.name), this->*number.field);
}

// Carries the field values over to the window and the open documents; code that changes the fields
// has to call it for them to show.
void TMGlowny::Zatwierdz_Zmiany()
{
    platform::OperationCode code(KodOperacji, 10009);
    // Side panel on the left with "Konf_Wyrownanie" on, else on the right.
    if (Suwak && Prawy_Pasek)
        Suwak->insertWidget(Konf_Wyrownanie ? 0 : 1, Prawy_Pasek);
    // Minimising into the tray follows "Konf_Minimize" (see changeEvent).
    // The live-preview pane follows "Konf_SzybkiPodglad" (the command inverts the mark).
    if (GMN57) {
        // Set to the opposite on purpose: with Konf_SzybkiPodglad true the mark is first cleared,
        // and GMN57Click then turns it on.
        GMN57->setChecked(!Konf_SzybkiPodglad);
        GMN57Click();
    }
    // Every document takes the editor settings and its type with the highlighter anew.
    ZastosujTypyDokumentow();
}
