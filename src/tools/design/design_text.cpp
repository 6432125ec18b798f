/*
 * Turns a document's bytes into the text the design page shows, and the page's HTML back into
 * bytes. Going out, kodDlaStrony cuts off what surrounds the html element, swaps each script block
 * for a numbered comment and decodes the rest. Coming back, tekstZeStrony encodes, restores line
 * ends, puts the blocks in and joins the three parts. Both directions need the same KodStrony,
 * code page and utf8 flag, since the marker name, the blocks and the cut-off parts are kept only
 * in that structure.
 */
#include "tools/design/design_text.h"

#include "platform/text/cp1250.h"
#include "platform/text/iso8859_2.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"
#include "tools/design/html_entities.h"

#include <QRandomGenerator>
#include <algorithm>
#include <optional>

namespace tools {

namespace {

constexpr int Win1250 = shell::codepages::Windows1250;

// Position of the first "<html" in letters of either case, or -1. The next character must end the
// name, so "<htmlx>" is passed over, while a text that stops right after "<html" still counts.
qsizetype poczatekHtml(const QByteArray &tekst)
{
    for (qsizetype i = tekst.indexOf('<'); i >= 0; i = tekst.indexOf('<', i + 1)) {
        if (i + 5 > tekst.size() || qstrnicmp(tekst.constData() + i, "<html", 5) != 0)
            continue;
        if (i + 5 == tekst.size())
            return i;
        const char po = tekst.at(i + 5);
        if (po == '>' || po == ' ' || po == '\t' || po == '\r' || po == '\n' || po == '/')
            return i;
    }
    return -1;
}

// Position just past the last "</html>" from od on, or -1. Taking the last one keeps an earlier
// "</html>" inside a script string from cutting the page short.
qsizetype koniecHtml(const QByteArray &tekst, qsizetype od)
{
    qsizetype koniec = -1;
    for (qsizetype i = tekst.indexOf("</", od); i >= 0; i = tekst.indexOf("</", i + 2))
        if (i + 7 <= tekst.size() && qstrnicmp(tekst.constData() + i, "</html>", 7) == 0)
            koniec = i + 7;
    return koniec;
}

QByteArray znacznikBloku(const QByteArray &nazwa, qsizetype numer)
{
    return "<!--" + nazwa + '-' + QByteArray::number(numer) + "-->";
}

}  // namespace

QString znakiTekstu(const QByteArray &tekst, int kodowanie, bool utf8)
{
    if (utf8)
        return QString::fromUtf8(tekst);
    if (kodowanie == shell::codepages::Iso88592)
        return platform::iso8859_2::decode(tekst);
    return platform::cp1250::decode(shell::codepages::Konwertuj(kodowanie, Win1250, tekst));
}

std::optional<unsigned char> bajtZnaku(char32_t znak, int kodowanie)
{
    if (znak < 0x80)
        return static_cast<unsigned char>(znak);
    // A QChar holds one UTF-16 unit, so a character above U+FFFF has no byte here and ends up as a
    // reference.
    if (znak > 0xFFFF)
        return std::nullopt;
    const QChar c(static_cast<char16_t>(znak));
    if (kodowanie == shell::codepages::Iso88592)
        return platform::iso8859_2::fromUnicode(c);
    bool jest = false;
    const unsigned char wWin = platform::cp1250::fromUnicode(c, &jest);
    if (!jest)
        return std::nullopt;
    if (!shell::codepages::PoprawneKodowanie(kodowanie) || kodowanie == Win1250)
        return wWin;
    // The byte must read back as the same character: a sign whose byte is one of the code
    // page's letters, or a letter the code page lacks, has none.
    const unsigned char bajt = shell::codepages::KonwertujZnak(Win1250, kodowanie, wWin);
    if (platform::cp1250::toUnicode(shell::codepages::KonwertujZnak(kodowanie, Win1250, bajt)) != c)
        return std::nullopt;
    return bajt;
}

QByteArray bajtyTekstu(const QString &znaki, int kodowanie, bool utf8)
{
    if (utf8)
        return znaki.toUtf8();
    QByteArray bajty;
    bajty.reserve(znaki.size());
    // UCS-4 joins surrogate pairs: U+1F600 gives the single reference "&#128512;" rather than two
    // halves.
    for (const char32_t znak : znaki.toUcs4()) {
        if (const std::optional<unsigned char> b = bajtZnaku(znak, kodowanie)) {
            bajty += char(*b);
            continue;
        }
        const QByteArray nazwana = nazwanaEncja(znak);
        bajty += nazwana.isEmpty() ? "&#" + QByteArray::number(quint32(znak)) + ';' : nazwana;
    }
    return bajty;
}

KodStrony kodDlaStrony(const QByteArray &tekst, int kodowanie, bool utf8)
{
    KodStrony kod;
    // One CR LF anywhere is enough; on the way back each line end of the page's part then becomes
    // CR LF.
    kod.crlf = tekst.contains("\r\n");
    kod.znacznik = "vornik-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    qsizetype od = poczatekHtml(tekst);
    if (od < 0)
        od = 0;
    const qsizetype koniec = koniecHtml(tekst, od);
    const qsizetype doKonca = koniec < 0 ? tekst.size() : koniec;
    kod.prolog = tekst.left(od);
    kod.epilog = tekst.mid(doKonca);
    QByteArray srodek;
    srodek.reserve(doKonca - od);
    qsizetype i = od;
    while (i < doKonca) {
        // In "<p><?=x?></p>" the block starts at 3 and its "?>" stands at 7, so k becomes 9,
        // "<?=x?>" is stored as number 0, and the page gets "<p>", the marker and "</p>".
        qsizetype blok = -1;
        char zamkniecie = 0;
        for (qsizetype j = tekst.indexOf('<', i); j >= 0 && j + 1 < doKonca; j = tekst.indexOf('<', j + 1)) {
            const char c = tekst.at(j + 1);
            if (c == '?' || c == '%') {
                blok = j;
                zamkniecie = c;
                break;
            }
        }
        if (blok < 0 || blok >= doKonca) {
            srodek += QByteArrayView(tekst).sliced(i, doKonca - i);
            break;
        }
        srodek += QByteArrayView(tekst).sliced(i, blok - i);
        const char konczace[3] = {zamkniecie, '>', 0};
        // Searching from two characters in keeps the "?" of "<?>" from counting as its own closing
        // mark. A block not closed before doKonca runs up to it.
        qsizetype k = tekst.indexOf(konczace, blok + 2);
        k = k < 0 || k + 2 > doKonca ? doKonca : k + 2;
        srodek += znacznikBloku(kod.znacznik, kod.bloki.size());
        kod.bloki.append(tekst.mid(blok, k - blok));
        i = k;
    }
    kod.html = znakiTekstu(srodek, kodowanie, utf8);
    return kod;
}

QByteArray tekstZeStrony(const QString &html, const KodStrony &kod, int kodowanie, bool utf8)
{
    QByteArray srodek = bajtyTekstu(html, kodowanie, utf8);
    if (kod.crlf) {
        // Existing pairs shrink to LF first, or they would turn into CR CR LF. This must come
        // before the blocks are put back, as their line ends have to stay untouched.
        srodek.replace("\r\n", "\n");
        srodek.replace("\n", "\r\n");
    }
    // One walk over the text puts each block back; markers inside an attribute or a title come
    // back escaped.
    const QByteArray wprost = "<!--" + kod.znacznik + '-';
    const QByteArray escaped = "&lt;!--" + kod.znacznik + '-';
    QByteArray wynik;
    wynik.reserve(srodek.size() + 64 * kod.bloki.size());
    qsizetype od = 0;
    while (od < srodek.size()) {
        // The bare name is sought first; the bytes before it then tell a real comment (4 bytes,
        // "<!--") from an escaped one (7 bytes, "&lt;!--").
        const qsizetype znak = kod.bloki.isEmpty() ? -1 : srodek.indexOf(kod.znacznik, od);
        if (znak < 0) {
            wynik += QByteArrayView(srodek).sliced(od);
            break;
        }
        const bool zwykly = znak >= 4 && srodek.size() - (znak - 4) >= wprost.size()
                            && QByteArrayView(srodek).sliced(znak - 4, wprost.size()) == wprost;
        const bool zEscape = !zwykly && znak >= 7 && srodek.size() - (znak - 7) >= escaped.size()
                             && QByteArrayView(srodek).sliced(znak - 7, escaped.size()) == escaped;
        const qsizetype poczatek = znak - (zwykly ? 4 : zEscape ? 7 : 0);
        // The extra 1 skips the hyphen between name and number; the limit covers a name standing
        // at the very end of the text.
        const qsizetype cyfry = std::min(srodek.size(), znak + kod.znacznik.size() + 1);
        qsizetype koniecCyfr = cyfry;
        while (koniecCyfr < srodek.size() && srodek.at(koniecCyfr) >= '0' && srodek.at(koniecCyfr) <= '9')
            ++koniecCyfr;
        const QByteArray zamkniecie = zwykly ? QByteArrayLiteral("-->") : QByteArrayLiteral("--&gt;");
        bool ok = false;
        // Without digits ok is false, and a number past the list names no block; in both cases the
        // text is copied as it stands.
        const qsizetype numer = srodek.mid(cyfry, koniecCyfr - cyfry).toLongLong(&ok);
        if ((zwykly || zEscape) && ok && numer >= 0 && numer < kod.bloki.size()
            && QByteArrayView(srodek).sliced(koniecCyfr).startsWith(zamkniecie)) {
            wynik += QByteArrayView(srodek).sliced(od, poczatek - od);
            wynik += kod.bloki.at(numer);
            od = koniecCyfr + zamkniecie.size();
        } else {
            // Copying through the name moves od forward, so the walk ends even when a marker is
            // incomplete.
            const qsizetype dalej = znak + kod.znacznik.size();
            wynik += QByteArrayView(srodek).sliced(od, dalej - od);
            od = dalej;
        }
    }
    srodek = std::move(wynik);
    return kod.prolog + srodek + kod.epilog;
}

}  // namespace tools
