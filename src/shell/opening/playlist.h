// The music playlist: up to 500 paths, filled from one sound file or an ".m3u" list.
#pragma once

#include <QStringList>

namespace shell {

struct ListaOdtwarzania {
    static constexpr int Pojemnosc = 500;
    QStringList utwory;  // ListaOdtwarzania, entry 1 first; IloscUtworow is its size
    int AktualnyUtwor = 0;  // the entry playing, 0 before the first
    QString Muzyka;  // the last sound file or playlist handed over

    // Adds an entry; with the list full, the entry replaces the last one.
    void dodaj(const QString &sciezka);
};

// Makes the list from a sound file: a name without "m3u" is the only entry; a playlist gives each
// line naming an existing ".wav", ".mp3" or ".mid" file (lines starting with "#" or ";" are
// comments). Relative lines are taken from the playlist's folder; paths keep their case. A read
// failure keeps what was read and answers false.
bool WczytajListeOdtwarzania(const QString &sciezka, ListaOdtwarzania &lista);

}  // namespace shell
