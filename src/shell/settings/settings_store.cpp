#include "shell/settings/settings_store.h"

#include "platform/registry/registry.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_table.h"

namespace shell {

namespace {

bool domyslnaFlaga(const OpisUstawienia &o, int k, int szerokoscEkranu)
{
    if (o.cechy & WedlugEkranu)
        return szerokoscEkranu > kSzerokiEkran;
    return o.ile == 1 ? o.domyslnie != 0 : ((o.domyslnie >> k) & 1) != 0;
}

// Member k of the row takes its default.
void ustawDomyslna(const OpisUstawienia &o, int k, Ustawienia &u, int szerokoscEkranu)
{
    if (o.flaga)
        *o.flaga(u, k) = domyslnaFlaga(o, k, szerokoscEkranu);
    else if (o.liczba)
        *o.liczba(u, k) = int(o.domyslnie);
    else
        *o.tekst(u, k) = QString::fromUtf8(o.domyslnyTekst);
}

// True when the read value stands (below the range raised to its lower end where the row says
// so); false when the setting takes its default.
bool przyjmijLiczbe(const OpisUstawienia &o, qint32 &value)
{
    if (value >= o.min && value <= o.max)
        return true;
    if (value < o.min && (o.cechy & PonizejNaMinimum)) {
        value = o.min;
        return true;
    }
    return false;
}

bool wczytajJedna(const platform::Registry &registry, const OpisUstawienia &o, int k, Ustawienia &u)
{
    const QString name = o.nazwaWartosci(k);
    if (o.tekst) {
        QString text;
        if (registry.tryReadString(name, text) != platform::RegRead::Ok)
            return false;
        if (o.dlugosc > 0)
            text.truncate(o.dlugosc);
        *o.tekst(u, k) = text;
        return true;
    }
    qint32 value = 0;
    if (registry.tryReadInteger(name, value) != platform::RegRead::Ok)
        return false;
    if (o.flaga) {
        *o.flaga(u, k) = value != 0;
        return true;
    }
    if (!przyjmijLiczbe(o, value))
        return false;
    *o.liczba(u, k) = value;
    return true;
}

}  // namespace

void ustawDomyslne(Ustawienia &u, int szerokoscEkranu)
{
    for (const OpisUstawienia &o : opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k) {
            if (o.resetowany(k))
                ustawDomyslna(o, k, u, szerokoscEkranu);
        }
    }
}

Ustawienia ustawieniaDomyslne(int szerokoscEkranu)
{
    Ustawienia u;
    for (const OpisUstawienia &o : opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k)
            ustawDomyslna(o, k, u, szerokoscEkranu);
    }
    return u;
}

QStringList wczytajUstawienia(const platform::Registry &registry, Ustawienia &u, int szerokoscEkranu)
{
    QStringList notRead;
    for (const OpisUstawienia &o : opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k) {
            if (wczytajJedna(registry, o, k, u))
                continue;
            notRead << o.nazwaWartosci(k);
            if (o.resetowany(k))
                ustawDomyslna(o, k, u, szerokoscEkranu);
        }
    }
    return notRead;
}

void zapiszUstawienia(platform::Registry &registry, const Ustawienia &u)
{
    Ustawienia &values = const_cast<Ustawienia &>(u);  // the accessors only read here
    const bool own = !registry.inBatch();
    if (own)
        registry.beginBatch();
    for (const OpisUstawienia &o : opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k) {
            const QString name = o.nazwaWartosci(k);
            if (o.flaga)
                registry.writeBool(name, *o.flaga(values, k));
            else if (o.liczba)
                registry.writeInteger(name, *o.liczba(values, k));
            else
                registry.writeString(name, *o.tekst(values, k));
        }
    }
    if (own)
        registry.commitBatch();
}

QStringList wczytajHistorie(const platform::Registry &registry)
{
    QStringList entries;
    for (int n = 1; n <= kIloscHistorii; ++n) {
        QString path;
        registry.tryReadString(QStringLiteral("Historia%1").arg(n), path);
        entries << path;
    }
    return entries;
}

}  // namespace shell
