// The text buffer of one scanned file: its lines each followed by CR LF, a lower-case copy of
// the same length, and ten position slots that Znajdz writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace tools {

class TPamiec {
public:
    // False when the file is no regular file, cannot be read or is longer than najwiecej.
    bool Wczytaj(const QString &plik, qint64 najwiecej);
    void Ustaw(const QByteArray &tekst);  // the same from text in memory
    int Dlugosc() const { return int(m_tekst.size()); }
    void Usun(int start, int ile);  // start counts from 0
    void UsunBiale();  // leading characters of code 32 or less
    // Position of the word (lower-cased in the lower copy unless case-sensitive) into the slot
    // (1 to 10), -1 when absent; true when found.
    bool Znajdz(const QByteArray &slowo, bool wielkosc, int slot);
    int Pozycja(int slot) const { return m_pozycje[std::size_t(slot - 1)]; }

    const QByteArray &Tekst() const { return m_tekst; }
    const QByteArray &Male() const { return m_male; }

private:
    QByteArray m_tekst;
    QByteArray m_male;
    std::array<int, 10> m_pozycje{};
};

// ASCII lower case, byte for byte.
QByteArray maleAscii(const QByteArray &tekst);

}  // namespace tools
