// Sorting the lines of a document: two lines compare as 32-bit integers when both read whole as
// one, and as bytes otherwise. That comparison is not transitive ("1a" < "9" < "10" < "1a"), so
// the order comes from one fixed quicksort (the first line of a range as pivot, Lomuto's
// partition), whose result is the same on every run; no library sort is used on such input.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>
#include <vector>

namespace tools {

// The most lines the sorting window takes.
inline constexpr int MaksLiniiSortowania = 1500000;

// Whether s reads whole as a 32-bit signed integer: leading blanks, one sign, digits and nothing
// after them, in range. The value goes into *wartosc.
bool liczbaCala(QByteArrayView s, qint32 *wartosc);

// One line: where its bytes lie in the text, and its value when it reads whole as an integer.
struct LiniaSortowania {
    qsizetype od = 0;
    qint32 dlugosc = 0;
    qint32 wartosc = 0;
    bool liczba = false;
};

// The lines of a text as the editor counts them (a final line end adds no empty line).
std::vector<LiniaSortowania> linieDoSortowania(const QByteArray &tekst);
// The bytes of the lines, in their order.
QList<QByteArray> tekstyLinii(const QByteArray &tekst, const std::vector<LiniaSortowania> &linie);
// The text of the lines in their order, joined by the text's first line end (CR LF when it has
// none), with a final line end when the text had one.
QByteArray tekstLinii(const QByteArray &tekst, const std::vector<LiniaSortowania> &linie);

// Negative, 0 or positive as a comes before, with or after b: as numbers when both are, else
// byte by byte (unsigned, case matters), a shorter prefix first.
int porownajLinie(const char *tekst, const LiniaSortowania &a, const LiniaSortowania &b);

// Called with the partition count at every 200th partition (ascending) or 100th (descending),
// and with -1 now and then in between; false stops the sort.
using PostepSortowania = std::function<bool(int partycje)>;

// Sorts the lines ascending or descending. The result is what the quicksort above gives; the
// stack stays bounded (the smaller part nests, the larger loops). Two shortcuts give the same
// result in linear or n log n time: a range in which no line goes before any line above it is
// left as it stands (no partition would move a line), and a range of only numbers or only
// texts, where the comparison is a true order, is merge-sorted when its ordered form is the only
// one (no two equal numbers written apart). False when the progress stopped it (the lines are
// then in some order between).
bool sortujLinie(const char *tekst, std::vector<LiniaSortowania> &linie, bool malejaco,
                 const PostepSortowania &postep = {});
inline bool QuickSortAscending(const char *tekst, std::vector<LiniaSortowania> &linie, const PostepSortowania &postep)
{
    return sortujLinie(tekst, linie, false, postep);
}
inline bool QuickSortDescending(const char *tekst, std::vector<LiniaSortowania> &linie, const PostepSortowania &postep)
{
    return sortujLinie(tekst, linie, true, postep);
}

}  // namespace tools
