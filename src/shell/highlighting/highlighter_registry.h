// The highlighter colours in the settings: below the settings key, one subkey per highlighter
// and in it one subkey per attribute, holding the integers "Background", "Foreground" and
// "Style" (1 bold, 2 italic, 4 underline, 8 strike-out). Colours are 0x00BBGGRR; BrakKoloru
// stands for the editor's own background.
#pragma once

#include "platform/registry/registry.h"

namespace shell::highlighting {

class ZestawKolorow;

inline constexpr qint32 BrakKoloru = 0x1FFFFFFF;

// Takes every attribute found below the key; a missing subkey or value leaves those colours
// as they are.
void WczytajKolory(platform::RegRoot korzen, const QString &kluczUstawien, ZestawKolorow &kolory);
// Writes every attribute of the fourteen highlighters, creating the subkeys. Throws
// platform::RegistryError when a value cannot be written.
void ZapiszKolory(platform::RegRoot korzen, const QString &kluczUstawien, const ZestawKolorow &kolory);

}  // namespace shell::highlighting
