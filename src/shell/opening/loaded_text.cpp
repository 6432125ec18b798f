#include "shell/opening/loaded_text.h"

#include "shell/code_pages/charset_declaration.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/program_text.h"
#include "shell/opening/hard_wrap.h"

#include <algorithm>

namespace shell {

namespace {

// Removes the first line with its end and answers it.
QByteArray zdejmijLinie(QByteArray &tekst)
{
    qsizetype koniec = 0;
    while (koniec < tekst.size() && tekst[koniec] != '\n' && tekst[koniec] != '\r')
        ++koniec;
    const QByteArray linia = tekst.left(koniec);
    qsizetype dalej = koniec;
    if (dalej < tekst.size() && tekst[dalej] == '\r')
        ++dalej;
    if (dalej < tekst.size() && tekst[dalej] == '\n' && (dalej == koniec || tekst[koniec] == '\r'))
        ++dalej;
    tekst.remove(0, dalej);
    return linia;
}

}  // namespace

bool JestSzablonem(const QString &sciezka) { return sciezka.toLower().contains(QLatin1String(".thtm")); }

WczytanyTekst PrzygotujTekst(QByteArray bajty, const QString &sciezka, int kodowanie, const UstawieniaWczytania &u)
{
    WczytanyTekst w;
    w.Kodowanie = kodowanie;
    w.szablon = JestSzablonem(sciezka);
    if (w.szablon) {
        zdejmijLinie(bajty);  // the description
        bool ok = false;
        const int typ = zdejmijLinie(bajty).trimmed().toInt(&ok);
        w.typSzablonu = ok ? typ : 0;
        // The page comes in the new document's code page, and declares that one.
        bajty = codepages::TekstWKodowaniu(bajty, {codepages::KodowanieWZakresie(kodowanie), false});
    }
    if (u.KonfZawijacW)
        bajty = ZawinTwardo(bajty, u.KonfPMargSize);
    w.MaxLeftChar = std::max(1024, NajdluzszaLinia(bajty)) + 150;
    if (!w.szablon) {
        // Detected without a stand-in first, so a text without Polish letters shows as 0.
        w.rozpoznanie = RozpoznajFormat(sciezka, bajty, 0);
        const int wykryte = w.rozpoznanie.Kodowanie;
        if (wykryte == 0 && !w.rozpoznanie.UTF8)
            w.rozpoznanie.Kodowanie = u.Konf_Kodowanie;
        // Without detection a file keeps the code page it was given; UTF-8 is never a code page.
        const bool zastosuj = u.Konf_RozpoznajKod || w.rozpoznanie.UTF8;
        if (zastosuj)
            w.Kodowanie = w.rozpoznanie.Kodowanie;
        const int oryginalne = zastosuj ? wykryte : w.Kodowanie;
        w.OryginalneKodowanie = oryginalne;
        const bool konwersja = u.Konf_CzytajKonwertuj >= 0;
        w.ostrzezKilka = konwersja && w.rozpoznanie.KilkaKodowan;
        if (w.OryginalneKodowanie == 0)
            w.OryginalneKodowanie = 2;
        if (konwersja && !w.rozpoznanie.KilkaKodowan && !w.rozpoznanie.UTF8) {
            w.OryginalneKodowanie = oryginalne;
            QByteArray wynik = codepages::Konwertuj(w.Kodowanie, u.Konf_CzytajKonwertuj, bajty);
            // Letters that moved to another code page take the declared charset along.
            if (wynik != bajty)
                wynik = codepages::ZDeklaracja(std::move(wynik), {u.Konf_CzytajKonwertuj, false});
            bajty = std::move(wynik);
            w.Kodowanie = u.Konf_CzytajKonwertuj;
            w.konwertowany = true;
        }
    }
    w.tekst = std::move(bajty);
    return w;
}

}  // namespace shell
