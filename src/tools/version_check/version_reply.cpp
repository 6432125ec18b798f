/*
 * Consumes a copy of the reply line by line: a build line, a version line, one unused line, then
 * notice lines up to one starting with "-", and so on for each block. A number that does not parse
 * keeps the previous block's value.
 */
#include "tools/version_check/version_reply.h"

#include <QUrl>
#include <cmath>

namespace tools {

namespace {

// Takes one line off the front: up to the first CR, which goes with the character after it.
// A last line without CR is taken whole.
QByteArray linia(QByteArray &reszta)
{
    const qsizetype cr = reszta.indexOf('\r');
    if (cr < 0) {
        QByteArray calosc;
        calosc.swap(reszta);
        return calosc;
    }
    QByteArray wynik = reszta.left(cr);
    // A CR as the last byte is no special case: remove() stops at the end.
    reszta.remove(0, cr + 2);
    return wynik;
}

int numerKompilacji(const QByteArray &linia, int poprzedni)
{
    if (linia.size() < 3)
        return poprzedni;
    bool ok = false;
    // The first and last characters are dropped unread: "[120]" gives 120.
    const int numer = linia.mid(1, linia.size() - 2).trimmed().toInt(&ok);
    return ok ? numer : poprzedni;
}

}  // namespace

bool adresWWW(const QString &adres)
{
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (schemat == QLatin1String("http") || schemat == QLatin1String("https"));
}

int wersjaWSetnych(const QByteArray &linia, int poprzednia)
{
    QByteArray tekst = linia.trimmed();
    tekst.replace(',', '.');
    bool ok = false;
    const double wersja = tekst.toDouble(&ok);
    if (!ok || !std::isfinite(wersja) || std::fabs(wersja) > 1e7)
        return poprzednia;
    // Rounded, since 4.35 * 100 comes out just under 435 and a plain cast would give 434.
    return int(std::lround(wersja * 100));
}

WynikWersji czytajOdpowiedz(const QByteArray &odpowiedz, int aktualizacja, bool otwartoStrone)
{
    WynikWersji wynik;
    QByteArray reszta = odpowiedz;
    int kompilacja = 0;
    int wersja = 0;
    while (reszta.size() > 5) {
        kompilacja = numerKompilacji(linia(reszta), kompilacja);
        wersja = wersjaWSetnych(linia(reszta), wersja);
        linia(reszta);
        bool pomin = false;  // the block announced a newer build: the rest of it is skipped
        while (reszta.size() > 4) {
            const QByteArray wiersz = linia(reszta);
            if (wiersz.startsWith('-'))
                break;
            // Skipped lines are still consumed, so the next block starts after the "-" line.
            if (pomin || wiersz.size() <= 1)
                continue;
            const bool strona = wiersz.startsWith("#R");
            if (strona || wiersz.startsWith("#K")) {
                const QString adres = QString::fromLatin1(wiersz.mid(2)).trimmed();
                // The first usable address wins, for "#R" and "#K" together; a rejected one leaves
                // the turn to a later line.
                if (otwartoStrone || !adresWWW(adres))
                    continue;
                (strona ? wynik.adresStrony : wynik.adresReklamy) = adres;
                otwartoStrone = true;
                continue;
            }
            // Reached by a line of two or more characters without either mark: version 501 with
            // build 120 over an installed 119 sets the flag.
            if (wersja >= kWersjaAktualizacji && aktualizacja < kompilacja) {
                wynik.nowszaWersja = true;
                pomin = true;
            }
        }
    }
    return wynik;
}

}  // namespace tools
