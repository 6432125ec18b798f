// What one analysis run produces: the tree's nodes, the three hint lists, the checksum of the
// names and the text statistics.
#pragma once

#include "tools/analyser/capped_list.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace tools {

// Pictures of the tree's nodes.
enum ObrazekWezla {
    ObrazekPlik = 51,
    ObrazekFunkcja = 54,
    ObrazekKlasa = 74,
    ObrazekObiekt = 117,
    ObrazekZmienna = 133,
};

struct WezelAnalizy {
    int rodzic = -1;  // index of the parent node, -1 the root
    int obrazek = 0;
    int linia = 0;  // line of the definition in its file, from 1; 0 none
    QString tekst;
};

// A 64-bit FNV-1a hash over the names and where they hang, so a rename or a move under
// another parent changes it.
class SumaNazw {
public:
    void dodaj(const QString &nazwa, int rodzic);
    quint64 wartosc() const { return m_h; }

private:
    void bajt(unsigned char b);
    quint64 m_h = 14695981039346656037ull;
};

struct Statystyki {
    int litery = 0;
    int slowa = 0;
    int zdania = 0;
};

// A file the document includes, with its last-write time when it was looked for (invalid
// when it did not exist).
struct PlikDolaczony {
    QString sciezka;
    QDateTime czas;
};

constexpr int kPojemnoscFunkcji = 200;
constexpr int kPojemnoscObiektow = 200;
constexpr int kPojemnoscZmiennych = 600;

struct WynikAnalizy {
    std::vector<WezelAnalizy> wezly;  // a parent always comes before its children
    ListaOgraniczona funkcje{kPojemnoscFunkcji};  // ListaFunkcji: classes and their members
    ListaOgraniczona obiekty{kPojemnoscObiektow};  // ListaObiektow: variables and their objects
    ListaOgraniczona zmienne{kPojemnoscZmiennych};  // ListaZmiennych: function heads
    SumaNazw suma;
    bool skanowano = false;  // the definitions scan ran
    bool statystykiGotowe = false;  // the count ran to the end
    Statystyki statystyki;
    bool zatrzymany = false;  // a stop request ended the run
    std::vector<PlikDolaczony> pliki;  // the included files looked for

    int dodajWezel(int rodzic, int obrazek, int linia, const QString &tekst);
};

}  // namespace tools
