/*
 * Hands the texts of a message table to the registry and desktop layers, which keep their own
 * texts and know nothing of the table's slots. Registry texts go through a table of pairs, the two
 * desktop texts straight into a shared structure. Each call passes every text again, so it has to
 * be repeated when another table takes over.
 */
#include "shell/settings/settings_messages.h"

#include "platform/desktop/desktop_integration.h"
#include "platform/registry/registry_texts.h"
#include "shell/language/message_table.h"
#include "shell/language/own_messages.h"

#include <utility>

namespace shell {

void ustawKomunikatyUstawien(const TablicaKomunikatow &tablica)
{
    using platform::RegistryText;
    static const std::pair<RegistryText, int> kSloty[] = {
        {RegistryText::NotRegularFile, SlotRejestrNieZwykly},
        {RegistryText::CannotRead, SlotRejestrNieOdczytany},
        {RegistryText::UnreadableSettings, SlotRejestrNieczytelny},
        {RegistryText::UnreadableSettingsKept, SlotRejestrOdlozony},
        {RegistryText::CannotReadAsSettings, SlotRejestrNieUstawienia},
        {RegistryText::CannotSave, SlotRejestrNieZapisany},
        {RegistryText::CannotCreateFolder, SlotRejestrBrakFolderu},
        {RegistryText::LockHeld, SlotRejestrZablokowany},
        {RegistryText::CannotCreateLock, SlotRejestrBrakBlokady},
        {RegistryText::CannotWrite, SlotRejestrBladZapisu},
        {RegistryText::ValueMissing, SlotRejestrBrakWartosci},
        {RegistryText::WrongType, SlotRejestrZlyTyp},
        {RegistryText::NoKeyOpen, SlotRejestrBrakKlucza},
        {RegistryText::KeyReadOnly, SlotRejestrTylkoOdczyt},
        {RegistryText::InvalidValue, SlotRejestrZlaWartosc},
        {RegistryText::DefaultValueName, SlotRejestrDomyslna},
    };
    // A new RegistryText needs its row above, or the build stops here. Only the number of rows is
    // compared, so keep exactly one row for each text.
    static_assert(std::size(kSloty) == size_t(RegistryText::Count));
    for (const auto &[tekst, slot] : kSloty)
        platform::setRegistryText(tekst, tablica.tekst(slot));
    // Must stay a reference: a copy would take the two texts and leave the shared ones unchanged.
    platform::desktop::DesktopTexts &pulpit = platform::desktop::desktopTexts();
    pulpit.noSendTo = tablica.tekst(SlotPulpitBezWyslijDo);
    pulpit.noFavorites = tablica.tekst(SlotPulpitBezUlubionych);
}

}  // namespace shell
