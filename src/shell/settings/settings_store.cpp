/*
 * Moves the settings record between memory and the registry by walking the descriptor table, so a
 * row there gives a setting its default, its loading and its saving without code here. A row
 * reaches its field through one of three accessors, and k picks the family member, being 0 for a
 * plain setting. Loading tries the key value by value and falls back on defaults; saving builds
 * the whole list of values, then writes it.
 */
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
    // A family packs its defaults into one number, bit k for member k + 1: for Konf_POM, k = 8
    // (td) gives on and k = 3 (dd) off.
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

// False leaves the field untouched, so the caller decides between the default and the value
// already held.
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

bool przyjmijLiczbe(const OpisUstawienia &o, qint32 &value)
{
    if (value >= o.min && value <= o.max)
        return true;
    // Konf_CzasPrzerwij (1 to 3600, marked) turns 0 into 1, while 5000 falls through and is
    // refused.
    if (value < o.min && (o.cechy & PonizejNaMinimum)) {
        value = o.min;
        return true;
    }
    return false;
}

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
    // The reset mask is ignored here, so the record also gets the defaults that ustawDomyslne
    // skips, such as that of Update.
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

QList<std::pair<QString, platform::RegValue>> wartosciUstawien(const Ustawienia &u)
{
    Ustawienia &values = const_cast<Ustawienia &>(u);  // the accessors only read here
    QList<std::pair<QString, platform::RegValue>> all;
    for (const OpisUstawienia &o : opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k) {
            platform::RegValue v;
            if (o.tekst) {
                v.type = platform::RegType::String;
                v.text = *o.tekst(values, k);
            } else {
                v.type = platform::RegType::DWord;
                // A negative integer keeps its bits as a DWORD: -1 goes out as 0xFFFFFFFF.
                v.dword = o.flaga ? quint32(*o.flaga(values, k) ? 1 : 0) : quint32(*o.liczba(values, k));
            }
            all.append({o.nazwaWartosci(k), v});
        }
    }
    return all;
}

void zapiszUstawienia(platform::Registry &registry, const Ustawienia &u)
{
    // A batch the caller opened stays open, so these writes are committed together with the
    // caller's own.
    const bool own = !registry.inBatch();
    if (own)
        registry.beginBatch();
    for (const auto &[name, value] : wartosciUstawien(u))
        registry.writeValue(name, value);
    if (own)
        registry.commitBatch();
}

QStringList wczytajHistorie(const platform::Registry &registry)
{
    QStringList entries;
    for (int n = 1; n <= kIloscHistorii; ++n) {
        QString path;
        registry.tryReadString(QStringLiteral("Historia%1").arg(n), path);
        // A missing entry still takes its place, so entry n stays at index n - 1.
        entries << path;
    }
    return entries;
}

}  // namespace shell
