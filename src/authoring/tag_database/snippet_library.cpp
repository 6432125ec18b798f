/*
 * Reads snippet libraries in two separate passes: wczytajBiblioteke collects the sections and keys
 * of a whole file, znajdzWpisy reads the file again for the entries under one key. Both take keys
 * and section names through the same helpers.
 */
#include "authoring/tag_database/snippet_library.h"

#include "authoring/tag_database/line_reader.h"
#include "platform/text/cp1250.h"

#include <QFileInfo>

namespace authoring {

// The most of a snippet library that is read.
constexpr qint64 kNajwiecejWycinkow = 16LL * 1024 * 1024;

namespace {

// Upper case makes keys compare without regard to case: "Color=x" gives "COLOR".
QString kluczLinii(const QByteArray &linia)
{
    const qsizetype eq = linia.indexOf('=');
    return eq < 0 ? QString() : platform::cp1250::decode(linia.left(eq)).toUpper();
}

// Drops the first and last characters, the brackets: "[Abc]" gives "Abc".
QString nazwaSekcji(const QByteArray &linia) { return platform::cp1250::decode(linia.mid(1, linia.size() - 2)); }

}  // namespace

bool wczytajBiblioteke(const QString &path, Biblioteka &biblioteka)
{
    CzytajLinie czytaj(path, kNajwiecejWycinkow);
    QByteArray linia;
    // Checked before anything is stored, so a refused file leaves biblioteka as it was.
    if (!czytaj(linia) || linia != kNaglowekBiblioteki)
        return false;
    biblioteka.Sciezka = path;
    const QString plik = QFileInfo(path).fileName().toUpper();
    // Cuts a dot and a three-letter extension.
    biblioteka.Nazwa = plik.left(plik.size() - 4);
    biblioteka.Sekcje.clear();
    bool wSekcji = false;
    while (czytaj(linia)) {
        // An open section takes each line up to the next empty one, with an empty key where "=" is
        // missing.
        if (wSekcji) {
            if (linia.isEmpty())
                wSekcji = false;
            else
                biblioteka.Sekcje.last().Klucze.append(kluczLinii(linia));
            continue;
        }
        if (linia.startsWith('[')) {
            biblioteka.Sekcje.append({nazwaSekcji(linia), {}});
            wSekcji = true;
        }
    }
    return true;
}

QList<WpisBiblioteki> znajdzWpisy(const QString &path, const QString &sekcja, const QString &klucz)
{
    QList<WpisBiblioteki> wpisy;
    CzytajLinie czytaj(path, kNajwiecejWycinkow);
    QByteArray linia;
    QString aktualna;
    const QString szukana = sekcja.toUpper();
    const QByteArray kluczBajty = platform::cp1250::encode(klucz);
    while (czytaj(linia)) {
        if (linia.startsWith('[')) {
            aktualna = nazwaSekcji(linia).toUpper();
            continue;
        }
        // A line without "=" has an empty key and would match an empty klucz; the last test keeps
        // it out.
        if (aktualna != szukana || kluczLinii(linia) != klucz.toUpper() || linia.indexOf('=') < 0)
            continue;
        WpisBiblioteki wpis;
        // Cut from the line, not copied from klucz, to keep the library's own spelling.
        wpis.klucz = linia.left(kluczBajty.size());
        const qsizetype wybor = linia.indexOf(":1:");
        if (wybor >= 0) {
            wpis.rodzaj = WpisBiblioteki::Wybor;
            const QString lista = platform::cp1250::decode(linia.mid(wybor + 3));
            // ":1:a|_b" gives the choices a and b with b as default; if several are marked, the
            // last one wins.
            for (QString kawalek : lista.split(QLatin1Char('|'))) {
                if (kawalek.startsWith(QLatin1Char('_'))) {
                    kawalek.remove(0, 1);
                    wpis.domyslny = kawalek;
                }
                wpis.wybory.append(kawalek);
            }
        } else if (linia.contains(":2:")) {
            wpis.rodzaj = WpisBiblioteki::Rysunek;
        }
        wpisy.append(wpis);
    }
    return wpisy;
}

}  // namespace authoring
