// The automatic hints for the word before the caret: a function's prototype from the hint
// table or the document's own functions, an object's methods, PHP variables, JavaScript members.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace authoring {

// The hint table of a document type: 5 for the web types 1, 2, 4, 5 and 6 (1, never filled,
// with PHP hints off), the type's own number for 3 and 7 to 15, none (0) for 0, 16 and others.
int tabelaHintow(int typPliku, bool podpowiedziPHP);

// The word lower-cased, without what precedes its first "->" and without a leading "@".
QByteArray kluczPrototypu(const QByteArray &slowo);
// A table entry's name: its text up to and including its first "(" reduced to the trailing run
// of letters, digits, "_" and "(", lower-cased; empty without "(".
QByteArray nazwaPrototypu(const QByteArray &wpis);
// The first entry whose name is the key; -1 when none.
int znajdzPrototyp(const QList<QByteArray> &tabela, const QByteArray &klucz);
// The first function head whose text up to its first "(" (lower-cased) is the key; -1 when none.
int znajdzWlasnaFunkcje(const QStringList &glowy, const QByteArray &klucz);

// The methods of the object before "->" ("$db->" with "db:Baza" and "Baza", "@polacz()"):
// the entries after the class's own, without their "@". Empty when anything is unknown.
QStringList metodyObiektu(const QByteArray &slowo, const QStringList &obiekty, const QStringList &klasy);

// A PHP variable being typed: "$" and letters, digits or "_" only.
bool zmiennaPHP(const QByteArray &slowo);
// The predefined variables, then the document's objects, then "this".
QStringList zmiennePHP(const QStringList &obiekty);

// JavaScript members of the object before the last ".": `zamknij` when a "(" or "=" follows that
// "." (the list closes and is held back).
struct CzlonkowieJS {
    bool zamknij = false;
    QList<QByteArray> wpisy;
};
CzlonkowieJS czlonkowieJS(const QByteArray &slowo, const QList<QByteArray> &funkcjeJS);

}  // namespace authoring
