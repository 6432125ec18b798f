// The update script's reply: blocks of a build number, a version and notice lines, read into
// what the program should do (open a page, show a notice, start the updater).
#pragma once

#include <QByteArray>
#include <QString>

namespace tools {

struct WynikWersji {
    QString adresStrony;  // "#R": opened in the browser
    QString adresReklamy;  // "#K": shown in the notice window
    bool nowszaWersja = false;  // a block announced a build newer than the installed one
};

// aktualizacja: the installed update's build (Update); otwartoStrone: a "#R" or "#K" line was
// acted on earlier in this run, so neither acts again.
WynikWersji czytajOdpowiedz(const QByteArray &odpowiedz, int aktualizacja, bool otwartoStrone);

// An address of the http or https scheme, in any letter case.
bool adresWWW(const QString &adres);

// A version line ("5.01" or "5,01") in hundredths (501); poprzednia when it does not read.
int wersjaWSetnych(const QByteArray &linia, int poprzednia);

// The first version whose blocks announce new builds, in hundredths.
inline constexpr int kWersjaAktualizacji = 501;

}  // namespace tools
