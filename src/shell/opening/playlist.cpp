/*
 * Fills a playlist from one sound file or from a list file, and finds the entry to play next. The
 * loader resets the position to 0, from which the search begins at entry 1. The search changes no
 * list; it hands back the position where it stopped.
 */
#include "shell/opening/playlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

void ListaOdtwarzania::dodaj(const QString &sciezka)
{
    if (utwory.size() < Pojemnosc)
        utwory << sciezka;
    else
        utwory.last() = sciezka;
}

bool WczytajListeOdtwarzania(const QString &sciezka, ListaOdtwarzania &lista)
{
    lista.Muzyka = sciezka;
    lista.utwory.clear();
    lista.AktualnyUtwor = 0;
    if (!sciezka.toLower().contains(QLatin1String("m3u"))) {
        lista.utwory << sciezka;
        return true;
    }
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    const QDir katalog = QFileInfo(sciezka).absoluteDir();
    while (!plik.atEnd()) {
        const QString linia = QString::fromLocal8Bit(plik.readLine()).trimmed();
        if (linia.isEmpty() || linia.startsWith(QLatin1Char('#')) || linia.startsWith(QLatin1Char(';')))
            continue;
        const QString male = linia.toLower();
        if (!male.contains(QLatin1String(".wav")) && !male.contains(QLatin1String(".mp3"))
            && !male.contains(QLatin1String(".mid")))
            continue;
        // Backslashes are turned first, so "..\a.mp3" in a playlist from /m/list resolves to
        // /m/a.mp3.
        const QString utwor = QDir::cleanPath(
            katalog.absoluteFilePath(QString(linia).replace(QLatin1Char('\\'), QLatin1Char('/'))));
        if (QFileInfo(utwor).isFile())
            lista.dodaj(utwor);
    }
    return plik.error() == QFileDevice::NoError;
}

KrokListy nastepnyUtwor(const QStringList &utwory, int aktualny, bool (*istnieje)(const QString &))
{
    constexpr int kProby = 20;
    KrokListy krok;
    krok.aktualny = aktualny;
    if (utwory.isEmpty())
        return krok;
    // The bound ends the search when no entry names a file; a list shorter than 20 is then gone
    // round more than once.
    for (int proba = 0; proba < kProby; ++proba) {
        // With three entries, 0 goes to 1, 2 to 3 and 3 back to 1; a position past the end also
        // restarts at 1.
        krok.aktualny = krok.aktualny >= utwory.size() ? 1 : krok.aktualny + 1;
        const QString &plik = utwory.at(krok.aktualny - 1);
        if (istnieje ? istnieje(plik) : QFileInfo(plik).isFile()) {
            krok.znaleziony = true;
            return krok;
        }
    }
    return krok;
}

}  // namespace shell
