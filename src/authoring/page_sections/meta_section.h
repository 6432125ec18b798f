// The META block of a page head: read back from the first lines, built from its fields, and
// put in place of the tags it was read from.
#pragma once

#include "authoring/insertion/tag_case.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace authoring {

struct PolaMETA {
    QString kodowanie, autor, email, opis, slowa, jezyk, roboty, czas, adres, dystrybucja, copyright;
    bool data = false, pragma = false, generator = false;
};

// A stretch of bytes of the document's text.
struct ZakresTekstu {
    qsizetype od = 0;
    qsizetype dlugosc = 0;
};

struct OdczytMETA {
    PolaMETA pola;
    bool znaleziono = false;
    std::vector<ZakresTekstu> znaczniki;  // the taken tags, in text order
    QString typ;  // the media type the taken content-type tag named
};

// The taken META tags of tekst (the first lines of a page, bytes decoded by dekoduj).
OdczytMETA odczytajMETA(const QByteArray &tekst, const std::function<QString(const QByteArray &)> &dekoduj);

struct StylKodu {
    WielkoscLiter wielkosc{};
    QString wciecie;
    QString sufiks;
};

// The block of lines, each ending in CR LF, tag case not yet applied; typ is the content-type
// tag's media type, data the creation date.
QString blokMETA(const PolaMETA &pola, const StylKodu &styl, const QString &data,
                 const QString &typ = QStringLiteral("text/html"));

// Where the block goes: the range it replaces in tekst (one range from the first taken tag to
// the end of the last, or an empty one to insert at) and the text that replaces it (the kept
// text between the removed tags included). Without taken tags and "<head>", od is -1.
struct ZamianaTekstu {
    qsizetype od = -1;
    qsizetype doo = -1;
    QByteArray tekst;
};
ZamianaTekstu wstawienieMETA(const QByteArray &tekst, const OdczytMETA &odczyt, const QByteArray &blok);

}  // namespace authoring
