/*
 * Merges the script folders of several layers into one tree of titles and a flat list of paths.
 * ScanScriptFolder finds the layers' folders, Skaner walks them together, and a leaf's number
 * indexes the path list, so the two must grow in step. trescSkryptu reads the text of one such
 * path without its title line.
 */
#include "authoring/references/snippet_scan.h"

#include "authoring/tag_database/line_reader.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace authoring {

namespace {

constexpr qint64 kNajwiecejWycinka = 4 * 1024 * 1024;  // bytes of one snippet

// The entries of one folder over every layer, by lower-case name; the first layer's wins.
QMap<QString, QFileInfo> wpisy(const QStringList &katalogi)
{
    QMap<QString, QFileInfo> wynik;
    for (const QString &katalog : katalogi) {
        const QFileInfoList lista = QDir(katalog).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                | QDir::NoDotAndDotDot);
        // An entry of an earlier folder stays, so a file there hides a later layer's folder of the
        // same name. The map's lower-case keys also give the sorted order.
        for (const QFileInfo &w : lista)
            if (!wynik.contains(w.fileName().toLower()))
                wynik.insert(w.fileName().toLower(), w);
    }
    return wynik;
}

QString pierwszaLinia(const QString &sciezka, bool *ok)
{
    CzytajLinie czytaj(sciezka, kNajwiecejWycinka);
    QByteArray l;
    *ok = czytaj.otwarty();
    if (*ok)
        czytaj(l);
    return platform::cp1250::decode(l);
}

class Skaner {
public:
    ListaSkryptow lista;

    // katalogi: the folder's copies in each layer; wezel: the node its files go under.
    void skanuj(const QStringList &katalogi, qsizetype wezel)
    {
        const QMap<QString, QFileInfo> w = wpisy(katalogi);
        for (auto it = w.cbegin(); it != w.cend(); ++it) {
            const QFileInfo &info = it.value();
            if (info.isDir()) {
                if (info.isSymLink())
                    continue;  // a link may lead back up: never followed
                QStringList podkatalogi;
                // A layer without this subfolder just gives an empty listing.
                for (const QString &k : katalogi)
                    podkatalogi << QDir(k).filePath(info.fileName());
                lista.drzewo.append({info.fileName(), -1, {}});
                // Folder nodes sit at the top level however deep the folder is. The index is
                // passed, not a reference, since drzewo may move its nodes as it grows.
                skanuj(podkatalogi, lista.drzewo.size() - 1);
            } else if (info.exists() || info.isSymLink()) {
                // Goes on instead of returning, so folders met past the limit still get their
                // nodes.
                if (lista.sciezki.size() >= kMaksSkryptow)
                    continue;
                bool ok = false;
                QString tytul = pierwszaLinia(info.filePath(), &ok);
                if (!ok)
                    tytul = info.fileName();
                // The number is the list's size before the path is added: the first snippet gets
                // 0.
                WezelSkryptu lisc{tytul, int(lista.sciezki.size()), {}};
                lista.sciezki << info.filePath();
                if (wezel >= 0)
                    lista.drzewo[wezel].dzieci.append(std::move(lisc));
                else
                    lista.drzewo.append(std::move(lisc));
            }
        }
    }
};

}  // namespace

ListaSkryptow ScanScriptFolder(const QStringList &bazy, const QString &folder)
{
    QStringList katalogi;
    for (const QString &baza : bazy) {
        const QString k = platform::resolveNoCase(baza, folder);
        if (QFileInfo(k).isDir())
            katalogi << k;
    }
    Skaner s;
    s.skanuj(katalogi, -1);
    return s.lista;
}

bool trescSkryptu(const QString &sciezka, QByteArray *tresc)
{
    CzytajLinie czytaj(sciezka, kNajwiecejWycinka);
    if (!czytaj.otwarty())
        return false;
    // Reached only once the file is open, so a failed open leaves the caller's bytes as they were.
    tresc->clear();
    QByteArray l;
    bool pierwsza = true;
    while (czytaj(l)) {
        if (pierwsza) {
            pierwsza = false;
            continue;
        }
        *tresc += l + "\r\n";
    }
    return true;
}

}  // namespace authoring
