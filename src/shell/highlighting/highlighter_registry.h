// The highlighter colours in the settings: below the settings key, one subkey per highlighter
// and in it one subkey per attribute, holding the integers "Background", "Foreground" and
// "Style" (1 bold, 2 italic, 4 underline, 8 strike-out). Colours are 0x00BBGGRR; BrakKoloru
// stands for the editor's own background.
#pragma once

#include "platform/registry/registry.h"

class QColor;

namespace platform {
class RegKeyNode;
}

namespace shell::highlighting {

class ZestawKolorow;
struct AtrybutKoloru;

inline constexpr qint32 BrakKoloru = 0x1FFFFFFF;

// A colour as the settings and the profile colour files hold it.
qint32 KolorDoLiczby(const QColor &kolor);
// The colour of a stored number; false for a system colour (0xFF0000nn), which has no fixed
// value here and leaves the colour as it is.
bool KolorZLiczby(qint32 wartosc, QColor &kolor);

// The numbers an attribute is kept as, in the order the settings and files hold them.
inline constexpr int IloscLiczbAtrybutu = 3;
inline constexpr const char *KluczeAtrybutu[IloscLiczbAtrybutu] = {"Background", "Foreground", "Style"};
// Takes number k of KluczeAtrybutu into the attribute: a system colour, and "no colour" for
// the foreground, leave that colour as it is; the style keeps its four bits.
void UstawLiczbeAtrybutu(AtrybutKoloru &a, int k, qint32 w);
qint32 LiczbaAtrybutu(const AtrybutKoloru &a, int k);

// Takes every attribute found below the key; a missing subkey or value leaves those colours
// as they are.
void WczytajKolory(platform::RegRoot korzen, const QString &kluczUstawien, ZestawKolorow &kolory);
// Writes every attribute of the fourteen highlighters, creating the subkeys. Throws
// platform::RegistryError when a value cannot be written.
void ZapiszKolory(platform::RegRoot korzen, const QString &kluczUstawien, const ZestawKolorow &kolory);
// The same into the settings key's node of a tree being changed; answers whether it changed.
[[nodiscard]] bool ZapiszKoloryWKluczu(platform::RegKeyNode &ustawienia, const ZestawKolorow &kolory);

}  // namespace shell::highlighting
