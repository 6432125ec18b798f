/*
 * Reads a text line by line and records what it defines as tree nodes, checksum entries and hint
 * names. Skaner cuts lines at CR LF and runs its rules over each; a rule that matches moves od
 * forward, and the rules run again on the rest of the line until none matches. Keywords are sought
 * in the lower-cased text and names cut from the original at the same offsets, so both must be
 * equally long. A class stays current until a line starts at or past its body's end, and functions
 * and var members met meanwhile become its children.
 */
#include "tools/analyser/definition_scan.h"

#include "platform/text/cp1250.h"
#include "tools/analyser/analysis_result.h"
#include "tools/analyser/tpamiec.h"

#include <QByteArrayView>

namespace tools {

namespace {

bool znakNazwy(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool bialy(char c) { return static_cast<unsigned char>(c) <= 32; }

QString nazwa(QByteArrayView tekst) { return platform::cp1250::decode(tekst.toByteArray()); }

// One line of a file; each finding moves `od` past its end.
class Linia {
public:
    Linia(QByteArrayView tekst, QByteArrayView male) : t(tekst), m(male) {}

    // A keyword at a word's start, from `od`; -1 when there is none.
    qsizetype slowo(QByteArrayView klucz) const
    {
        qsizetype p = od;
        while ((p = m.indexOf(klucz, p)) >= 0) {
            // A name character or "$" before the hit makes it part of another word: "subclass "
            // and "$class " do not count as "class ". The key must be in lower case, as m is.
            if (p == 0 || !(znakNazwy(m[p - 1]) || m[p - 1] == '$'))
                return p;
            ++p;
        }
        return -1;
    }
    qsizetype pominBiale(qsizetype p) const
    {
        while (p < t.size() && (t[p] == ' ' || t[p] == '\t'))
            ++p;
        return p;
    }
    qsizetype doBialego(qsizetype p) const
    {
        while (p < t.size() && !bialy(t[p]))
            ++p;
        return p;
    }
    qsizetype koniecNazwy(qsizetype p) const
    {
        while (p < t.size() && znakNazwy(t[p]))
            ++p;
        return p;
    }
    qsizetype indeks(char c, qsizetype od_) const
    {
        if (od_ >= t.size())
            return -1;
        const qsizetype p = t.sliced(od_).indexOf(c);
        return p < 0 ? -1 : od_ + p;
    }

    QByteArrayView t, m;
    qsizetype od = 0;
};

QByteArrayView bezKlamry(QByteArrayView s) { return s.endsWith('{') ? s.chopped(1) : s; }

class Skaner {
public:
    Skaner(const TPamiec &pamiec, int plik, WynikAnalizy &wynik)
            : m_tekst(pamiec.Tekst()), m_male(pamiec.Male()), m_plik(plik), m_w(wynik)
    {
    }

    bool skanuj(const std::atomic_bool &stop)
    {
        qsizetype poczatek = 0;
        int numer = 0;
        while (poczatek < m_tekst.size()) {
            if (stop.load(std::memory_order_relaxed))
                return false;
            qsizetype koniec = m_tekst.indexOf("\r\n", poczatek);
            if (koniec < 0)
                koniec = m_tekst.size();
            ++numer;
            if (m_klasa >= 0 && poczatek >= m_koniecKlasy)
                m_klasa = -1;
            m_poczatekLinii = poczatek;
            Linia linia(QByteArrayView(m_tekst).sliced(poczatek, koniec - poczatek),
                        QByteArrayView(m_male).sliced(poczatek, koniec - poczatek));
            while (linia.od < linia.t.size() && regula(linia, numer)) {
            }
            poczatek = koniec + 2;
        }
        return true;
    }

private:
    bool wKlasie() const { return m_klasa >= 0; }
    int rodzicSkladowej() const { return wKlasie() ? m_klasa : m_plik; }
    // Takes the text and the parent but not the line, so definitions that merely move keep the
    // checksum; DocumentAnalyser::zastosuj relies on that.
    void suma(const QString &n, int rodzic) { m_w.suma.dodaj(n, rodzic); }

    bool regula(Linia &l, int numer)
    {
        // The order matters: funkcja runs before zmienna so that the parameter in "function f($a)"
        // is passed over, and obiekt before it so that "$a = new B;" is recorded with its class.
        return klasa(l, numer) || funkcja(l, numer) || obiekt(l, numer) || zmienne(l, numer) || zmienna(l);
    }

    // The end of the body of a class whose line starts at `od`: past the "}" that closes the
    // first "{" (the end of the text when there is none).
    qsizetype koniecKlasy(qsizetype od) const
    {
        int glebokosc = 0;
        for (qsizetype i = od; i < m_tekst.size(); ++i) {
            const char c = m_tekst[i];
            if (c == '{') {
                ++glebokosc;
            } else if (c == '}') {
                // In "class A { function f() { } }" the depth goes 1, 2, 1, and the last brace,
                // met at depth 1, ends the class.
                if (glebokosc <= 1)
                    return i + 1;
                --glebokosc;
            }
        }
        return m_tekst.size();
    }

    // Example: "class A extends B {" puts "A" into funkcje and gives a node and a checksum entry
    // "A : B"; from then on functions and var members hang below that node.
    bool klasa(Linia &l, int numer)
    {
        const qsizetype p = l.slowo("class ");
        if (p < 0)
            return false;
        const qsizetype q = l.pominBiale(p + 6);
        qsizetype k = l.doBialego(q);
        const QByteArrayView imie = bezKlamry(l.t.sliced(q, k - q));
        QByteArrayView rodzic;
        const qsizetype r = l.pominBiale(k);
        if (r < l.t.size() && l.t[r] != '{' && l.m.sliced(r).startsWith("extends")) {
            const qsizetype s = l.pominBiale(r + 7);
            k = l.doBialego(s);
            rodzic = bezKlamry(l.t.sliced(s, k - s));
        }
        l.od = qMax(k, p + 6);
        if (imie.isEmpty())
            return true;
        const QString n = nazwa(imie);
        const QString tekst = rodzic.isEmpty() ? n : n + QStringLiteral(" : ") + nazwa(rodzic);
        m_w.funkcje.dodaj(n);
        suma(tekst, m_plik);
        m_klasa = m_w.dodajWezel(m_plik, ObrazekKlasa, numer, tekst);
        m_koniecKlasy = koniecKlasy(m_poczatekLinii);
        return true;
    }

    bool funkcja(Linia &l, int numer)
    {
        const qsizetype p = l.slowo("function ");
        if (p < 0)
            return false;
        const qsizetype q = l.pominBiale(p + 9);
        const qsizetype z = l.indeks(')', q);
        // The parameter list has to close on this line; otherwise od stays where it was and the
        // later rules get the line.
        if (z < 0)
            return false;
        l.od = z + 1;
        const QByteArrayView glowa = l.t.sliced(q, z + 1 - q);
        const qsizetype nawias = glowa.indexOf('(');
        const QString imie = nazwa(glowa.first(nawias < 0 ? glowa.size() : nawias)).trimmed();
        if (imie.isEmpty())  // an anonymous function defines no name
            return true;
        const QString tekst = nazwa(glowa);
        const int rodzic = rodzicSkladowej();
        // For "function Licz (a, b)" in a class, funkcje gets "@Licz(  );", the node reads "Licz
        // (a, b)" and zmienne gets "Licz(a, b)". Outside a class funkcje gets nothing.
        if (wKlasie())
            m_w.funkcje.dodaj(QLatin1Char('@') + imie + QStringLiteral("(  );"));
        suma(tekst, rodzic);
        m_w.dodajWezel(rodzic, ObrazekFunkcja, numer, tekst);
        m_w.zmienne.dodajNowy(QString(tekst).replace(QStringLiteral(" ("), QStringLiteral("(")));
        return true;
    }

    bool obiekt(Linia &l, int numer)
    {
        const qsizetype p = l.slowo("new ");
        if (p < 0)
            return false;
        qsizetype dolar = -1;
        int nawiasy = 0;
        // Walks back from "new" to the variable assigned to. In "$a[$i] = new B;" the "]" raises
        // nawiasy to 1, so "$i" is passed over; the "[" brings it back to 0 and "$a" is taken.
        for (qsizetype i = p - 1; i >= l.od; --i) {
            const char c = l.t[i];
            if (c == ']')
                ++nawiasy;
            else if (c == '[')
                --nawiasy;
            else if (c == '$' && nawiasy <= 0) {
                dolar = i;
                break;
            }
        }
        if (dolar < 0)
            return false;
        const qsizetype rowna = l.indeks('=', dolar);
        // Without a "=" between the variable and "new", as in "f($x, new B)", this is no
        // assignment, and od stays for the later rules.
        if (rowna < 0 || rowna > p)
            return false;
        qsizetype srednik = l.indeks(';', rowna);
        const qsizetype koniec = srednik < 0 ? l.t.size() : srednik;
        l.od = srednik < 0 ? l.t.size() : srednik + 1;
        QByteArrayView zmienna = l.t.sliced(dolar + 1, rowna - dolar - 1);
        if (const qsizetype n = zmienna.indexOf('['); n >= 0)
            zmienna = zmienna.first(n);
        zmienna = zmienna.trimmed();
        // Example: "$Obj = new Foo(1);" gives the node "$Obj : foo(1)" and the hint "Obj:foo(1)";
        // the class comes from the lower-cased line, the variable from the original.
        QByteArrayView klasa = l.m.sliced(rowna + 1, koniec - rowna - 1).trimmed();
        if (klasa.startsWith("new"))
            klasa = klasa.sliced(3).trimmed();
        if (zmienna.isEmpty())
            return true;
        const QString z = nazwa(zmienna);
        const QString k = nazwa(klasa);
        const QString tekst = QLatin1Char('$') + z + QStringLiteral(" : ") + k;
        // An object hangs below the file even when it is made inside a class.
        suma(tekst, m_plik);
        m_w.dodajWezel(m_plik, ObrazekObiekt, numer, tekst);
        m_w.obiekty.dodajNowy(z + QLatin1Char(':') + k);
        return true;
    }

    bool zmienne(Linia &l, int numer)
    {
        const qsizetype p = l.slowo("var ");
        if (p < 0)
            return false;
        const qsizetype srednik = l.indeks(';', p + 4);
        const qsizetype koniec = srednik < 0 ? l.t.size() : srednik;
        const int rodzic = rodzicSkladowej();
        // One "var" may declare several names: "var $a, $b;" gives two nodes, and in a class also
        // the funkcje entries "@$a" and "@$b".
        for (qsizetype i = p + 4; i < koniec; ++i) {
            if (l.t[i] != '$')
                continue;
            const qsizetype k = qMin(l.koniecNazwy(i + 1), koniec);
            if (k > i + 1) {
                const QString imie = QLatin1Char('$') + nazwa(l.t.sliced(i + 1, k - i - 1));
                suma(imie, rodzic);
                m_w.dodajWezel(rodzic, ObrazekZmienna, numer, imie);
                if (wKlasie())
                    m_w.funkcje.dodaj(QLatin1Char('@') + imie);
            }
            i = k - 1;
        }
        l.od = srednik < 0 ? l.t.size() : srednik + 1;
        return true;
    }

    // Takes one variable a call, for the hint list alone: it gets no node and no checksum entry,
    // so a new variable by itself leaves the checksum as it was.
    bool zmienna(Linia &l)
    {
        for (qsizetype p = l.indeks('$', l.od); p >= 0; p = l.indeks('$', p + 1)) {
            if (p > 0 && !bialy(l.t[p - 1]))
                continue;  // a "$" inside a word
            const qsizetype k = l.koniecNazwy(p + 1);
            if (k > p + 1)
                m_w.obiekty.dodajNowy(nazwa(l.t.sliced(p + 1, k - p - 1)));
            l.od = k;  // at least the "$" itself
            return true;
        }
        return false;
    }

    const QByteArray &m_tekst;
    const QByteArray &m_male;
    int m_plik;
    WynikAnalizy &m_w;
    // Index of the current class's node, -1 outside a class.
    int m_klasa = -1;
    qsizetype m_koniecKlasy = 0;
    qsizetype m_poczatekLinii = 0;
};

}  // namespace

bool skanujDefinicje(const TPamiec &pamiec, int plik, WynikAnalizy &wynik, const std::atomic_bool &stop)
{
    return Skaner(pamiec, plik, wynik).skanuj(stop);
}

}  // namespace tools
