// The header of an uncompressed Flash movie ("FWS"): version, stage size in pixels, frame rate,
// frame count and the background colour from the first tags. Numbers are little-endian; the
// stage rectangle is bit-packed; tags are scanned in the first 1008 bytes of the file only.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

inline constexpr int SwfBufor = 1008;  // the header and the tags looked at
inline const char SwfBladOdczytu[] = "ERROR: Nie mozna wczytac naglowna";  // fewer than 8 bytes
inline const char SwfBladNaglowka[] = "ERROR: Bledny naglowe!";  // no "FWS"
inline const char SwfBladDlugosci[] = "ERROR: Plik jest zbyt maly";  // length 20 or less

struct NaglowekSwf {
    QString SwfError;  // empty on success
    int SwfVersion = 0;
    int SwfWidth = 0;  // pixels
    int SwfHeight = 0;
    int SwfFrameRate = 0;  // the integer part
    int SwfFrameCount = 0;
    QString SwfBackground;  // "#RRGGBB"; empty when no background tag was read
    int czerwony = 0;
    int zielony = 0;
    int niebieski = 0;
};

// The file's first bytes as read from it: the 8 header bytes and up to 1000 after them.
NaglowekSwf czytajNaglowekSwf(QByteArrayView bajty);
// Reads a file's first bytes; one that cannot be opened counts as fewer than 8 bytes.
NaglowekSwf ReadSwfHeader(const QString &plik);

}  // namespace platform
