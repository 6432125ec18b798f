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
    int Typ = SerwisProsty;
    QString Reszta;  // the lines after the file list, joined by CR LF
    QString DataUtworzenia;
    QString Email;
    QString KatalogObrazkow;
    QString KatalogZip;
    QString KatalogStron;
    QString KatalogObrazkowWWW;
    QString KatalogWWW;

    int IloscPlikow() const { return int(Pliki.size()); }
};

// The entry of sciezka, compared without regard to case; -1 when it is not listed.
int indeksPliku(const TProjekt &projekt, const QString &sciezka);

enum class Dolaczenie { Dodany, JuzJest, Pelny };
// Appends sciezka with the open flag set, unless it is listed or the list is full.
Dolaczenie dolaczPlik(TProjekt &projekt, const QString &sciezka);

}  // namespace tools
