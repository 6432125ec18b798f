/*
 * Turns a text table into two maps, image number to icon name and object name to icon name, and
 * looks for an icon only when it is asked for. ikona() is where names become icons; it keeps them
 * in m_ikony, a cache that const methods fill too. obrazyOkna() reads the table once and returns
 * the same list from then on.
 */
#include "shell/icons/image_list.h"

#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/icons/icon_theme.h"

#include <QPixmap>

namespace shell {

namespace {

constexpr qint64 kNajwiekszyPlik = 1 << 20;
constexpr int kRozmiary[] = {16, 22, 32};

}  // namespace

ListaObrazow ListaObrazow::zLinii(const QList<QByteArray> &linie)
{
    ListaObrazow lista;
    enum class Sekcja { Brak, Obrazy, Polecenia } sekcja = Sekcja::Brak;
    for (const QByteArray &surowa : linie) {
        const QByteArray linia = surowa.trimmed();
        if (linia.isEmpty() || linia.startsWith(';'))
            continue;
        if (linia.startsWith('[')) {
            // An unknown heading gives Brak, and the lines under it are skipped up to the next
            // known heading.
            sekcja = linia == "[Obrazy]" ? Sekcja::Obrazy : linia == "[Polecenia]" ? Sekcja::Polecenia : Sekcja::Brak;
            continue;
        }
        const int rowna = linia.indexOf('=');
        // Covers both a line without "=" (-1) and one with an empty key (0).
        if (rowna <= 0)
            continue;
        const QString klucz = QString::fromLatin1(linia.left(rowna).trimmed());
        const QString ikona = QString::fromLatin1(linia.mid(rowna + 1).trimmed());
        if (ikona.isEmpty())
            continue;
        if (sekcja == Sekcja::Obrazy) {
            bool liczba = false;
            const int indeks = klucz.toInt(&liczba);
            if (liczba)
                lista.m_obrazy.insert(indeks, ikona);
        } else if (sekcja == Sekcja::Polecenia) {
            lista.m_polecenia.insert(klucz, ikona);
        }
    }
    return lista;
}

ListaObrazow ListaObrazow::wczytaj()
{
    QList<QByteArray> linie;
    if (!platform::readLines(platform::readPath(QString::fromLatin1(Plik)), linie, kNajwiekszyPlik))
        return {};
    return zLinii(linie);
}

QIcon ListaObrazow::ikona(const QString &nazwa) const
{
    if (nazwa.isEmpty())
        return {};
    auto it = m_ikony.constFind(nazwa);
    // A null icon is stored as well, so a name found nowhere is searched for only once per list.
    if (it == m_ikony.constEnd())
        it = m_ikony.insert(nazwa, ikonaONazwie(nazwa));
    return *it;
}

QIcon ListaObrazow::obraz(int indeks) const { return ikona(nazwaObrazu(indeks)); }

QIcon ListaObrazow::obraz(int indeks, int wybrany) const
{
    const QIcon zwykly = obraz(indeks);
    if (wybrany == indeks || nazwaObrazu(wybrany) == nazwaObrazu(indeks))
        return zwykly;
    const QIcon zaznaczony = obraz(wybrany);
    // With either picture missing there is nothing to combine: the node keeps its plain picture,
    // which may itself be null.
    if (zwykly.isNull() || zaznaczony.isNull())
        return zwykly;
    // Every node of a kind shares one icon: the pixmaps are drawn once.
    const QString klucz = nazwaObrazu(indeks) + QLatin1Char('|') + nazwaObrazu(wybrany);
    // The joined key, "a|b" for the names a and b, shares the cache with the plain names.
    auto it = m_ikony.constFind(klucz);
    if (it != m_ikony.constEnd())
        return *it;
    QIcon razem;
    for (int rozmiar : kRozmiary) {
        razem.addPixmap(zwykly.pixmap(rozmiar), QIcon::Normal);
        razem.addPixmap(zaznaczony.pixmap(rozmiar), QIcon::Selected);
    }
    return *m_ikony.insert(klucz, razem);
}

QIcon ListaObrazow::ikonaPolecenia(const QString &obiekt) const { return ikona(nazwaPolecenia(obiekt)); }

QIcon ikonaONazwie(const QString &nazwa)
{
    const QString wlasna = QString::fromLatin1(ListaObrazow::Katalog) + nazwa + QStringLiteral(".svg");
    if (platform::programFileExists(wlasna))
        return QIcon(platform::readPath(wlasna));
    przygotujMotywIkon();
    return QIcon::fromTheme(nazwa);
}

QIcon ikonaProgramu()
{
    const QIcon ikona(platform::readPath(QStringLiteral("Desktop\\icons\\vornik.svg")));
    // A QIcon made from a file name isn't null even when the file can't be drawn, so a pixmap is
    // asked for to find out.
    return ikona.pixmap(16).isNull() ? QIcon() : ikona;
}

const ListaObrazow &obrazyOkna()
{
    static const ListaObrazow lista = [] {
        przygotujMotywIkon();
        return ListaObrazow::wczytaj();
    }();
    return lista;
}

}  // namespace shell
