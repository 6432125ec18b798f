/*
 * Sorts the lines of a text without moving the text: linieDoSortowania makes a record of offset,
 * length and number value for each line, sortujLinie reorders the records, and tekstLinii or
 * tekstyLinii copies the lines out in the new order. The records point into the text, so the same
 * unchanged text must be passed to each step. The sort is a quicksort that hands a range to a
 * merge sort when it holds only numbers or only texts.
 */
#include "tools/sorting/line_sort.h"

#include "platform/text/line_ends.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tools {

// Takes leading spaces, one sign and then digits up to the end: " -7" and "007" pass, while "+",
// "7 " and an empty line fail. On failure *wartosc is left alone.
bool liczbaCala(QByteArrayView s, qint32 *wartosc)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool ujemna = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ujemna = s[i++] == '-';
    if (i >= s.size())
        return false;
    // The negative side reaches one further, so "-2147483648" is a number and "2147483648" is a
    // text. Testing after each digit also keeps v far from overflowing its 64 bits, however long
    // the line.
    const qint64 granica = ujemna ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        if (v > granica)
            return false;
    }
    *wartosc = static_cast<qint32>(ujemna ? -v : v);
    return true;
}

std::vector<LiniaSortowania> linieDoSortowania(const QByteArray &tekst)
{
    std::vector<LiniaSortowania> linie;
    platform::forEachLine(tekst, [&](qsizetype od, qsizetype dlugosc) {
        LiniaSortowania l;
        l.od = od;
        l.dlugosc = static_cast<qint32>(dlugosc);
        l.liczba = liczbaCala(QByteArrayView(tekst.constData() + od, dlugosc), &l.wartosc);
        linie.push_back(l);
    });
    return linie;
}

QList<QByteArray> tekstyLinii(const QByteArray &tekst, const std::vector<LiniaSortowania> &linie)
{
    QList<QByteArray> wynik;
    wynik.reserve(qsizetype(linie.size()));
    for (const LiniaSortowania &l : linie)
        wynik.append(QByteArray(tekst.constData() + l.od, l.dlugosc));
    return wynik;
}

QByteArray tekstLinii(const QByteArray &tekst, const std::vector<LiniaSortowania> &linie)
{
    // The first line break in the text decides the ending for the whole result, so mixed endings
    // come out uniform: "a\rb\nc" is joined with "\r". Without a break "\r\n" is used.
    QByteArray koniec = "\r\n";
    const qsizetype pierwszy = tekst.indexOf('\n');
    const qsizetype cr = tekst.indexOf('\r');
    if (cr >= 0 && (pierwszy < 0 || cr < pierwszy))
        koniec = cr + 1 < tekst.size() && tekst[cr + 1] == '\n' ? "\r\n" : "\r";
    else if (pierwszy >= 0)
        koniec = "\n";
    QByteArray wynik;
    wynik.reserve(tekst.size() + qsizetype(linie.size()) + 2);
    for (size_t k = 0; k < linie.size(); ++k) {
        if (k > 0)
            wynik += koniec;
        wynik.append(tekst.constData() + linie[k].od, linie[k].dlugosc);
    }
    // The result ends with a break only if the text did.
    if (!linie.empty() && (tekst.endsWith('\n') || tekst.endsWith('\r')))
        wynik += koniec;
    return wynik;
}

namespace {

int porownajTeksty(const char *tekst, const LiniaSortowania &a, const LiniaSortowania &b)
{
    // memcmp compares unsigned bytes, so the order is that of the bytes, not of a language. When
    // the common part is equal the shorter line goes first: "ab" before "abc".
    const int c = std::memcmp(tekst + a.od, tekst + b.od, size_t(std::min(a.dlugosc, b.dlugosc)));
    if (c != 0)
        return c;
    return a.dlugosc < b.dlugosc ? -1 : a.dlugosc > b.dlugosc ? 1 : 0;
}

int porownajLiczby(const LiniaSortowania &a, const LiniaSortowania &b)
{
    return a.wartosc < b.wartosc ? -1 : a.wartosc > b.wartosc ? 1 : 0;
}

constexpr qsizetype KrokPracy = qsizetype(1) << 16;  // lines handled between two polls

// One sorting run over the caller's records, which are changed in place. m_stop, once set by the
// callback, ends all levels of the recursion. The callback is held by reference and must outlive
// the object.
class Sortowanie {
public:
    Sortowanie(const char *tekst, std::vector<LiniaSortowania> &linie, bool malejaco, const PostepSortowania &postep)
            : m_tekst(tekst), m_linie(linie.data()), m_malejaco(malejaco), m_postep(postep),
              m_krok(malejaco ? 100 : 200)
    {
    }

    // Sorts lo to hi, both included. liczb must be the exact count of number lines in the range,
    // as it decides whether merging is possible; dokladnie means that merging was already given up
    // for these numbers.
    bool zakres(qsizetype lo, qsizetype hi, qsizetype liczb, bool dokladnie)
    {
        while (!m_stop && lo < hi) {
            const qsizetype pierwsza = pierwszaDoPrzesuniecia(lo, hi);
            // Skipped lines leave the range, so their numbers leave the count. When nothing needs
            // moving, lo passes hi and the range is done.
            for (; lo < pierwsza && lo <= hi; ++lo)
                liczb -= m_linie[lo].liczba;
            if (lo >= hi)
                break;
            const qsizetype n = hi - lo + 1;
            if (liczb == 0 || liczb == n) {
                // One kind of line: the comparison is a true order here.
                if (!dokladnie) {
                    // Texts that compare equal are equal byte for byte, so merging cannot give a
                    // result that differs from the quicksort's.
                    if (liczb == 0) {
                        scal(lo, n, [this](const LiniaSortowania &a, const LiniaSortowania &b) {
                            return przed(porownajTeksty(m_tekst, a, b));
                        });
                        return !m_stop;
                    }
                    if (scalLiczby(lo, n))
                        return !m_stop;
                    dokladnie = true;  // equal numbers written apart: their order is the partition's
                }
            }
            const qsizetype i = podziel(lo, hi, &liczb);
            if (m_stop)
                break;
            const qsizetype lewe = liczb;
            // Copied before the recursion, because podziel overwrites m_liczbPrawych in the nested
            // calls.
            const qsizetype prawe = m_liczbPrawych;
            // Recursion takes the shorter part and the loop goes on with the longer, so the depth
            // stays within about log2 of the line count even with bad pivots.
            if (i - lo < hi - i) {
                zakres(lo, i - 1, lewe, dokladnie);
                lo = i + 1;
                liczb = prawe;
            } else {
                zakres(i + 1, hi, prawe, dokladnie);
                hi = i - 1;
                liczb = lewe;
            }
        }
        return !m_stop;
    }

private:
    bool przed(int porownanie) const { return m_malejaco ? porownanie > 0 : porownanie < 0; }
    bool przed(const LiniaSortowania &a, const LiniaSortowania &b) const { return przed(porownajLinie(m_tekst, a, b)); }

    // Adds up the lines handled and polls the callback after at least KrokPracy of them. The -1
    // tells such a poll from a report of m_partycje, which is positive.
    void praca(qsizetype ile)
    {
        m_praca += ile;
        if (m_praca < KrokPracy)
            return;
        m_praca = 0;
        if (m_postep && !m_postep(-1))
            m_stop = true;
    }

    // The pivot (the line at lo) goes to its place; the lines before it there are those that
    // go before it. *liczb: the numbers of the range in, those of the left part out.
    qsizetype podziel(qsizetype lo, qsizetype hi, qsizetype *liczb)
    {
        LiniaSortowania *l = m_linie;
        const LiniaSortowania os = l[lo];
        // Lines lo + 1 to i go before the pivot, those from i + 1 to j - 1 do not. Ascending, 5 7
        // 3 becomes 5 3 7 and, with the pivot swapped in, 3 5 7; the result is 1. The exact swaps
        // matter: with mixed lines or equal numbers they decide the final order.
        qsizetype i = lo;
        qsizetype lewe = 0;
        for (qsizetype j = lo + 1; j <= hi; ++j)
            if (przed(l[j], os)) {
                ++i;
                std::swap(l[i], l[j]);
                lewe += l[i].liczba;
            }
        std::swap(l[lo], l[i]);
        // Needs the range's old count, so it stands before *liczb is overwritten.
        m_liczbPrawych = *liczb - lewe - (os.liczba ? 1 : 0);
        *liczb = lewe;
        praca(hi - lo);
        ++m_partycje;
        if (m_partycje % m_krok == 0 && m_postep && !m_postep(m_partycje))
            m_stop = true;
        return i;
    }

    // The first line of the range that a line below it goes before; hi + 1 when there is
    // none. Each line above it is a pivot that nothing goes before, so the quicksort leaves it
    // where it stands. Looked at from the end, against the line of each kind that goes first.
    qsizetype pierwszaDoPrzesuniecia(qsizetype lo, qsizetype hi)
    {
        const LiniaSortowania *l = m_linie;
        const LiniaSortowania *liczba = nullptr;  // of the numbers below, by value
        const LiniaSortowania *tekst = nullptr;  // of the texts below, by bytes
        const LiniaSortowania *dowolna = &l[hi];  // of every line below, by bytes
        // Ascending, 1 2 5 3 4 gives 2: the 3 below goes before the 5, while 1 and 2 can stay. A
        // sorted range gives hi + 1 and is finished in this one pass, where pivots taken from the
        // front would need a pass for each line.
        qsizetype pierwsza = hi + 1;
        for (qsizetype k = hi; k >= lo; --k) {
            const LiniaSortowania &x = l[k];
            if (k < hi) {
                // A number is compared by value with numbers and by bytes with texts, so it needs
                // the foremost of each kind. A text is compared by bytes with both, so dowolna is
                // enough.
                if (x.liczba) {
                    if ((liczba && przed(porownajLiczby(*liczba, x)))
                        || (tekst && przed(porownajTeksty(m_tekst, *tekst, x))))
                        pierwsza = k;
                } else if (przed(porownajTeksty(m_tekst, *dowolna, x))) {
                    pierwsza = k;
                }
                if (przed(porownajTeksty(m_tekst, x, *dowolna)))
                    dowolna = &x;
            }
            if (x.liczba) {
                if (!liczba || przed(porownajLiczby(x, *liczba)))
                    liczba = &x;
            } else if (!tekst || przed(porownajTeksty(m_tekst, x, *tekst))) {
                tekst = &x;
            }
        }
        praca(hi - lo);
        return pierwsza;
    }

    // A stable merge sort of n lines from lo, polling between its passes.
    template <class Przed>
    void scal(qsizetype lo, qsizetype n, Przed przedL)
    {
        m_bufor.resize(size_t(n));
        LiniaSortowania *z = m_linie + lo;
        LiniaSortowania *na = m_bufor.data();
        for (qsizetype szer = 1; szer < n && !m_stop; szer *= 2) {
            for (qsizetype a = 0; a < n; a += 2 * szer) {
                // Both ends are cut to n; a last run without a partner gets an empty right half
                // and is just copied.
                const qsizetype srodek = std::min(a + szer, n);
                const qsizetype koniec = std::min(a + 2 * szer, n);
                qsizetype i = a;
                qsizetype j = srodek;
                qsizetype k = a;
                // The right line is taken only when it goes strictly before the left one, which
                // keeps equal lines in their order.
                while (i < srodek && j < koniec)
                    na[k++] = przedL(z[j], z[i]) ? z[j++] : z[i++];
                while (i < srodek)
                    na[k++] = z[i++];
                while (j < koniec)
                    na[k++] = z[j++];
            }
            std::swap(z, na);
            praca(n);
        }
        // After an odd number of passes the result lies in m_bufor and has to be copied back.
        if (z != m_linie + lo)
            std::copy(z, z + n, m_linie + lo);
    }

    // Numbers merged; kept when no two equal values are written apart (the result is then the
    // only ordered one), else the range is put back as it was: false.
    bool scalLiczby(qsizetype lo, qsizetype n)
    {
        const std::vector<LiniaSortowania> przedtem(m_linie + lo, m_linie + lo + n);
        scal(lo, n, [this](const LiniaSortowania &a, const LiniaSortowania &b) { return przed(porownajLiczby(a, b)); });
        // On a stop the order no longer matters, and the caller looks at m_stop next.
        if (m_stop)
            return true;
        const LiniaSortowania *l = m_linie + lo;
        // Equal values are neighbours after the merge, so comparing neighbours is enough. "7" and
        // "007" are such a pair: equal in value, different in bytes.
        for (qsizetype k = 1; k < n; ++k)
            if (l[k].wartosc == l[k - 1].wartosc && porownajTeksty(m_tekst, l[k], l[k - 1]) != 0) {
                std::copy(przedtem.begin(), przedtem.end(), m_linie + lo);
                return false;
            }
        return true;
    }

    const char *m_tekst;
    LiniaSortowania *m_linie;
    bool m_malejaco;
    const PostepSortowania &m_postep;
    int m_krok;
    int m_partycje = 0;
    bool m_stop = false;
    qsizetype m_praca = 0;
    qsizetype m_liczbPrawych = 0;
    std::vector<LiniaSortowania> m_bufor;
};

}  // namespace

// Not a consistent order once numbers and texts mix: "10" goes before "1x" and "1x" before "9" by
// bytes, yet 9 goes before 10 by value. The result for such lines depends on the steps of the
// partitioning, so another sort algorithm could give another order.
int porownajLinie(const char *tekst, const LiniaSortowania &a, const LiniaSortowania &b)
{
    if (a.liczba && b.liczba)
        return porownajLiczby(a, b);
    return porownajTeksty(tekst, a, b);
}

// Returns false when the callback stopped the run; linie then still holds all its lines, in a
// partly sorted order. Fewer than two lines return at once, without a call to postep.
bool sortujLinie(const char *tekst, std::vector<LiniaSortowania> &linie, bool malejaco, const PostepSortowania &postep)
{
    if (linie.size() < 2)
        return true;
    const auto liczb = std::count_if(linie.begin(), linie.end(), [](const LiniaSortowania &l) { return l.liczba; });
    Sortowanie s(tekst, linie, malejaco, postep);
    return s.zakres(0, qsizetype(linie.size()) - 1, liczb, false);
}

}  // namespace tools
