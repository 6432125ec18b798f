/*
 * Keeps the slot texts and their changed flags in two arrays, slot k at index k - 1. Setting a
 * text marks and reports the slot, while loading one does neither.
 */
#include "shell/clipboard_slots/clipboard_slots.h"

namespace shell {

QByteArray Schowki::tekst(int k) const { return poprawny(k) ? m_teksty[k - 1] : QByteArray(); }

void Schowki::ustaw(int k, const QByteArray &text)
{
    if (!poprawny(k) || m_teksty[k - 1] == text)
        return;
    m_teksty[k - 1] = text;
    m_zmienione[k - 1] = true;
    // Called last, so the callback already sees the new text and flag.
    if (m_poZmianie)
        m_poZmianie();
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

}  // namespace shell
