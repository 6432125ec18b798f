/*
 * Keeps the entries and a count of each lower-cased entry in step, so that a lookup needn't walk
 * the list.
 */
#include "tools/analyser/capped_list.h"

namespace tools {

void ListaOgraniczona::zapomnij(const QString &wpis)
{
    // With two equal entries listed, dropping one leaves the count at 1 and the name still found.
    const auto it = m_klucze.find(wpis.toLower());
    if (it != m_klucze.end() && --it.value() == 0)
        m_klucze.erase(it);
}

void ListaOgraniczona::dodaj(const QString &wpis)
{
    if (m_pojemnosc <= 0)
        return;
    if (m_wpisy.size() >= m_pojemnosc) {
        zapomnij(m_wpisy.last());
        m_wpisy.last() = wpis;
    } else {
        m_wpisy.append(wpis);
    }
    ++m_klucze[wpis.toLower()];
}

void ListaOgraniczona::dodajNowy(const QString &wpis)
{
    if (!zawiera(wpis))
        dodaj(wpis);
}

}  // namespace tools
