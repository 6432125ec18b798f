// Copying a free web template "Szablony\freetemplate\" + n into a folder the user picks: the
// template as the merge of both layers of the program folder (the user's copy of a file wins),
// and the pages its "info.dat" names, each kept inside the target folder.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace authoring {

// Relative paths ("css/style.css") of every file of free template n, from both layers.
QStringList PlikiSzablonu(int numer);

struct WynikKopiowania {
    bool skopiowany = false;  // false: cancelled before anything was copied, or a copy failed
    QString blad;  // the file that could not be copied
};

// Copies free template n into cel. When files of the same names exist there, zastap is asked
// once with their names: false copies nothing.
WynikKopiowania KopiujSzablon(int numer, const QString &cel, const std::function<bool(const QStringList &)> &zastap);

struct StronySzablonu {
    bool jestInfo = false;  // "info.dat" was there
    QStringList pliki;  // full paths of the pages to open, in the file's order
};

// The lines of cel's "info.dat" that name an existing file inside cel ("..", absolute paths
// and lines naming nothing are skipped).
StronySzablonu StronyZInfo(const QString &cel);

}  // namespace authoring
