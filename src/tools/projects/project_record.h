// The open project: its values, its folders and the files opened with it. An empty name means
// that no project is open.
#pragma once

#include <QList>
#include <QString>

namespace tools {

constexpr int MaksPlikowProjektu = 200;
constexpr int SerwisProsty = 1;
constexpr int SerwisSzablonow = 2;

struct TPNazwaPliku {
    QString Sciezka;  // full path
    bool Otwarty = false;  // opened with the project
    QString Rezerwa;  // always written empty
};

struct TProjekt {
    QString Nazwa;
    QString Autor;
    QString Katalog;
    QList<TPNazwaPliku> Pliki;  // at most MaksPlikowProjektu
    // The entries a file lists past MaksPlikowProjektu: not used, but written back as they were.
    QList<TPNazwaPliku> PlikiPonadLimit;
    int Typ = SerwisProsty;
    QString Reszta;  // the lines after the file list, joined by CR LF
    QString DataUtworzenia;
    QString Email;
    QString KatalogObrazkow;
    QString KatalogZip;
    QString KatalogStron;
    QString KatalogObrazkowWWW;
    QString KatalogWWW;
    // The project file's folder: a relative entry leads from here, never from the working folder.
    QString KatalogPliku;

    int IloscPlikow() const { return int(Pliki.size()); }
};

// Where an entry's file is: an absolute path as it stands, a relative one (either kind of
// separator) from the project file's folder.
QString sciezkaNaDysku(const TProjekt &projekt, const QString &sciezka);

// The entry of sciezka, compared where both lie on disk, without regard to case; -1 when it is
// not listed.
int indeksPliku(const TProjekt &projekt, const QString &sciezka);

enum class Dolaczenie { Dodany, JuzJest, Pelny };
// Appends sciezka with the open flag set, unless it is listed or the list is full.
Dolaczenie dolaczPlik(TProjekt &projekt, const QString &sciezka);

}  // namespace tools
