// The ActiveX controls listed in the settings store's class keys, and the object element of one.
#pragma once

#include <QString>
#include <QVector>

namespace authoring {

// One control found.
struct TypActive {
    QString Nazwa;  // the default value of its class key
    QString ProgID;  // the default value of its "ProgID" subkey, empty without one
    QString ClassID;  // the class key's name without its braces
};

constexpr int NajwiecejKontrolek = 1000;

// The controls under "SOFTWARE\CLASSES\CLSID\" of the LocalMachine root, read only: class keys
// with "progid", "control" and "typelib" subkeys and a non-empty default value, at most
// NajwiecejKontrolek of them, sorted by the bytes of their names.
QVector<TypActive> szukajKontrolek();

struct OpisObiektu {
    TypActive kontrolka;
    bool progID = false;  // "Pro&gID" chosen instead of "C&lassID"
    QString width;
    QString height;
    QString codebase;
};

// The object element, each attribute on a line of its own; lines end in CR LF.
QString znacznikObiektu(const OpisObiektu &opis);

}  // namespace authoring
