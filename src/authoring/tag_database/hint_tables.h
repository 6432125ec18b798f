// Function-hint tables: one prototype per line of "Data\php4.dat", "pas.dat", "cpp.dat" and
// "vis.dat", and the JavaScript members of "Data\jsc.dat".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace authoring {

inline constexpr int kMaksPodpowiedzi = 1300;  // lines kept per hint table
inline constexpr int kMaksFunkcjiJS = 300;  // JavaScript member lines kept
inline constexpr int kTabelaWWW = 5;  // the table of the web types 1 to 6

struct THintPomoc {
    QList<QByteArray> Pozycje;
    int Ilosc() const { return int(Pozycje.size()); }  // 0: not loaded yet
};

// Tables indexed 1 to 15 (0 unused).
using TabeleHintow = std::array<THintPomoc, 16>;

// The hint file, its table and the highlighter of the one-line hint pane for a document type.
struct ZrodloHintow {
    int tabela = 0;  // 0: the type has no hint table
    QString plik;  // below "Data\"
    QString kolorowanie;  // the hint pane's highlighter
};
ZrodloHintow zrodloHintow(int typPliku);

// Appends the prototypes of a hint file to `tabela` while it holds fewer than 1300 lines,
// skipping empty lines and lines that begin with "!", "#" or ";".
void wczytajHinty(const QString &path, THintPomoc &tabela);
// The members of a jsc.dat: "@" dropped, empty and "[" lines skipped, at most 300.
QList<QByteArray> wczytajFunkcjeJS(const QString &path);

// Fills the hint table of a document type from "Data\" + its file, once: nothing happens when
// the type has no table, the table already holds lines, the file is missing or `podpowiedzi`
// (Konf_Podpowiedzi) is off. Table 5 also refills the JavaScript members from "Data\jsc.dat";
// the other tables leave them as they are. True when the table was read.
bool zaladujHintPomoc(int typPliku, bool podpowiedzi, TabeleHintow &tabele, QList<QByteArray> &funkcjeJS);

}  // namespace authoring
