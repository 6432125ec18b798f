/*
 * Builds the colouring page's list on the first call and keeps it unchanged until the program
 * ends, so the pointers kolorowanieStrony hands out stay valid. That lookup is case-sensitive,
 * unlike the sorting.
 */
#include "shell/settings_dialog/highlighter_list.h"

#include <algorithm>

namespace shell {

const QList<KolorowanieStrony> &kolorowaniaStrony()
{
    static const QList<KolorowanieStrony> lista = [] {
        QList<KolorowanieStrony> l;
        const auto dodaj = [&l](const highlighting::OpisKolorowania &o) {
            const QString jezyk = QString::fromLatin1(o.jezyk);
            // The first entry of a language name wins. The batch one is added last, so it would
            // not displace an entry of the same name.
            if (std::none_of(l.cbegin(), l.cend(), [&](const KolorowanieStrony &k) { return k.jezyk == jezyk; }))
                l.append({jezyk, o.rodzaj, o.probka});
        };
        for (const highlighting::OpisKolorowania &o : highlighting::KolorowaniaZKolorami)
            dodaj(o);
        dodaj(highlighting::KolorowanieWsadowe);
        std::stable_sort(l.begin(), l.end(), [](const KolorowanieStrony &a, const KolorowanieStrony &b) {
            return a.jezyk.compare(b.jezyk, Qt::CaseInsensitive) < 0;
        });
        return l;
    }();
    return lista;
}

const KolorowanieStrony *kolorowanieStrony(const QString &jezyk)
{
    for (const KolorowanieStrony &k : kolorowaniaStrony())
        if (k.jezyk == jezyk)
            return &k;
    return nullptr;
}

}  // namespace shell
