// The tag database "data\tags.dat": tags with their typed attributes, read by the tag inspector.
#pragma once

#include <QList>
#include <QString>

namespace authoring {

inline constexpr int kMaksZnacznikow = 500;  // tags kept; later sections are ignored
inline constexpr int kMaksAtrybutow = 40;  // attributes in a tag's table; later lines go to Dalsze

struct TAtrybut {
    QString Nazwa;  // upper case
    QString Typ;  // keyword upper case, ";", the argument as written
};

struct TGrupa {
    QString Nazwa;  // the tag name as written
    QList<TAtrybut> Atrybuty;
    QList<TAtrybut> Dalsze;  // lines past the table's 40: hints and highlighting know them, the inspector does not
    int Ilosc() const { return int(Atrybuty.size()); }
    QList<TAtrybut> Wszystkie() const { return Atrybuty + Dalsze; }  // every attribute line, in file order
};

// An attribute type split into its keyword and argument.
struct TypAtrybutu {
    enum Rodzaj { Nieznany, Tekst, Wybor, TakNie, Plik };
    Rodzaj rodzaj = Nieznany;
    QString argument;
    QStringList wybory() const;  // CHOICE: the argument's pieces between commas, empty ones skipped
};

// "TEXT;", "CHOICE;a,b", "BOOL;", "FILE;Obrazy|*.gif": a type without ";" matches no keyword.
TypAtrybutu rozbierzTyp(const QString &typ);

// Reads a tags.dat; a missing file gives no tags. Names are decoded from Windows-1250.
QList<TGrupa> wczytajZnaczniki(const QString &path);

// Every tag's name and attribute names (Dalsze too), lower case, blank-separated.
QByteArray slowaZnacznikow(const QList<TGrupa> &znaczniki);

}  // namespace authoring
