#include "shell/clipboard_slots/clipboard_slots.h"

#include "platform/editor/synedit.h"

namespace shell {

namespace {
const QByteArray kZnacznik = QByteArrayLiteral("%paste%");
}

const QByteArray &Schowki::tekst(int k) const
{
    static const QByteArray pusty;
    return poprawny(k) ? m_teksty[k - 1] : pusty;
}

void Schowki::ustaw(int k, const QByteArray &text)
{
    if (!poprawny(k) || m_teksty[k - 1] == text)
        return;
    m_teksty[k - 1] = text;
    m_zmienione[k - 1] = true;
}

void Schowki::wczytany(int k, const QByteArray &text)
{
    if (poprawny(k))
        m_teksty[k - 1] = text;
}

bool Schowki::zmieniony(int k) const { return poprawny(k) && m_zmienione[k - 1]; }

void Schowki::oproznij()
{
    m_teksty.fill(QByteArray());
    m_zmienione.fill(false);
}

void Schowki::kopiuj(int k, const TSynEdit &edytor) { ustaw(k, edytor.selAvail() ? edytor.selText() : QByteArray()); }

void Schowki::wytnij(int k, TSynEdit &edytor)
{
    kopiuj(k, edytor);
    if (edytor.selAvail() && !edytor.readOnly())
        edytor.setSelText(QByteArray());
}

void Schowki::wklej(int k, TSynEdit &edytor) const
{
    if (pusty(k) || edytor.readOnly())
        return;
    edytor.setSelText(tekstWklejany(tekst(k), edytor.selAvail() ? edytor.selText() : QByteArray()));
}

QByteArray tekstWklejany(const QByteArray &slot, const QByteArray &zaznaczenie)
{
    const qsizetype at = slot.toLower().indexOf(kZnacznik);
    if (at < 0)
        return slot;
    QByteArray text = slot;
    return text.replace(at, kZnacznik.size(), zaznaczenie);
}

}  // namespace shell
