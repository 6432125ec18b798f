// The PHP class skeleton of the class wizard: header comments, variables and empty methods.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace authoring {

struct ZmiennaKlasy {
    QString nazwa;
    QString wartosc;
    QString komentarz;
};

struct MetodaKlasy {
    QString nazwa;
    QString parametry;  // with or without their brackets
};

struct OpisKlasy {
    QString nazwa;
    QString bazowa;  // base class, empty for none
    QString autor;
    QString email;
    QStringList opis;  // the description's lines
    QList<ZmiennaKlasy> zmienne;  // grid rows; rows with an empty name are skipped
    QList<MetodaKlasy> metody;
};

struct KodKlasy {
    enum Blad { Brak, BrakNazwy, KlasaIstnieje, SpacjaWZmiennej, SpacjaWFunkcji };
    Blad blad = Brak;
    QString tekst;  // lines end with CR LF; the last one, "}", with none
};

// istniejace: the classes of the document; a name equal to one of them, ignoring case, is refused.
KodKlasy kodKlasy(const OpisKlasy &opis, const QStringList &istniejace);

// The characters the class name and base class take: A-Z, a-z, digits, "_" and control
// characters below 9 (Backspace).
bool znakNazwyKlasy(QChar znak);

}  // namespace authoring
