// The previewed file: the text converted as the save settings ask and written with CR LF.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct TEdytor;

namespace tools {

struct KonwersjaPodgladu {
    int zrodlo = 0;
    int cel = 0;
    bool operator==(const KonwersjaPodgladu &) const = default;
};

// The conversion of "Konf_ZapiszKonwertuj" (below 0 none, 0 back to the code page at load, n
// above 0 to code page n - 1) for a document; none for a document never loaded or kept as UTF-8.
std::optional<KonwersjaPodgladu> konwersjaPodgladu(int zapiszKonwertuj, const TEdytor &dokument);

// The text with its line ends made CR LF, followed by one CR LF.
QByteArray tekstZCRLF(const QByteArray &tekst);

// Writes the bytes to the file, replacing it; false on any failure.
bool zapiszPlikPodgladu(const QString &plik, const QByteArray &bajty);

}  // namespace tools
