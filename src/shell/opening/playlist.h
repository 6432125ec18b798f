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

// GrajMP3's search: from entry aktualny (1-based, 0 before the first) on to the next entry
// naming an existing file, wrapping after the last, at most 20 steps. znaleziony false: none
// within them; aktualny is where the search stopped.
struct KrokListy {
    int aktualny = 0;
    bool znaleziony = false;
};
KrokListy nastepnyUtwor(const QStringList &utwory, int aktualny, bool (*istnieje)(const QString &) = nullptr);

// Makes the list from a sound file: a name without "m3u" is the only entry; a playlist gives each
// line naming an existing ".wav", ".mp3" or ".mid" file (lines starting with "#" or ";" are
// comments). Relative lines are taken from the playlist's folder; paths keep their case. A read
// failure keeps what was read and answers false.
bool WczytajListeOdtwarzania(const QString &sciezka, ListaOdtwarzania &lista);

}  // namespace shell
