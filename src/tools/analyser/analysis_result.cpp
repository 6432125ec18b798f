/*
 * Builds up an analysis result: a running hash of names with their parents, and a flat list of
 * tree nodes.
 */
#include "tools/analyser/analysis_result.h"

namespace tools {

void SumaNazw::bajt(unsigned char b)
{
    m_h ^= b;
    m_h *= 1099511628211ull;
}

void SumaNazw::dodaj(const QString &nazwa, int rodzic)
{
    for (const QChar c : nazwa) {
        bajt(static_cast<unsigned char>(c.unicode() & 0xFF));
        bajt(static_cast<unsigned char>(c.unicode() >> 8));
    }
    const auto r = static_cast<quint32>(rodzic);
    for (int i = 0; i < 4; ++i)
        bajt(static_cast<unsigned char>(r >> (8 * i)));
    // Closes the entry after the parent's four bytes, low byte first; a root's -1 gives four 0xFF
    // bytes.
    bajt(0xFF);
}

int WynikAnalizy::dodajWezel(int rodzic, int obrazek, int linia, const QString &tekst)
{
    wezly.push_back({rodzic, obrazek, linia, tekst});
    // The new node's index, which its children pass as rodzic.
    return int(wezly.size()) - 1;
}

}  // namespace tools
