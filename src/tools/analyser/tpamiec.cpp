/*
 * Keeps a text in two parallel forms, as read and in lower case, so that a search in either yields
 * positions valid in both. Loading rebuilds both and removal cuts both alike.
 */
#include "tools/analyser/tpamiec.h"

#include "platform/text/text_lines.h"

namespace tools {

QByteArray maleAscii(const QByteArray &tekst)
{
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    char *w = wynik.data();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        // Only A to Z change, each to one byte, so lengths and positions stay equal.
        w[i] = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    }
    return wynik;
}

bool TPamiec::Wczytaj(const QString &plik, qint64 najwiecej)
{
    QByteArray bajty;
    if (!platform::readBytes(plik, bajty, najwiecej))
        return false;
    Ustaw(bajty);
    return true;
}

void TPamiec::Ustaw(const QByteArray &tekst)
{
    // Every line ends in CR LF, whatever ending it had (LF, CR LF or CR).
    m_tekst.clear();
    m_tekst.reserve(tekst.size() + tekst.size() / 16 + 2);
    const qsizetype n = tekst.size();
    qsizetype poczatek = 0;
    // "a", CR, "b", LF, LF, "c" becomes the four lines "a", "b", an empty one and "c", each with
    // CR LF. An empty text stays empty.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = tekst[i];
        if (c != '\n' && c != '\r')
            continue;
        m_tekst.append(tekst.constData() + poczatek, i - poczatek).append("\r\n");
        if (c == '\r' && i + 1 < n && tekst[i + 1] == '\n')
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < n)
        m_tekst.append(tekst.constData() + poczatek, n - poczatek).append("\r\n");
    m_male = maleAscii(m_tekst);
    m_pozycje.fill(0);
}

// Slots already written are not shifted, so positions found earlier must be searched for again.
void TPamiec::Usun(int start, int ile)
{
    m_tekst.remove(start, ile);
    m_male.remove(start, ile);
}

void TPamiec::UsunBiale()
{
    qsizetype i = 0;
    while (i < m_tekst.size() && static_cast<unsigned char>(m_tekst[i]) <= 32)
        ++i;
    Usun(0, int(i));
}

bool TPamiec::Znajdz(const QByteArray &slowo, bool wielkosc, int slot)
{
    const qsizetype p = wielkosc ? m_tekst.indexOf(slowo) : m_male.indexOf(maleAscii(slowo));
    m_pozycje[std::size_t(slot - 1)] = int(p);
    return p >= 0;
}

}  // namespace tools
