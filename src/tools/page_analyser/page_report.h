// What the page analyser reports of a page: the sizes and download times shown in its fields,
// and one row for each link, bookmark and picture of the parsed page, each looked up on disk.
// Plain functions, without a window.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <vector>

class QByteArray;
class QByteArrayView;

namespace authoring {
class THTMLParser;
}

namespace tools {

// "%d B" up to 1023 bytes (a negative size too), otherwise the size / 1024 with two decimals
// and the locale's decimal separator, then " KB".
QString tekstRozmiaru(qint64 bajty, const QLocale &locale = QLocale());

// The time bytes take at bitowNaSekunde: whole seconds, "t s", or above 60 s "m min s s".
QString czasPobierania(qint64 bajty, int bitowNaSekunde);
inline constexpr int Modem33 = 33600;
inline constexpr int Modem56 = 56000;

// Whether an address that names no file is not checked here: it starts with a scheme
// ("https:", "Mailto:", "data:"), or holds "mailto:", "http:", "#", "ftp:" as written or
// "javascript:" in any case.
bool adresZewnetrzny(QByteArrayView adres);

// The size of the regular file the address names, relative to katalog unless absolute; -1
// when there is none (a folder is no file).
qint64 rozmiarPliku(const QString &adres, const QString &katalog);

struct WierszAnalizy {
    QString nazwa;  // label, ": ", the address
    QString rozmiar;  // the file's size, or "---"
    QString stan;  // "OK", "BRAK" (message slot 18) or "???"
};

struct RaportStrony {
    int odnosniki = 0;
    int zakladki = 0;
    int rysunki = 0;
    int zleOdnosniki = 0;
    int zleRysunki = 0;
    qint64 rozmiarRysunkow = 0;
    std::vector<WierszAnalizy> wiersze;
};

// What the analysis takes besides the parsed page.
struct WejscieRaportu {
    QString katalog;  // where relative addresses are looked up
    bool utf8 = false;  // the page's bytes are UTF-8 (else Windows-1250)
    std::function<QString(int)> komunikat;  // message slots 17 to 21
    QLocale locale;
};

// The rows of a parsed page in document order: a href (links), a name (bookmarks), img src,
// body and table background (pictures). A picture used twice counts twice.
RaportStrony analizujStrone(const authoring::THTMLParser &parser, const WejscieRaportu &wejscie);

}  // namespace tools
