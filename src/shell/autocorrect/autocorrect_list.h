// The autocorrect list: pairs of a text to correct (with its closing blank) and its replacement,
// read from the ".aut" file that the dictionary setting names. Texts are Windows-1250 bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace shell {

struct ParaKorekty {
    QByteArray Wzorzec;  // the text to correct followed by one blank
    QByteArray Zamiana;
    friend bool operator==(const ParaKorekty &, const ParaKorekty &) = default;
};

inline constexpr int MaksKorekt = 1500;
inline constexpr int DlugoscLiniiKorekt = 200;

// The list from the file's lines: a "#Vornik:Taskel:Type 1" header gives pairs of the text to
// correct, then its replacement; "Type 2" the replacement first. Another header gives no pairs.
// A pair with nothing to correct is left out; pairs past the 1500th are ignored.
QList<ParaKorekty> czytajListeKorekt(const QList<QByteArray> &linie);

// The list of a file of the program folder ("data\polski.aut"); empty when it is missing.
QList<ParaKorekty> wczytajListeKorekt(const QString &plik);

}  // namespace shell
