/*
 * Walks the chosen lines character by character and passes each finished word to the checker given
 * at construction. dalej writes a replacement at once through zamien, or stops with m_czeka set,
 * keeping m_poczatek and m_i around the word. odpowiedz then finishes that word where dalej left
 * it, so the calls alternate: dalej until Pytanie, one odpowiedz, dalej again. The tag and quote
 * states carry over from line to line.
 */
#include "tools/spelling/spelling_run.h"

#include "platform/editor/synedit.h"
#include "platform/text/utf8_char.h"

namespace tools {

PrzebiegSprawdzania::PrzebiegSprawdzania(TSynEdit &edytor, const OpcjePrzebiegu &opcje, Sprawdzacz sprawdz)
        : m_edytor(&edytor), m_opcje(opcje), m_sprawdz(std::move(sprawdz))
{
    m_ostatnia = edytor.lineCount();
    if (edytor.selAvail()) {
        m_pierwsza = edytor.selStart().line;
        m_ostatnia = edytor.selEnd().line;
    }
}

PrzebiegSprawdzania::Znak PrzebiegSprawdzania::znakW(qsizetype i) const
{
    if (!m_opcje.kod.utf8)
        return {static_cast<unsigned char>(m_linia[i]), 1};
    const platform::Utf8Char z = platform::utf8CharAt(m_linia, i);
    // A malformed sequence reads as U+FFFD, which is no letter and so ends a word.
    return {z.valid ? z.code : char32_t(0xFFFD), z.length};
}

bool PrzebiegSprawdzania::znakSlowa(char32_t kod) const
{
    // These join the parts of a word, so that a path such as dom/plik.txt reaches the checker
    // whole.
    if (kod == '.' || kod == '/' || kod == ':' || kod == '@' || kod == '\\')
        return true;
    // The set is indexed by single-byte codes, so in a UTF-8 document it decides below 0x80 only;
    // higher characters go by Unicode's letter classes.
    if (kod < 0x80 || !m_opcje.kod.utf8)
        return kod < 256 && m_opcje.znakiSlowa.test(kod);
    return QChar::isLetter(kod);
}

QString PrzebiegSprawdzania::tekst(QByteArrayView bajty) const { return tekstSlowa(bajty, m_opcje.kod); }

void PrzebiegSprawdzania::zacznijLinie()
{
    QByteArray linia = m_edytor->lines().line(m_wiersz);
    if (m_opcje.usunPodwojneSpacje && !m_opcje.tylkoOdczyt && linia.contains("  ")) {
        QByteArray pojedyncze;
        pojedyncze.reserve(linia.size());
        // A blank is dropped when the last byte kept is a blank, so three in a row leave one. The
        // line is rewritten before its scan starts, so later offsets belong to the new text.
        for (char c : linia)
            if (c != ' ' || pojedyncze.isEmpty() || pojedyncze.back() != ' ')
                pojedyncze += c;
        m_edytor->replaceSpan({m_wiersz, 1}, {m_wiersz, m_edytor->lineLength(m_wiersz) + 1}, pojedyncze);
        linia = pojedyncze;
    }
    // The added blank ends a word that reaches the line's end, so the last word is checked by the
    // same loop; it is not written to the editor.
    m_linia = linia + ' ';
    m_i = 0;
    m_poczatek = -1;
}

PrzebiegSprawdzania::Stan PrzebiegSprawdzania::dalej(qsizetype budzet)
{
    if (!m_edytor)
        return Stan::Koniec;
    // A call made before the answer reports the same word again and scans nothing.
    if (m_czeka)
        return Stan::Pytanie;
    qsizetype zuzyte = 0;
    for (;;) {
        if (m_wiersz == 0 || m_i >= m_linia.size()) {
            m_wiersz = m_wiersz == 0 ? m_pierwsza : m_wiersz + 1;
            // The editor's count is read anew for each line, since lines can be removed between
            // steps.
            if (m_wiersz > m_ostatnia || m_wiersz > m_edytor->lineCount())
                return Stan::Koniec;
            zacznijLinie();
        }
        if (zuzyte >= budzet)
            return Stan::Trwa;
        while (m_i < m_linia.size()) {
            // A step breaks off only between words; a word begun within the budget is read to its
            // end.
            if (zuzyte >= budzet && m_poczatek < 0)
                return Stan::Trwa;
            const Znak z = znakW(m_i);
            ++zuzyte;
            if (znakSlowa(z.kod)) {
                // In a tag with title="dom" the letters of title are passed over and dom is taken,
                // because the quote before it has set m_wCudzyslowie.
                if ((!m_wZnaczniku || m_wCudzyslowie || m_wApostrofie) && m_poczatek < 0)
                    m_poczatek = m_i;
                m_i += z.dlugosc;
                continue;
            }
            if (m_poczatek >= 0) {
                const QByteArrayView slowo = QByteArrayView(m_linia).sliced(m_poczatek, m_i - m_poczatek);
                WynikSlowa w = m_sprawdz(slowo);
                if (w.rodzaj == WynikSlowa::Zamiana) {
                    // After zamien m_i stands on the same ending character as before, so poZnaku
                    // below still sees it.
                    if (w.zamiana != slowo && !m_opcje.tylkoOdczyt)
                        zamien(w.zamiana);
                } else if (w.rodzaj == WynikSlowa::Nieznane) {
                    const int w1 = m_wiersz;
                    const QByteArrayView linia = QByteArrayView(m_linia).first(m_linia.size() - 1);
                    m_pytanie.wynik = std::move(w);
                    m_pytanie.przed = (w1 > 1 ? tekst(m_edytor->lines().line(w1 - 1)) + u'\n' : QString())
                                      + tekst(linia.first(m_poczatek));
                    m_pytanie.po = tekst(linia.sliced(m_i))
                                   + (w1 < m_edytor->lineCount() ? u'\n' + tekst(m_edytor->lines().line(w1 + 1))
                                                                 : QString());
                    m_edytor->setSelection({w1, m_edytor->columnOfByte(w1, int(m_poczatek))},
                                           {w1, m_edytor->columnOfByte(w1, int(m_i))});
                    m_czeka = true;
                    return Stan::Pytanie;
                }
                m_poczatek = -1;
            }
            poZnaku();
        }
    }
}

void PrzebiegSprawdzania::zamien(const QByteArray &nowe)
{
    const int w = m_wiersz;
    // Only a line that still stands as it was read is written.
    if (m_edytor->lines().line(w) + ' ' != m_linia)
        return;
    m_edytor->replaceSpan({w, m_edytor->columnOfByte(w, int(m_poczatek))}, {w, m_edytor->columnOfByte(w, int(m_i))},
                          nowe);
    // The copy must follow the editor, or the next replacement in this line would fail the test
    // above. With mma at bytes 4 to 7 replaced by mama, m_i becomes 8, the character after the new
    // word.
    m_linia = m_linia.left(m_poczatek) + nowe + m_linia.mid(m_i);
    m_i = m_poczatek + nowe.size();
}

void PrzebiegSprawdzania::poZnaku()
{
    const Znak z = znakW(m_i);
    if (z.kod == '"')
        m_wCudzyslowie = !m_wCudzyslowie;
    else if (z.kod == '<')
        m_wZnaczniku = true;
    else if (z.kod == '>')
        m_wZnaczniku = false;
    else if (z.kod == '\'' && m_opcje.polski)
        m_wApostrofie = !m_wApostrofie;
    m_i += z.dlugosc;
}

void PrzebiegSprawdzania::odpowiedz(const std::optional<QByteArray> &zamiana)
{
    if (!m_czeka)
        return;
    m_czeka = false;
    // With the editor gone there is nothing to finish; the next dalej returns Koniec.
    if (!m_edytor)
        return;
    const QByteArrayView slowo = QByteArrayView(m_linia).sliced(m_poczatek, m_i - m_poczatek);
    if (zamiana && *zamiana != slowo && !m_opcje.tylkoOdczyt)
        zamien(*zamiana);
    // dalej returned before these two steps, so they are made up here. With m_poczatek left set,
    // the next dalej would check the same word again.
    m_poczatek = -1;
    poZnaku();
}

}  // namespace tools
