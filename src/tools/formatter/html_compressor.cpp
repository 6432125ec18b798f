/*
 * Shrinks HTML in one pass, a character at a time. kompresujHTML feeds each position to
 * Kompresja::krok, which sorts the character into a protected region, a comment or free text.
 * Regions are copied unchanged, comments are kept or dropped, and free text goes through wolny,
 * where blanks are merged and optional end tags removed. m_granica marks how far the output is
 * protected, so later clean-up cannot reach into it.
 */
#include "tools/formatter/html_compressor.h"

#include "tools/formatter/markup_text.h"

#include <array>
#include <string>

namespace tools {

namespace {

struct Obszar {
    QByteArrayView poczatek;
    QByteArrayView koniec;
};

// Checked in this order; each region ends only at its own end marker.
const std::array<Obszar, 6> kObszary = {{{"<script", "</script>"},
                                         {"<pre", "</pre>"},
                                         {"<style", "</style>"},
                                         {"<?", "?>"},
                                         {"<php?", "?>"},
                                         {"<%", "%>"}}};

// Lower-case letters only: the upper-case form is found by letter arithmetic, which a digit, as in
// "h1", would break.
const std::array<QByteArrayView, 14> kKonce = {"html",  "head", "body",  "dd", "li",    "dt", "option",
                                               "tbody", "td",   "tfoot", "th", "thead", "tr", "p"};

// Holds references to the text and the options, so both must outlive it. Positions have to be fed
// in rising order without gaps.
class Kompresja {
public:
    Kompresja(const QByteArray &tekst, const OpcjeKompresji &opcje) : m_tekst(tekst), m_opcje(opcje)
    {
        // Each step adds at most one character, so the output never outgrows the input.
        m_wynik.reserve(size_t(tekst.size()));
    }

    void krok(qsizetype p);
    QByteArray wynik() const { return QByteArray(m_wynik.data(), qsizetype(m_wynik.size())); }

private:
    void chroniony(char c)
    {
        m_wynik += c;
        m_granica = qsizetype(m_wynik.size());
    }
    // "> <" becomes "><"; the blank must be free text, the ">" may end a kept comment.
    void bezSpacjiPrzedTagiem()
    {
        const qsizetype n = qsizetype(m_wynik.size());
        if (n - m_granica >= 1 && n >= 2 && m_wynik[size_t(n - 1)] == ' ' && m_wynik[size_t(n - 2)] == '>')
            m_wynik.pop_back();
    }
    void wolny(char c);
    bool konczySieZnacznikiem(QByteArrayView nazwa, bool wielkie) const;

    const QByteArray &m_tekst;
    const OpcjeKompresji &m_opcje;
    std::string m_wynik;  // appended to a character at a time
    qsizetype m_granica = 0;  // the output before it is protected text
    // Null outside a region. A region and a comment are never open together: neither can start
    // inside the other.
    const Obszar *m_obszar = nullptr;
    bool m_komentarz = false;
    qsizetype m_komentarzDo = -1;  // the comment ends before this position
};

// Tells whether the output ends with this end tag, all in free text and in one case throughout:
// "</li>" and "</LI>" match, "</Li>" does not.
bool Kompresja::konczySieZnacznikiem(QByteArrayView nazwa, bool wielkie) const
{
    const qsizetype od = qsizetype(m_wynik.size()) - nazwa.size() - 3;
    if (od < m_granica || m_wynik[size_t(od)] != '<' || m_wynik[size_t(od + 1)] != '/')
        return false;
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        const char z = wielkie ? char(nazwa[i] - 'a' + 'A') : nazwa[i];
        if (m_wynik[size_t(od + 2 + i)] != z)
            return false;
    }
    return true;
}

void Kompresja::wolny(char c)
{
    // Tabs and line breaks become blanks before the merging test, so with both options on "a", CR,
    // LF, "b" gives "a b".
    if (c == '\t' && m_opcje.spacje)
        c = ' ';
    if ((c == '\r' || c == '\n') && m_opcje.linia)
        c = ' ';
    if (c == ' ' && m_opcje.spacje && qsizetype(m_wynik.size()) > m_granica && m_wynik.back() == ' ')
        return;
    if (c == '<')
        bezSpacjiPrzedTagiem();
    m_wynik += c;
    if (c != '>' || !m_opcje.li)
        return;
    for (QByteArrayView nazwa : kKonce)
        for (bool wielkie : {false, true})
            if (konczySieZnacznikiem(nazwa, wielkie)) {
                // Cuts the name and the three signs around it: "<li>a</li> <li>b" becomes "<li>a
                // <li>b", its blank kept because "a" now stands before it.
                m_wynik.resize(m_wynik.size() - size_t(nazwa.size()) - 3);
                return;
            }
}

void Kompresja::krok(qsizetype p)
{
    const char c = m_tekst.at(p);
    if (!m_obszar && !m_komentarz && c == '<') {
        for (const Obszar &o : kObszary)
            if (zaczynaSieOd(m_tekst, p, o.poczatek)) {
                m_obszar = &o;
                bezSpacjiPrzedTagiem();
                break;
            }
    } else if (m_obszar && c == m_obszar->koniec.front() && zaczynaSieOd(m_tekst, p, m_obszar->koniec)) {
        // Cleared at the first character of the end marker, so the marker itself passes as free
        // text.
        m_obszar = nullptr;
    }
    if (m_obszar) {
        chroniony(c);
        return;
    }
    if (!m_komentarz && c == '<' && zaczynaSieOd(m_tekst, p, "<!--")) {
        m_komentarz = true;
        m_komentarzDo = -1;
        bezSpacjiPrzedTagiem();
    } else if (m_komentarz && m_komentarzDo < 0 && c == '-' && zaczynaSieOd(m_tekst, p, "-->")) {
        // For "<!--a-->" the marker is found at 5 and the limit is 8, so the comment closes once
        // position 7, its ">", is handled.
        m_komentarzDo = p + 3;
    }
    if (m_komentarz) {
        if (!m_opcje.komentarz)
            chroniony(c);
        if (p + 1 == m_komentarzDo)
            m_komentarz = false;
        return;
    }
    wolny(c);
}

}  // namespace

std::optional<QByteArray> kompresujHTML(const QByteArray &tekst, const OpcjeKompresji &opcje,
                                        const PostepPrzebiegu &postep)
{
    Kompresja k(tekst, opcje);
    for (qsizetype p = 0; p < tekst.size(); ++p) {
        // The callback is asked at position 0 and then every KrokPostepu characters; false
        // abandons the work without a result.
        if (postep && p % KrokPostepu == 0 && !postep(p, tekst.size()))
            return std::nullopt;
        k.krok(p);
    }
    // Reports the full length even for an empty text, and can still cancel.
    if (postep && !postep(tekst.size(), tekst.size()))
        return std::nullopt;
    return k.wynik();
}

}  // namespace tools
