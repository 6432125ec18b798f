// The settings store's messages in the interface language, from the message table's own slots.
#pragma once

namespace shell {

class TablicaKomunikatow;

// Hands the store the texts the table holds now; called whenever the table changes language.
void ustawKomunikatyUstawien(const TablicaKomunikatow &tablica);

}  // namespace shell
