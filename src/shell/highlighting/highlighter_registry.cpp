/*
 * Turns highlighter attributes into three DWORD numbers and back, and moves them between a
 * ZestawKolorow and the registry tree. Reading collects altered copies inside the store's callback
 * and applies them afterwards; writing walks the same table of subkeys and creates the keys it
 * needs. UstawLiczbeAtrybutu and LiczbaAtrybutu both fix what number k means, so they must change
 * together with the order of KluczeAtrybutu.
 */
#include "shell/highlighting/highlighter_registry.h"

#include "platform/registry/registry_store.h"
#include "platform/registry/registry_tree.h"
#include "shell/highlighting/highlighter_colours.h"

namespace shell::highlighting {

namespace {

// Leaves wynik untouched when the entry is absent or is not a DWORD.
bool liczba(const platform::RegKeyNode &klucz, const char *nazwa, qint32 &wynik)
{
    const platform::RegEntry *e = klucz.entry(QLatin1String(nazwa));
    if (!e || e->value.type != platform::RegType::DWord)
        return false;
    wynik = qint32(e->value.dword);
    return true;
}

platform::RegValue dword(qint32 w)
{
    platform::RegValue v;
    v.type = platform::RegType::DWord;
    v.dword = quint32(w);
    return v;
}

}  // namespace

qint32 KolorDoLiczby(const QColor &kolor)
{
    if (!kolor.isValid())
        return BrakKoloru;
    // Red takes the low byte: red 255, green 128, blue 0 gives 0x000080FF. Alpha is dropped.
    return qint32(kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16));
}

bool KolorZLiczby(qint32 wartosc, QColor &kolor)
{
    const quint32 w = quint32(wartosc);
    // Tested before the range check, which would refuse 0x1FFFFFFF as too large.
    if (w == quint32(BrakKoloru)) {
        kolor = QColor();
        return true;
    }
    // The comparison has to be unsigned: 0xFF000005 is negative as a qint32 and would pass a
    // signed one.
    if (w > 0x00FFFFFF)
        return false;
    kolor = QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
    return true;
}

void UstawLiczbeAtrybutu(AtrybutKoloru &a, int k, qint32 w)
{
    QColor kolor;
    switch (k) {
    case 0:
        KolorZLiczby(w, a.Tlo);
        break;
    case 1:
        // Goes through a local colour, so that BrakKoloru, valid for the background above, cannot
        // leave the text without a colour.
        if (KolorZLiczby(w, kolor) && kolor.isValid())
            a.Przod = kolor;
        break;
    default:
        // Unknown bits are cut off: 19, which is 16 + 2 + 1, is kept as 3.
        a.Wyglad = w & (Pogrubiony | Kursywa | Podkreslony | Przekreslony);
    }
}

qint32 LiczbaAtrybutu(const AtrybutKoloru &a, int k)
{
    return k == 0 ? KolorDoLiczby(a.Tlo) : k == 1 ? KolorDoLiczby(a.Przod) : qint32(a.Wyglad);
}

void WczytajKolory(platform::RegRoot korzen, const QString &kluczUstawien, ZestawKolorow &kolory)
{
    // Read first, apply after: applying repaints editors, which must not happen inside the store.
    std::array<QList<AtrybutKoloru>, IloscKolorowanZKolorami> wczytane;
    platform::registry_store::read(korzen, [&](const platform::RegKeyNode &drzewo) {
        const platform::RegKeyNode *ustawienia = platform::findKey(drzewo, kluczUstawien);
        if (!ustawienia)
            return;
        for (int i = 0; i < IloscKolorowanZKolorami; ++i) {
            const OpisKolorowania &o = KolorowaniaZKolorami[i];
            const platform::RegKeyNode *podklucz = ustawienia->child(QLatin1String(o.podklucz));
            if (!podklucz)
                continue;
            // Works on a copy, so numbers not found keep their present values and kolory stays
            // untouched inside the callback.
            for (AtrybutKoloru a : kolory.atrybuty(o.rodzaj)) {
                const platform::RegKeyNode *klucz = podklucz->child(a.Nazwa);
                if (!klucz)
                    continue;
                for (int k = 0; k < IloscLiczbAtrybutu; ++k) {
                    qint32 w = 0;
                    if (liczba(*klucz, KluczeAtrybutu[k], w))
                        UstawLiczbeAtrybutu(a, k, w);
                }
                wczytane[i].append(a);
            }
        }
    });
    // A highlighter with nothing stored has an empty list here, and ustaw then sends no signal.
    for (int i = 0; i < IloscKolorowanZKolorami; ++i)
        kolory.ustaw(KolorowaniaZKolorami[i].rodzaj, wczytane[i]);
}

void ZapiszKolory(platform::RegRoot korzen, const QString &kluczUstawien, const ZestawKolorow &kolory)
{
    // One change of the root file for all of them.
    platform::registry_store::modify(korzen, [&](platform::RegKeyNode &drzewo) {
        return ZapiszKoloryWKluczu(platform::ensureKey(drzewo, kluczUstawien), kolory);
    });
}

bool ZapiszKoloryWKluczu(platform::RegKeyNode &ustawienia, const ZestawKolorow &kolory)
{
    bool zmiana = false;
    for (const OpisKolorowania &o : KolorowaniaZKolorami) {
        platform::RegKeyNode &podklucz = ustawienia.ensureChild(QLatin1String(o.podklucz));
        for (const AtrybutKoloru &a : kolory.atrybuty(o.rodzaj)) {
            platform::RegKeyNode &klucz = podklucz.ensureChild(a.Nazwa);
            // The |= evaluates its right side every time; a short-circuiting || would stop writing
            // after the first change.
            for (int k = 0; k < IloscLiczbAtrybutu; ++k)
                zmiana |= klucz.setEntry(QLatin1String(KluczeAtrybutu[k]), dword(LiczbaAtrybutu(a, k)));
        }
    }
    return zmiana;
}

}  // namespace shell::highlighting
