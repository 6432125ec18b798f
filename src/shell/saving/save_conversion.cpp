/*
 * Decides which code page a document's text is written in and produces the converted bytes.
 * formaZapisu turns the document's state and the setting into a FormaZapisu, asking
 * kodowanieZapisu when the text is not UTF-8. tekstZapisu then applies that form line by line, and
 * at the end corrects the charset declaration if letters were really converted.
 */
#include "shell/saving/save_conversion.h"

#include "platform/text/line_ends.h"
#include "shell/code_pages/charset_declaration.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/utf8_conversion.h"

namespace shell {

namespace {

// Converting changes some character: the text holds a letter of its code page, or (UTF-8)
// anything beyond ASCII.
bool zmieniaZnaki(QByteArrayView tekst, const FormaZapisu &forma)
{
    // The source text is scanned, not the result, so the letters are those of the source code
    // page. Without a single hit the text keeps the charset declaration it has.
    const codepages::ZbiorZnakow litery = codepages::ZnakiKodowania(forma.zrodlo);
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (forma.zUtf8 ? b >= 0x80 : litery.test(b))
            return true;
    }
    return false;
}

}  // namespace

int kodowanieZapisu(const StanKodowania &stan, int konfZapiszKonwertuj, CelZapisu cel)
{
    if (stan.UTF8 || konfZapiszKonwertuj < 0)
        return -1;
    // This stops files only; a preview copy of a document never loaded goes on to the checks
    // below.
    if (cel == CelZapisu::Plik && stan.OryginalneKodowanie == TEdytor::NigdyNieWczytany)
        return -1;
    int docelowe = -1;
    if (konfZapiszKonwertuj == 0) {
        if (stan.KilkaKodowan)
            return -1;
        docelowe = stan.OryginalneKodowanie == 0 ? stan.Kodowanie : stan.OryginalneKodowanie;
    } else {
        if (cel == CelZapisu::KopiaPodgladu && stan.KilkaKodowan)
            return -1;
        // The setting is one higher than the code page: 3 means code page 2.
        docelowe = konfZapiszKonwertuj - 1;
    }
    if (!codepages::PoprawneKodowanie(docelowe) || !codepages::PoprawneKodowanie(stan.Kodowanie)
        || docelowe == stan.Kodowanie)
        return -1;
    return docelowe;
}

FormaZapisu formaZapisu(const StanKodowania &stan, int konfZapiszKonwertuj, CelZapisu cel)
{
    FormaZapisu forma;
    forma.zrodlo = stan.Kodowanie;
    if (stan.UTF8) {
        forma.zUtf8 = true;
        // For UTF-8 text the settings 0 and -1 both mean no conversion, and a preview copy stays
        // UTF-8 whatever the setting.
        forma.cel = cel == CelZapisu::Plik && konfZapiszKonwertuj > 0 ? konfZapiszKonwertuj - 1 : -1;
    } else {
        forma.cel = kodowanieZapisu(stan, konfZapiszKonwertuj, cel);
    }
    return forma;
}

QByteArray tekstZapisu(QByteArrayView tekst, const FormaZapisu &forma)
{
    // At most one of the two conversions is on, so no line is converted twice.
    const bool zUtf8 = forma.zUtf8 && codepages::PoprawneKodowanie(forma.cel);
    const bool konwersja = !zUtf8 && forma.cel >= 0 && codepages::PoprawneKodowanie(forma.zrodlo)
                           && forma.zrodlo != forma.cel;
    QByteArray wynik;
    wynik.reserve(tekst.size() + tekst.size() / 16 + forma.koniecLinii.size());
    int numer = 0;
    platform::forEachLine(tekst, [&](qsizetype start, qsizetype dlugosc) {
        if (forma.ostatniaLinia >= 0 && numer > forma.ostatniaLinia)
            return;
        ++numer;
        // Marks where this line begins in the result, so the steps below change it and leave
        // earlier lines alone.
        const qsizetype od = wynik.size();
        wynik.append(tekst.data() + start, dlugosc);
        if (forma.bezUkosnika) {
            QByteArray linia = wynik.mid(od);
            linia.replace(" />", ">");
            wynik.truncate(od);
            wynik += linia;
        }
        // The line is converted over its own bytes without a resize, so the result must keep its
        // length. From UTF-8 the length can change, which is why that branch cuts the line off and
        // appends a new one.
        if (konwersja)
            codepages::Konwertuj(forma.zrodlo, forma.cel, QByteArrayView(wynik).sliced(od), wynik.data() + od);
        if (zUtf8) {
            const QByteArray linia = codepages::ZUtf8(QByteArrayView(wynik).sliced(od), forma.cel);
            wynik.truncate(od);
            wynik += linia;
        }
        wynik += forma.koniecLinii;
    });
    // The copy whose letters went to another code page declares that one.
    if ((konwersja || zUtf8) && zmieniaZnaki(tekst, forma))
        return codepages::ZDeklaracja(std::move(wynik), {forma.cel, false});
    return wynik;
}

}  // namespace shell
