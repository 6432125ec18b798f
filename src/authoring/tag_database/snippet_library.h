// Snippet libraries "data\lib\*.lib": a "#Vornik#" header, then "[section]" blocks of
// "key=value" lines. A value holding ":1:" offers choices split at "|" (a leading "_" marks
// the default); one holding ":2:" asks for a picture; any other inserts the key alone.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace authoring {

inline const QByteArray kNaglowekBiblioteki = QByteArrayLiteral("#Vornik#");

struct SekcjaBiblioteki {
    QString Nazwa;  // as written between the brackets
    QStringList Klucze;  // upper case; a line without "=" gives an empty key
};

struct Biblioteka {
    QString Sciezka;  // the file's real path
    QString Nazwa;  // the file name upper-cased without its last four characters
    QList<SekcjaBiblioteki> Sekcje;
};

// False when the file cannot be read or its first line is not the header.
bool wczytajBiblioteke(const QString &path, Biblioteka &biblioteka);

// What a double click on a library entry does.
struct WpisBiblioteki {
    enum Rodzaj { Klucz, Wybor, Rysunek };
    Rodzaj rodzaj = Klucz;
    QByteArray klucz;  // the key as the file writes it, in its own case
    QStringList wybory;  // Wybor: the choices without their "_"
    QString domyslny;  // Wybor: the last choice written with "_", else empty
};

// Every line of the library at `path` in section `sekcja` whose key matches `klucz`, both
// compared upper-cased, in file order.
QList<WpisBiblioteki> znajdzWpisy(const QString &path, const QString &sekcja, const QString &klucz);

}  // namespace authoring
