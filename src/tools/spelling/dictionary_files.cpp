/*
 * Fills the word table from the dictionary's records and then from two plain word lists, and
 * appends new words to the first of those lists. The records go in first because the table builds
 * its packed form only while it is empty. IloscSlow counts the words read, including those the
 * table finds no place for.
 */
#include "tools/spelling/dictionary_files.h"

#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "tools/spelling/dictionary_records.h"
#include "tools/spelling/spelling_dictionary.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace tools {

QString sciezkaSlownika(const QString &nazwa) { return QStringLiteral("data\\") + nazwa + QStringLiteral(".dic"); }

void dodajListe(SlownikPisowni &slownik, const QByteArray &tekst)
{
    if (tekst.isEmpty())
        return;
    for (const QByteArray &linia : platform::splitLines(tekst)) {
        slownik.dodaj(QByteArrayView(linia).first(std::min<qsizetype>(linia.size(), MaksLiterSlowa)));
        ++slownik.IloscSlow;
    }
}

namespace {

constexpr qint64 kGranicaListy = 64 * 1024 * 1024;
constexpr qint64 kGranicaSlownika = 0xFFFF0000LL;  // offsets into the table are 32-bit

bool czytaj(const QString &wzgledna, QByteArray &tekst)
{
    const QString sciezka = platform::findInProgramFolder(wzgledna);
    if (sciezka.isEmpty())
        return false;
    return platform::readBytes(sciezka, tekst, kGranicaListy);
}

}  // namespace

void wczytajSlownik(SlownikPisowni &slownik, const QString &nazwa, const std::function<void(int)> &postep)
{
    slownik.wyczysc();
    slownik.IloscSlow = 0;
    const QString sciezka = platform::findInProgramFolder(sciezkaSlownika(nazwa));
    if (sciezka.isEmpty() || !QFileInfo(sciezka).isFile()) {
        // -1 keeps a missing dictionary apart from the 0 that a failed read leaves. The two lists
        // are not loaded in either case.
        slownik.IloscSlow = -1;
        return;
    }
    QByteArray bufor;
    if (!platform::readBytes(sciezka, bufor, kGranicaSlownika))
        return;
    slownik.wczytajRekordy(std::move(bufor), postep);
    QByteArray tekst;
    // Each list is optional: one that is missing or unreadable is passed over.
    if (czytaj(QString::fromLatin1(SlownikUzytkownika), tekst))
        dodajListe(slownik, tekst);
    if (czytaj(QString::fromLatin1(SlowaDodatkowe), tekst))
        dodajListe(slownik, tekst);
}

bool dopiszSlowoUzytkownika(const QByteArray &slowo, QString *blad)
{
    // "DATA\USER-SL.DAT" in the program's words: the same file, names ignoring case.
    QFile plik(platform::writePath(QString::fromLatin1(SlownikUzytkownika)));
    // A file that does not end its last line gets its line end first.
    bool nowaLinia = false;
    if (plik.open(QIODevice::ReadOnly)) {
        // Looks at the last byte only. Without this, adding "pies" to a file ending in "kot" would
        // make the single word "kotpies". An empty or missing file needs no line end.
        if (plik.size() > 0 && plik.seek(plik.size() - 1)) {
            char c = 0;
            nowaLinia = plik.getChar(&c) && c != '\n';
        }
        plik.close();
    }
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    QByteArray linia = (nowaLinia ? QByteArray("\r\n") : QByteArray()) + slowo + "\r\n";
    // The flush brings out errors that a buffered write would not show yet, so true is returned
    // only after it succeeds.
    if (plik.write(linia) != linia.size() || !plik.flush()) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    return true;
}

}  // namespace tools
