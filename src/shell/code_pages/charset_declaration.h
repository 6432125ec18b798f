// The charset a text declares for itself (a META tag, the header a script sends, an XML or CSS
// declaration), and how the declaration follows the code page the text is converted to.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

namespace shell::codepages {

// A code page 0 to 9, or UTF-8.
struct KodowanieTekstu {
    int kodowanie = 0;
    bool utf8 = false;
    bool operator==(const KodowanieTekstu &) const = default;
};

// The code page a charset name stands for, in any letter case: the standard names of
// ISO 8859-2, Windows-1250, IBM 852, Mac Central European, US-ASCII and UTF-8 with their usual
// aliases, and the program's own names of the ten code pages (blanks left out or not).
std::optional<KodowanieTekstu> KodowanieZNazwy(QByteArrayView nazwa);

// The name a declaration gets: "UTF-8", "ISO-8859-2", "Windows-1250", the others the code
// page's name without blanks. A text of code page 0 holds no Polish letters and its other
// characters as Windows-1250: it is declared so.
QByteArray NazwaDeklaracji(KodowanieTekstu kodowanie);

struct DeklaracjaKodowania {
    qsizetype od = 0;  // the declared name's first byte
    qsizetype dlugosc = 0;
    KodowanieTekstu kodowanie;
};

// The declarations in tekst whose names KodowanieZNazwy knows, in text order: "charset=" (in a
// META tag's content, its charset attribute or a header a script writes), Perl's
// "-charset => ...", the XML declaration's encoding at the text's start and CSS's "@charset".
QList<DeklaracjaKodowania> DeklaracjeKodowania(QByteArrayView tekst);

// The declarations that name another code page than kodowanie (code page 0 and Windows-1250
// count as one).
QList<DeklaracjaKodowania> DeklaracjeDoZmiany(QByteArrayView tekst, KodowanieTekstu kodowanie);

// tekst with every declaration that names another code page naming kodowanie instead.
QByteArray ZDeklaracja(QByteArray tekst, KodowanieTekstu kodowanie);

}  // namespace shell::codepages
