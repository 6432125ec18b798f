/*
 * Keeps two sets of texts: the numbered slots, filled by position, and the own slots, filled by
 * name. Defaults go in first, then wpisz and wpiszWlasne lay a language file's entries over them.
 * wpisz stores texts unconverted; "#13#10" in them changes only when konwertuj runs afterwards.
 */
#include "shell/language/message_table.h"

#include "shell/language/message_defaults.h"

namespace shell {

namespace {

const QString kZnakNowejLiniiKomunikatu = QStringLiteral("#13#10");

}  // namespace

bool oknoGlowne(const QString &window) { return window.compare(QLatin1String("mglowny"), Qt::CaseInsensitive) == 0; }

void TablicaKomunikatow::ustawDomyslne()
{
    for (int slot = 0; slot < kIloscSlotow; ++slot)
        teksty[slot] = domyslnyKomunikat(slot);
    IloscKomunikatow = kIloscDomyslnych;
    m_slotyOkien.clear();
    konwertuj();
    // With no entries to match, every own slot falls back to its default.
    wpiszWlasne({});
}

void TablicaKomunikatow::konwertuj()
{
    for (int slot = 0; slot < kOstatniSlot; ++slot) {
        QString &text = teksty[slot];
        const qsizetype at = text.indexOf(kZnakNowejLiniiKomunikatu);
        if (at >= 0)
            text.replace(at, kZnakNowejLiniiKomunikatu.size(), QStringLiteral("\r\n"));
    }
}

QString TablicaKomunikatow::tekst(int slot) const
{
    if (slot >= kPierwszyWlasny && slot < SlotZaWlasnymi)
        return wlasne[size_t(slot - kPierwszyWlasny)];
    return slot >= 0 && slot < kIloscSlotow ? teksty[slot] : QString();
}

void TablicaKomunikatow::wpiszWlasne(const QList<TElement> &entries)
{
    for (int slot = kPierwszyWlasny; slot < SlotZaWlasnymi; ++slot) {
        QString text = domyslnyWlasny(slot);
        const QString name = nazwaWlasnego(slot).toLower();
        // The search does not stop at a match, so the last entry of a name wins. Only the slot's
        // name is lowered here; entry.Nazwa must already be lower case to match.
        for (const TElement &entry : entries) {
            if (entry.Kod.startsWith(QLatin1Char('O')) && entry.Nazwa == name)
                text = entry.Tekst;
        }
        // Converted here because konwertuj walks only teksty.
        wlasne[size_t(slot - kPierwszyWlasny)] = KonwertujTlumaczenie(text);
    }
}

void TablicaKomunikatow::wpisz(const QString &window, const QList<TElement> &entries)
{
    const QString name = window.toLower();
    int slot;
    if (oknoGlowne(name)) {
        // Filling the main window restarts the layout, so the places remembered for other windows
        // are dropped.
        m_slotyOkien.clear();
        slot = 0;
    } else {
        slot = m_slotyOkien.value(name, IloscKomunikatow);
        m_slotyOkien.insert(name, slot);
    }
    for (const TElement &entry : entries) {
        if (!entry.Kod.startsWith(QLatin1Char('O')))
            continue;
        teksty[slot] = entry.Tekst;
        if (slot < kOstatniSlot)
            ++slot;
    }
    // The main window resets the counter, other windows only raise it. After 10 main entries it is
    // 164; a new window with 3 entries takes 164 to 166 and leaves 167, and showing it again
    // refills the same three slots.
    IloscKomunikatow = oknoGlowne(name) ? qMax(slot, kIloscDomyslnych) : qMax(IloscKomunikatow, slot);
}

}  // namespace shell
