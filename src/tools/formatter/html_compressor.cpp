#include "tools/formatter/html_compressor.h"

#include "tools/formatter/markup_text.h"

#include <array>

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

const std::array<const char *, 14> kKonce = {"html",  "head", "body",  "dd", "li",    "dt", "option",
                                             "tbody", "td",   "tfoot", "th", "thead", "tr", "p"};

class Kompresja {
public:
    Kompresja(const QByteArray &tekst, const OpcjeKompresji &opcje) : m_tekst(tekst), m_opcje(opcje)
    {
        m_wynik.reserve(tekst.size());
    }

    void krok(qsizetype p);
    QByteArray wynik() { return std::move(m_wynik); }

private:
    void chroniony(char c)
    {
        m_wynik += c;
        m_granica = m_wynik.size();
    }
    // "> <" becomes "><"; the blank must be free text, the ">" may end a kept comment.
    void bezSpacjiPrzedTagiem()
    {
        const qsizetype n = m_wynik.size();
        if (n - m_granica >= 1 && n >= 2 && m_wynik.at(n - 1) == ' ' && m_wynik.at(n - 2) == '>')
            m_wynik.chop(1);
    }
    void wolny(char c);
    bool konczySieZnacznikiem(const char *nazwa, bool wielkie) const;

    const QByteArray &m_tekst;
    const OpcjeKompresji &m_opcje;
    QByteArray m_wynik;
    qsizetype m_granica = 0;  // the output before it is protected text
    const Obszar *m_obszar = nullptr;
    bool m_komentarz = false;
    qsizetype m_komentarzDo = -1;  // the comment ends before this position
};

bool Kompresja::konczySieZnacznikiem(const char *nazwa, bool wielkie) const
{
    const qsizetype dlugosc = qsizetype(qstrlen(nazwa));
    const qsizetype od = m_wynik.size() - dlugosc - 3;
    if (od < m_granica || m_wynik.at(od) != '<' || m_wynik.at(od + 1) != '/')
        return false;
    for (qsizetype i = 0; i < dlugosc; ++i) {
        const char z = wielkie ? char(nazwa[i] - 'a' + 'A') : nazwa[i];
        if (m_wynik.at(od + 2 + i) != z)
            return false;
    }
    return true;
}

void Kompresja::wolny(char c)
{
    if (c == '\t' && m_opcje.spacje)
        c = ' ';
    if ((c == '\r' || c == '\n') && m_opcje.linia)
        c = ' ';
    if (c == ' ' && m_opcje.spacje && m_wynik.size() > m_granica && m_wynik.back() == ' ')
        return;
    if (c == '<')
        bezSpacjiPrzedTagiem();
    m_wynik += c;
    if (c != '>' || !m_opcje.li)
        return;
    for (const char *nazwa : kKonce)
        for (bool wielkie : {false, true})
            if (konczySieZnacznikiem(nazwa, wielkie)) {
                m_wynik.chop(qsizetype(qstrlen(nazwa)) + 3);
                return;
            }
}

void Kompresja::krok(qsizetype p)
{
    const char c = m_tekst.at(p);
    if (!m_obszar && !m_komentarz) {
        for (const Obszar &o : kObszary)
            if (zaczynaSieOd(m_tekst, p, o.poczatek)) {
                m_obszar = &o;
                bezSpacjiPrzedTagiem();
                break;
            }
    } else if (m_obszar && zaczynaSieOd(m_tekst, p, m_obszar->koniec)) {
        m_obszar = nullptr;
    }
    if (m_obszar) {
        chroniony(c);
        return;
    }
    if (!m_komentarz && zaczynaSieOd(m_tekst, p, "<!--")) {
        m_komentarz = true;
        m_komentarzDo = -1;
        bezSpacjiPrzedTagiem();
    } else if (m_komentarz && m_komentarzDo < 0 && zaczynaSieOd(m_tekst, p, "-->")) {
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
        if (postep && p % KrokPostepu == 0 && !postep(p, tekst.size()))
            return std::nullopt;
        k.krok(p);
    }
    if (postep && !postep(tekst.size(), tekst.size()))
        return std::nullopt;
    return k.wynik();
}

}  // namespace tools
