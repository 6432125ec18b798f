#include "shell/highlighting/highlighter_registry.h"

#include "platform/registry/registry_store.h"
#include "platform/registry/registry_tree.h"
#include "shell/highlighting/highlighter_colours.h"

namespace shell::highlighting {

namespace {

qint32 doRejestru(const QColor &kolor)
{
    if (!kolor.isValid())
        return BrakKoloru;
    return qint32(kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16));
}

// System colours (0xFF0000nn) have no fixed value here: they leave the colour as it is.
bool zRejestru(qint32 wartosc, QColor &kolor)
{
    const quint32 w = quint32(wartosc);
    if (w == quint32(BrakKoloru)) {
        kolor = QColor();
        return true;
    }
    if (w > 0x00FFFFFF)
        return false;
    kolor = QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
    return true;
}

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
            for (AtrybutKoloru a : kolory.atrybuty(o.rodzaj)) {
                const platform::RegKeyNode *klucz = podklucz->child(a.Nazwa);
                if (!klucz)
                    continue;
                qint32 w = 0;
                if (liczba(*klucz, "Background", w))
                    zRejestru(w, a.Tlo);
                QColor przod;
                if (liczba(*klucz, "Foreground", w) && zRejestru(w, przod) && przod.isValid())
                    a.Przod = przod;
                if (liczba(*klucz, "Style", w))
                    a.Wyglad = w & (Pogrubiony | Kursywa | Podkreslony | Przekreslony);
                wczytane[i].append(a);
            }
        }
    });
    for (int i = 0; i < IloscKolorowanZKolorami; ++i)
        kolory.ustaw(KolorowaniaZKolorami[i].rodzaj, wczytane[i]);
}

void ZapiszKolory(platform::RegRoot korzen, const QString &kluczUstawien, const ZestawKolorow &kolory)
{
    // One change of the root file for all of them.
    platform::registry_store::modify(korzen, [&](platform::RegKeyNode &drzewo) {
        platform::RegKeyNode &ustawienia = platform::ensureKey(drzewo, kluczUstawien);
        bool zmiana = false;
        for (const OpisKolorowania &o : KolorowaniaZKolorami) {
            platform::RegKeyNode &podklucz = ustawienia.ensureChild(QLatin1String(o.podklucz));
            for (const AtrybutKoloru &a : kolory.atrybuty(o.rodzaj)) {
                platform::RegKeyNode &klucz = podklucz.ensureChild(a.Nazwa);
                zmiana |= klucz.setEntry(QStringLiteral("Background"), dword(doRejestru(a.Tlo)));
                zmiana |= klucz.setEntry(QStringLiteral("Foreground"), dword(doRejestru(a.Przod)));
                zmiana |= klucz.setEntry(QStringLiteral("Style"), dword(a.Wyglad));
            }
        }
        return zmiana;
    });
}

}  // namespace shell::highlighting
