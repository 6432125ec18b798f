// The word files of the program folder: the dictionary "data\" + name + ".dic", the user's
// words "data\user-sl.dat" and the extra list "data\data-ws.dat" (one word a line, ISO 8859-2,
// the first 50 characters of a line counting).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tools {

class SlownikPisowni;

QString sciezkaSlownika(const QString &nazwa);  // "data\" + name + ".dic"
inline constexpr const char *SlownikUzytkownika = "data\\user-sl.dat";
inline constexpr const char *SlowaDodatkowe = "data\\data-ws.dat";

// Loads the table from the word files: with no dictionary file the table stays empty and
// IloscSlow becomes -1. A read error ends the loading there, the words read so far kept.
void wczytajSlownik(SlownikPisowni &slownik, const QString &nazwa, const std::function<void(int)> &postep = {});

// The words of a word list's text, one a line (CR LF or LF), each cut at 50 characters.
void dodajListe(SlownikPisowni &slownik, const QByteArray &tekst);

// Appends the word as a line of the user's words (in the user folder); false when that failed.
bool dopiszSlowoUzytkownika(const QByteArray &slowo, QString *blad = nullptr);

}  // namespace tools
