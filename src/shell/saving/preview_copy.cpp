/*
 * Writes, replaces and removes the preview copy of a document, whose path is kept in NazwaTemp.
 * zapiszTemp converts the editor's text and decides whether the document counts as unnamed;
 * zapiszKopiePodgladu then writes the copy and brings the list of copies into line with it. Copies
 * are only created as new files, so a file that already has a drawn name is left alone and another
 * number is tried.
 */
#include "shell/saving/preview_copy.h"

#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "shell/documents/tedytor.h"
#include "shell/opening/loaded_text.h"
#include "shell/saving/preview_copy_list.h"
#include "shell/saving/save_conversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace shell {

namespace {

// Names tried before giving up: a folder full of copies must not hold the save up.
constexpr int ProbyNazwy = 64;

QString folderPliku(const QString &sciezka) { return QDir::cleanPath(QFileInfo(sciezka).absolutePath()); }

// Creates the file exclusively and writes it whole; false (and nothing left behind) otherwise.
bool utworzNowy(const QString &sciezka, const QByteArray &bajty, bool &istnieje)
{
    istnieje = false;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Tells a taken name, where another may work, from failures such as a missing folder.
        // exists() follows links, so a link whose target is gone needs the second test.
        istnieje = QFileInfo::exists(sciezka) || QFileInfo(sciezka).isSymLink();
        return false;
    }
    // write may only fill QFile's buffer, so a full disk can first show at flush.
    const bool dobrze = plik.write(bajty) == bajty.size() && plik.flush();
    plik.close();
    if (!dobrze || plik.error() != QFileDevice::NoError) {
        QFile::remove(sciezka);
        return false;
    }
    return true;
}

}  // namespace

std::function<int()> &losowanieKopii()
{
    // Gives 0 to 9998. The returned reference lets a caller replace the source of numbers for the
    // whole process.
    static std::function<int()> losuj = [] { return int(QRandomGenerator::global()->bounded(9999)); };
    return losuj;
}

QString nazwaKopiiObok(const QString &nazwaPliku, int n)
{
    const QFileInfo plik(nazwaPliku);
    // "/www/a.htm" with 57 gives "/www/VrnTmp57-a.htm"; the file name stays at the end and keeps
    // its extension.
    return folderPliku(nazwaPliku) + QStringLiteral("/VrnTmp") + QString::number(n) + QLatin1Char('-')
           + plik.fileName();
}

QString nazwaKopiiBezNazwy(int n)
{
    return platform::writePath(QStringLiteral("Temp\\Vrn") + QString::number(n) + QStringLiteral(".htm"));
}

bool kopiaDoPonownegoUzycia(const QString &nazwaTemp, const QString &nazwaPliku, bool bezNazwy)
{
    if (nazwaTemp.isEmpty())
        return false;
    // A named document's copy must lie in the document's folder, so a document that has moved to
    // another folder gets a new copy name.
    return bezNazwy || folderPliku(nazwaTemp) == folderPliku(nazwaPliku);
}

namespace {

bool zapiszKopie(TEdytor &dokument, bool bezNazwy, const QByteArray &bajty)
{
    // The old copy goes first: this frees its name for utworzNowy, which refuses an existing file,
    // and leaves no copy in a folder the document has left.
    if (!dokument.NazwaTemp.isEmpty())
        QFile::remove(dokument.NazwaTemp);
    bool istnieje = false;
    if (kopiaDoPonownegoUzycia(dokument.NazwaTemp, dokument.NazwaPliku, bezNazwy)) {
        if (utworzNowy(dokument.NazwaTemp, bajty, istnieje))
            return true;
        if (!istnieje)
            return false;
    }
    dokument.NazwaTemp.clear();
    for (int proba = 0; proba < ProbyNazwy; ++proba) {
        const int n = losowanieKopii()();
        const QString sciezka = bezNazwy ? nazwaKopiiBezNazwy(n) : nazwaKopiiObok(dokument.NazwaPliku, n);
        if (utworzNowy(sciezka, bajty, istnieje)) {
            dokument.NazwaTemp = sciezka;
            return true;
        }
        if (!istnieje)
            return false;
    }
    return false;
}

}  // namespace

bool zapiszKopiePodgladu(TEdytor &dokument, bool bezNazwy, const QByteArray &bajty)
{
    const QString dawna = dokument.NazwaTemp;
    const bool dobrze = zapiszKopie(dokument, bezNazwy, bajty);
    // Reusing the same name leaves the list alone, a new name replaces the old one there, and a
    // failure only takes the old one out.
    if (!dobrze || dokument.NazwaTemp != dawna)
        zapomnijKopie(dawna);  // removed before the write
    if (dobrze && dokument.NazwaTemp != dawna)
        zapamietajKopie(dokument.NazwaTemp);
    return dobrze;
}

StanKodowania stanKodowania(const TEdytor &dokument)
{
    // The values are matched by position, so they must follow the order of StanKodowania's fields.
    return {dokument.Kodowanie, dokument.OryginalneKodowanie, dokument.KilkaKodowan, dokument.UTF8};
}

bool zapiszTemp(TEdytor &dokument, const QString &tekstBezNazwy, int konfZapiszKonwertuj, int ostatniaLinia,
                bool bezUkosnika)
{
    if (!dokument.Edytor || JestSzablonem(dokument.NazwaPliku))
        return false;
    FormaZapisu forma = formaZapisu(stanKodowania(dokument), konfZapiszKonwertuj, CelZapisu::KopiaPodgladu);
    forma.bezUkosnika = bezUkosnika;
    forma.ostatniaLinia = ostatniaLinia < 0 ? 0 : ostatniaLinia;
    const QByteArray tekst = dokument.Edytor->text();
    // Every string starts with an empty one, so without the test of tekstBezNazwy an empty message
    // would make each document count as unnamed.
    const bool bezNazwy = dokument.NazwaPliku.isEmpty()
                          || (!tekstBezNazwy.isEmpty()
                              && dokument.NazwaPliku.startsWith(tekstBezNazwy, Qt::CaseInsensitive));
    return zapiszKopiePodgladu(dokument, bezNazwy, tekstZapisu(tekst, forma));
}

void usunKopiePodgladu(TEdytor &dokument)
{
    if (!dokument.NazwaTemp.isEmpty()) {
        // Both calls need the path, so NazwaTemp is cleared after them.
        QFile::remove(dokument.NazwaTemp);
        zapomnijKopie(dokument.NazwaTemp);
    }
    dokument.NazwaTemp.clear();
}

}  // namespace shell
