/*
 * Loads the key over a set of defaults and compares the names reported as unread with the names a
 * save writes, so a single setting found makes the answer false.
 */
#include "shell/first_run/unwritten_settings.h"

#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"

namespace shell {

bool ustawieniaNiezapisane(platform::RegRoot root)
{
    platform::Registry registry(root);
    // A key that cannot be opened counts as unwritten.
    if (!registry.openKeyReadOnly(settingsKey()))
        return true;
    // Every name the save writes is missing from the key.
    Ustawienia u = ustawieniaDomyslne(kSzerokiEkran);
    const QStringList nieprzeczytane = wczytajUstawienia(registry, u, kSzerokiEkran);
    for (const auto &[nazwa, wartosc] : wartosciUstawien(u))
        if (!nieprzeczytane.contains(nazwa, Qt::CaseInsensitive))
            return false;
    return true;
}

}  // namespace shell
