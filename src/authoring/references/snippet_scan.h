// The snippet files below "Scripts\" of the program folder: every folder, at any depth, is a
// group of its own, and every file a snippet titled by its first line.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace authoring {

inline constexpr int kMaksSkryptow = 200;  // snippet paths kept, the first ones in sorted order

struct WezelSkryptu {
    QString tytul;  // a folder's name, or a snippet's first line (its file name when unreadable)
    int plik = -1;  // a snippet's number in the path list; -1 for a folder
    QList<WezelSkryptu> dzieci;  // a folder's snippets
};

struct ListaSkryptow {
    QList<WezelSkryptu> drzewo;  // the snippets of "Scripts\" itself and one node a folder
    QStringList sciezki;  // the snippet files' real paths
};

// Scans the folder below each base folder (the first base's copy of a path wins over the
// others'). Entries are taken in sorted order, ignoring case; symbolic links to folders are
// not followed. Titles are decoded from Windows-1250.
ListaSkryptow ScanScriptFolder(const QStringList &bazy, const QString &folder = QStringLiteral("Scripts"));

// A snippet's text: its lines after the first, each followed by CR LF. False when the file
// cannot be read.
bool trescSkryptu(const QString &sciezka, QByteArray *tresc);

}  // namespace authoring
