// What the analyser leaves for the hints: the document's classes, objects and functions,
// written by the main thread only, and the hold while all documents close.
#pragma once

#include <QStringList>

namespace tools {

struct ListyAnalizy {
    QStringList ListaFunkcji;  // classes and their members, at most 200
    QStringList ListaObiektow;  // variables and their objects, at most 200
    QStringList ListaZmiennych;  // function heads, at most 600
    int IloscFunkcji = 0;
    int IloscObiektow = 0;
    int IloscZmiennych = 0;
    bool BlokadaAnalizy = false;  // all documents are being closed

    void ustawListy(const QStringList &funkcje, const QStringList &obiekty, const QStringList &zmienne)
    {
        ListaFunkcji = funkcje;
        IloscFunkcji = int(funkcje.size());
        ListaObiektow = obiekty;
        IloscObiektow = int(obiekty.size());
        ListaZmiennych = zmienne;
        IloscZmiennych = int(zmienne.size());
    }
};

}  // namespace tools
