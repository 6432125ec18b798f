// The MySQL administration window made for the main window.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "tools/mysql_admin/tadministruj.h"

QWidget *oknoAdministracjiMySQL(const authoring::WywolanieOkna &w)
{
    KontekstAdministracji k;
    if (auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel)) {
        k.okno = glowny;
        k.klucz = glowny->KluczGlowny;
    }
    return new TAdministruj(k, w.wlasciciel);
}
