/*
 * Reads META tags into fields, builds a fresh block from the fields and computes the replacement
 * that swaps one for the other. odczytajMETA filters the tags and lets wezMETA decide whether to
 * take them; a taken tag's span is recorded and later removed by wstawienieMETA, while a refused
 * one stays in the text. Hence a tag may be taken only if blokMETA can write it again, and a new
 * kind of tag needs a branch in both wezMETA and blokMETA.
 */
#include "authoring/page_sections/meta_section.h"

#include "authoring/page_sections/page_tags.h"
#include "authoring/tokenizer/html_items.h"

namespace authoring {

namespace {

const char kPrefiksMeta[] = "<body>";  // before text the tokenizer would not read as a page

// The parameters but a closing "/" of an XHTML empty element.
std::vector<const THTMLParam *> parametry(const THTMLTag &tag)
{
    // The pointers refer into the tag's own list and are good only as long as the tag is.
    std::vector<const THTMLParam *> wynik;
    if (const THTMLParamList *lista = tag.Params())
        for (const THTMLParam &p : *lista)
            if (!(p.IsBare() && p.GetName() == "/"))
                wynik.push_back(&p);
    return wynik;
}

// Applies one META tag; false when it is not taken.
bool wezMETA(OdczytMETA &o, const QString &klucz, const QString &wartosc, const QString &tresc)
{
    // klucz and wartosc must arrive in lowercase; tresc keeps its case. If a text field's tag
    // occurs twice, the later content overwrites the earlier, and both spans are taken.
    PolaMETA &p = o.pola;
    const bool nazwa = klucz == QLatin1String("name");
    const bool http = klucz == QLatin1String("http-equiv");
    if (!nazwa && !http)
        return false;
    auto pole = [&](QString &cel) {
        // Refusing an empty content leaves the tag in the page; taking it would delete it, since
        // blokMETA writes no line for an empty field.
        if (tresc.isEmpty())
            return false;
        cel = tresc;
        return true;
    };
    if (nazwa && wartosc == QLatin1String("author"))
        return pole(p.autor);
    if (http && wartosc == QLatin1String("reply-to"))
        return pole(p.email);
    if (nazwa && wartosc == QLatin1String("description"))
        return pole(p.opis);
    if (nazwa && wartosc == QLatin1String("keywords"))
        return pole(p.slowa);
    if (http && wartosc == QLatin1String("content-type")) {
        // For "text/html; charset=iso-8859-2" i is 11, the charset starts at 19 and the type is
        // the 9 characters before the semicolon. With nothing after the equals sign the tag is
        // refused.
        const int i = tresc.indexOf(QLatin1String("charset="));
        if (i < 0 || tresc.size() == i + 8)
            return false;
        p.kodowanie = tresc.mid(i + 8);
        // The type is what stands before the ";" that precedes the charset; a content of the
        // charset alone has none (left(-1) would take the whole content).
        const int sr = tresc.indexOf(QLatin1Char(';'));
        o.typ = tresc.left(sr >= 0 && sr < i ? sr : i).trimmed();
        return true;
    }
    if (http && wartosc == QLatin1String("content-language"))
        return pole(p.jezyk);
    if (nazwa && wartosc == QLatin1String("robots"))
        return pole(p.roboty);
    if (http && wartosc == QLatin1String("refresh")) {
        // In "5; URL=a.htm" sr is 1 and url is 3, giving the time 5 and the address from position
        // 7. A missing or empty half refuses the tag, as blokMETA needs both.
        const int sr = tresc.indexOf(QLatin1Char(';'));
        const int url = tresc.indexOf(QLatin1String("URL="));
        if (sr < 0 || url < 0 || sr == 0 || url + 4 == tresc.size())
            return false;
        p.czas = tresc.left(sr);
        p.adres = tresc.mid(url + 4);
        return true;
    }
    if (nazwa && wartosc == QLatin1String("distribution"))
        return pole(p.dystrybucja);
    if (nazwa && wartosc == QLatin1String("copyright"))
        return pole(p.copyright);
    if (nazwa && wartosc == QLatin1String("generator")) {
        // A generator tag with other content is kept as it stands, because blokMETA can write only
        // this one.
        if (tresc != QLatin1String("Vornik"))
            return false;
        p.generator = true;
        return true;
    }
    if (http && wartosc == QLatin1String("pragma")) {
        if (tresc.toLower() != QLatin1String("no-cache"))
            return false;
        p.pragma = true;
        return true;
    }
    if (http && wartosc == QLatin1String("creation-date")) {
        // Only the presence is kept; the old date gives way to the data argument of blokMETA.
        p.data = true;
        return true;
    }
    return false;
}

}  // namespace

OdczytMETA odczytajMETA(const QByteArray &tekst, const std::function<QString(const QByteArray &)> &dekoduj)
{
    OdczytMETA o;
    dlaZnacznikow(tekst, kPrefiksMeta, "meta", [&](const THTMLTag &tag, qsizetype od, qsizetype dlugosc) {
        const std::vector<const THTMLParam *> p = parametry(tag);
        // A further attribute would be lost in the rewrite, so tags with more or fewer than two
        // are left alone.
        if (p.size() != 2)
            return;
        const QByteArray drugi = p[1]->GetName().toLower();
        // The key and the content may come in either order.
        const bool drugiKluczem = drugi == "name" || drugi == "http-equiv";
        const THTMLParam *klucz = drugiKluczem ? p[1] : p[0];
        const THTMLParam *tresc = drugiKluczem ? p[0] : p[1];
        // A value the tokenizer ran past its closing quote ('content="x"/>') would be written
        // back with the quote inside it: such a tag is left alone.
        if (klucz->GetValue().contains('"') || tresc->GetValue().contains('"'))
            return;
        if (wezMETA(o, QString::fromLatin1(klucz->GetName().toLower()), dekoduj(klucz->GetValue()).toLower(),
                    dekoduj(tresc->GetValue()))) {
            o.znaleziono = true;
            o.znaczniki.push_back({od, dlugosc});
        }
    });
    return o;
}

QString blokMETA(const PolaMETA &p, const StylKodu &s, const QString &data, const QString &typ)
{
    QString blok;
    // otwarcie normally ends with the content's opening quote, and the closing one is added here;
    // with zWartoscia false the attribute is already complete.
    auto linia = [&](const char *otwarcie, const QString &wartosc, bool zWartoscia = true) {
        blok += s.wciecie + QString::fromUtf8(otwarcie) + (zWartoscia ? wartosc + QLatin1Char('"') : QString())
                + s.sufiks + QStringLiteral(">\r\n");
    };
    if (!p.kodowanie.isEmpty())
        linia("<meta http-equiv=\"content-type\" content=\"", typ + QStringLiteral("; charset=") + p.kodowanie);
    if (!p.autor.isEmpty())
        linia("<meta name=\"author\" content=\"", p.autor);
    if (!p.email.isEmpty())
        linia("<meta http-equiv=\"reply-to\" content=\"", p.email);
    if (!p.opis.isEmpty())
        linia("<meta name=\"description\" content=\"", p.opis);
    if (!p.slowa.isEmpty())
        linia("<meta name=\"keywords\" content=\"", p.slowa);
    if (!p.copyright.isEmpty())
        linia("<meta name=\"copyright\" content=\"", p.copyright);
    if (!p.jezyk.isEmpty())
        linia("<meta http-equiv=\"content-language\" content=\"", p.jezyk);
    if (!p.roboty.isEmpty())
        linia("<meta name=\"robots\" content=\"", p.roboty);
    if (!p.czas.isEmpty() && !p.adres.isEmpty())
        linia("<meta http-equiv=\"refresh\" content=\"", p.czas + QStringLiteral("; URL=") + p.adres);
    if (!p.dystrybucja.isEmpty())
        linia("<meta name=\"distribution\" content=\"", p.dystrybucja);
    if (p.generator)
        linia("<meta name=\"generator\" content=\"Vornik\"", {}, false);
    if (p.pragma)
        linia("<meta http-equiv=\"pragma\" content=\"no-cache\"", {}, false);
    if (p.data)
        linia("<meta http-equiv=\"creation-date\" content=\"", data);
    return blok;
}

ZamianaTekstu wstawienieMETA(const QByteArray &tekst, const OdczytMETA &odczyt, const QByteArray &blok)
{
    ZamianaTekstu z;
    if (odczyt.znaleziono && !odczyt.znaczniki.empty()) {
        // Each tag goes with the blanks before it on its line and the line break after it.
        QByteArray nowy;
        // For a tag at 10 of length 20, with two blanks before it and CR LF after, od is 8 and
        // kursor 32. A second tag at 40 of length 15, also ended by CR LF, then adds bytes 32 to
        // 39 after the block and moves kursor to 57, so the range from 8 up to 57 is replaced.
        qsizetype kursor = -1;
        for (const ZakresTekstu &r : odczyt.znaczniki) {
            qsizetype od = r.od;
            while (od > 0 && (tekst[od - 1] == ' ' || tekst[od - 1] == '\t'))
                --od;
            qsizetype doo = r.od + r.dlugosc;
            if (doo < tekst.size() && tekst[doo] == '\r')
                ++doo;
            if (doo < tekst.size() && tekst[doo] == '\n')
                ++doo;
            if (kursor < 0) {
                z.od = od;
                nowy = blok;
            } else if (od > kursor) {
                nowy += tekst.mid(kursor, od - kursor);
            }
            kursor = std::max(kursor, doo);
        }
        z.doo = kursor;
        z.tekst = nowy;
        return z;
    }
    const qsizetype glowa = tekst.toLower().indexOf("<head>");
    if (glowa < 0)
        return z;
    // 6 is the length of the opening head tag; a line break right after it is stepped over, so
    // that the block starts on the next line.
    qsizetype po = glowa + 6;
    if (po < tekst.size() && tekst[po] == '\r')
        ++po;
    if (po < tekst.size() && tekst[po] == '\n')
        ++po;
    z.od = z.doo = po;
    z.tekst = blok;
    return z;
}

}  // namespace authoring
