// The main window's settings dialog command: it hands over to the settings dialog controller,
// which sees the settings, the palette and the closing tags through HostOknaUstawien.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/typing/element_tables.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings_dialog/settings_dialog_controller.h"
#include "shell/settings_dialog/settings_dialog_host.h"

namespace {

// Forwards the dialog's loading and saving to the same window methods that the rest of the program
// uses, so the dialog has no settings path of its own.
class HostOknaUstawien : public shell::SettingsDialogHost {
public:
    explicit HostOknaUstawien(TMGlowny &okno) : m(okno) {}
    platform::RegRoot kluczGlowny() const override { return m.KluczGlowny; }
    bool zapiszUstawienia() override { return m.Zapisz_Ustawienia(); }
    void wczytajUstawienia() override { m.Wczytaj_Ustawienia(); }
    QString wybierzKolor() override
    {
        // The colour comes back through the window's field and not as a result of the call, so
        // WybranyKolorTekst may be read only after SprawdzKolor() has returned.
        m.SprawdzKolor(true);
        return m.WybranyKolorTekst;
    }
    QStringList znacznikiOpcjonalne() const override
    {
        // The list is made anew from the constant table on each call, so the dialog may change its
        // copy without touching the table.
        QStringList znaczniki;
        for (const char *z : authoring::ZnacznikiOpcjonalne)
            znaczniki << QLatin1String(z);
        return znaczniki;
    }
    shell::highlighting::ZestawKolorow &koloryKolorowania() override { return m.koloryKolorowania(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujOknoUstawien()
{
    m_k->oknoUstawien = new shell::SettingsDialogController(*this, std::make_unique<HostOknaUstawien>(*this), this);
    // MOpcje comes from the settings controller, so zbudujMenuUstawien() has to run before this
    // method.
    oknoUstawien().zbudujMenu(konfiguracja().MOpcje, MenuTry, Koniec3);
}

// Valid only after zbudujOknoUstawien(), since the pointer is dereferenced with no check.
shell::SettingsDialogController &TMGlowny::oknoUstawien() const { return *m_k->oknoUstawien; }

void TMGlowny::Ustawienia1Click(QObject *sender) { oknoUstawien().Ustawienia1Click(sender); }
