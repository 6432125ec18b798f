/*
 * Lays HTML out in a single pass, one character a step, with the state between steps kept in one
 * object. A step decides whether its character is dropped, updates the tag and quote state, writes
 * the character, updates the block state, and last adds line breaks and indentation around chosen
 * tags. The steps must run in order from position 0, since each builds on what the one before it
 * left. The pass ends early without a result when the progress says stop or the output grows past
 * its limit.
 */
#include "tools/formatter/html_formatter.h"

#include "tools/formatter/markup_text.h"

#include <algorithm>
#include <array>
#include <string>

namespace tools {

namespace {

enum class Blok { Brak, Skrypt, Styl, Pre, Serwer, Komentarz };

// A name ends at '>' or at a character below '!', which takes in blanks, tabs and line breaks. The
// cast keeps bytes of 128 and above from comparing as negative.
bool koniecNazwy(char c) { return static_cast<unsigned char>(c) < '!' || c == '>'; }

bool jednaZ(QByteArrayView nazwa, std::initializer_list<QByteArrayView> nazwy)
{
    for (QByteArrayView n : nazwy)
        if (n.size() == nazwa.size() && nazwa.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Names are compared whole and begin right after '<', so a closing tag is listed with its slash.
const std::initializer_list<QByteArrayView> kPrzerwaPo = {
    "html", "head",   "meta",  "link", "/head",    "body", "/body", "/html", "/div", "/p",  "/td",   "/tr",
    "tr",   "/table", "table", "/th",  "/caption", "ul",   "/ul",   "/ol",   "ol",   "/li", "/title"};
// Prefixes tested at the '<', so "<table" matches "<table>" and "<table border=1>" alike.
const std::array<QByteArrayView, 5> kPrzerwaPrzed = {"</body", "<ul", "<ol", "<li", "<table"};

class Formatowanie {
public:
    // Text and options are held by reference and must outlive the object.
    Formatowanie(const QByteArray &tekst, const OpcjeFormatowania &opcje) : m_tekst(tekst), m_opcje(opcje)
    {
        m_wynik.reserve(size_t(tekst.size() + tekst.size() / 8));
    }

    void krok(qsizetype p);
    QByteArray wynik() const { return QByteArray(m_wynik.data(), qsizetype(m_wynik.size())); }
    qint64 rozmiar() const { return qint64(m_wynik.size()); }

private:
    QByteArrayView nazwa() const { return {m_tekst.constData() + m_nazwaOd, m_nazwaDo - m_nazwaOd}; }
    void pisz(char c);
    void nowaLinia()
    {
        m_wynik += "\r\n";
        m_kolumna = 0;
        m_zaleglaSpacja = false;
    }
    QByteArrayView nastepnyZnacznik(qsizetype p) const;
    // The blanks of the current level: an unclosed block goes on counting, its indent stops.
    void wciecie() { m_wynik.append(size_t(std::clamp(m_wciecie, 0, 2 * NajglebszeWciecie)), ' '); }

    const QByteArray &m_tekst;
    const OpcjeFormatowania &m_opcje;
    std::string m_wynik;  // appended to a character at a time
    Blok m_blok = Blok::Brak;
    // Set when a comment starts; the other blocks leave it alone.
    qsizetype m_blokOd = 0;
    bool m_wTagu = false;
    bool m_jestTag = false;
    qsizetype m_tagOd = 0;
    qsizetype m_nazwaOd = 0;
    qsizetype m_nazwaDo = 0;
    bool m_nazwaZamknieta = false;
    char m_cytat = 0;  // the quote of a parameter value being read
    char m_ostatniWTagu = 0;  // the last non-blank character of the tag so far
    char m_poprzedni = 0;
    qsizetype m_kolumna = 0;
    int m_wciecie = 0;
    bool m_zaleglaSpacja = false;  // a dropped line break not yet written as a blank
};

// Wraps after the blank that passes the width: with 80, a blank written as the 81st character ends
// the line. Tags and blocks are not broken. The blanks of wciecie() bypass this method and do not
// count towards the width.
void Formatowanie::pisz(char c)
{
    m_wynik += c;
    ++m_kolumna;
    if (c == ' ' && m_opcje.szerokosc > 0 && m_kolumna > m_opcje.szerokosc && m_blok == Blok::Brak && !m_wTagu)
        nowaLinia();
}

// The name of the tag that follows p with only blanks or '>' between, or an empty view, which
// matches no listed name. It looks at 20 characters at most, so the cost of a step stays bounded.
QByteArrayView Formatowanie::nastepnyZnacznik(qsizetype p) const
{
    const qsizetype koniec = std::min(m_tekst.size(), p + 20);
    while (p < koniec && koniecNazwy(m_tekst.at(p)))
        ++p;
    if (p >= koniec || m_tekst.at(p) != '<')
        return {};
    const qsizetype od = ++p;
    while (p < koniec && !koniecNazwy(m_tekst.at(p)))
        ++p;
    return {m_tekst.constData() + od, p - od};
}

void Formatowanie::krok(qsizetype p)
{
    // Cleared one step late, so the step that handles the closing '>' still knows it ends a tag.
    if (!m_wTagu)
        m_jestTag = false;
    const char c = m_tekst.at(p);
    const bool formatuj = m_blok == Blok::Brak && m_cytat == 0;
    bool pominiety = false;
    if (formatuj && (c == '\r' || c == '\n')) {
        pominiety = true;
        m_zaleglaSpacja = true;
    } else if (formatuj && c == ' ' && m_poprzedni == ' ') {
        pominiety = true;
    }

    bool nazwaZamknietaTu = false;
    if (c == '<' && m_cytat == 0) {
        m_wTagu = m_jestTag = true;
        m_tagOd = p;
        m_nazwaOd = m_nazwaDo = p + 1;
        m_nazwaZamknieta = false;
        m_ostatniWTagu = '<';
    } else if (m_wTagu) {
        if (!m_nazwaZamknieta) {
            if (koniecNazwy(c)) {
                m_nazwaZamknieta = nazwaZamknietaTu = true;
            } else {
                m_nazwaDo = p + 1;
            }
        }
        if (m_blok == Blok::Brak) {
            // A quote opens a value only after '=', blanks between them ignored. In title="a > b"
            // the '>' is therefore part of the value and does not end the tag.
            if (m_cytat == 0 && (c == '"' || c == '\'') && m_ostatniWTagu == '=')
                m_cytat = c;
            else if (m_cytat != 0 && c == m_cytat)
                m_cytat = 0;
        }
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t')
            m_ostatniWTagu = c;
        if (c == '>' && m_cytat == 0)
            m_wTagu = false;
    }

    if (!pominiety) {
        // "a", line break, blank, "b" gives "a b": the break and the blank are dropped, and one
        // blank is written before the b. None is owed at the start of the output or after a blank
        // or a new line.
        if (m_zaleglaSpacja && c != ' ' && !m_wynik.empty() && m_wynik.back() != ' ' && m_wynik.back() != '\n')
            pisz(' ');
        m_zaleglaSpacja = false;
        pisz(c);
    }

    if (m_cytat == 0) {
        if (m_blok == Blok::Brak) {
            if (c == '<' && zaczynaSieOd(m_tekst, p, "<!--")) {
                m_blok = Blok::Komentarz;
                m_blokOd = p;
            } else if (m_wTagu && p == m_tagOd + 1 && (c == '?' || c == '%')) {
                // Only a '?' or '%' directly after the '<' opens a server block.
                m_blok = Blok::Serwer;
            } else if (nazwaZamknietaTu) {
                if (jednaZ(nazwa(), {"script"}))
                    m_blok = Blok::Skrypt;
                else if (jednaZ(nazwa(), {"style"}))
                    m_blok = Blok::Styl;
                else if (jednaZ(nazwa(), {"pre"}))
                    m_blok = Blok::Pre;
            }
        } else {
            bool koniec = false;
            switch (m_blok) {
            case Blok::Skrypt:
                koniec = nazwaZamknietaTu && jednaZ(nazwa(), {"/script"});
                break;
            case Blok::Styl:
                koniec = nazwaZamknietaTu && jednaZ(nazwa(), {"/style"});
                break;
            case Blok::Pre:
                koniec = nazwaZamknietaTu && jednaZ(nazwa(), {"/pre"});
                break;
            case Blok::Serwer:
                koniec = (c == '?' || c == '%') && m_tekst.size() > p + 1 && m_tekst.at(p + 1) == '>';
                break;
            case Blok::Komentarz:
                // The distance of 6 keeps the opening dashes from serving as the closing ones:
                // "<!-->" stays open, "<!---->" ends at its last character.
                koniec = c == '>' && p >= m_blokOd + 6 && m_tekst.at(p - 1) == '-' && m_tekst.at(p - 2) == '-';
                break;
            case Blok::Brak:
                break;
            }
            if (koniec) {
                m_blok = Blok::Brak;
                m_kolumna = 0;
            }
        }
    }

    if (m_blok == Blok::Brak && m_cytat == 0) {
        if (m_poprzedni != '\r' && p + 1 < m_tekst.size() && m_tekst.at(p + 1) == '<')
            for (QByteArrayView przed : kPrzerwaPrzed)
                if (zaczynaSieOd(m_tekst, p + 1, przed)) {
                    nowaLinia();
                    wciecie();
                    break;
                }
        if (!m_wTagu && m_jestTag && jednaZ(nazwa(), kPrzerwaPo)) {
            nowaLinia();
            // Both level changes come before the indent is written. After "<ul>" the level rises
            // by 2, and if "</ul>" follows directly it falls back by 2, so the closing tag lines
            // up with the opening one.
            if (jednaZ(nazwa(), {"head", "tr", "ul", "ol"}))
                m_wciecie += 2;
            if (jednaZ(nastepnyZnacznik(p), {"/head", "/tr", "/ul", "/ol"}))
                m_wciecie -= 2;
            wciecie();
        }
    }
    // A dropped character counts as a blank, so a blank right after a dropped line break is
    // dropped too.
    m_poprzedni = pominiety ? ' ' : c;
}

}  // namespace

std::optional<QByteArray> formatujHTML(const QByteArray &tekst, const OpcjeFormatowania &opcje,
                                       const PostepPrzebiegu &postep, bool *zaDlugi)
{
    // Cleared first, so a caller can tell a stopped pass from a result that was too long.
    if (zaDlugi)
        *zaDlugi = false;
    Formatowanie f(tekst, opcje);
    for (qsizetype p = 0; p < tekst.size(); ++p) {
        if (postep && p % KrokPostepu == 0 && !postep(p, tekst.size()))
            return std::nullopt;
        f.krok(p);
        if (f.rozmiar() > opcje.najwiecej) {
            if (zaDlugi)
                *zaDlugi = true;
            return std::nullopt;
        }
    }
    // The closing call reports the full length and can still stop the pass.
    if (postep && !postep(tekst.size(), tekst.size()))
        return std::nullopt;
    return f.wynik();
}

}  // namespace tools
