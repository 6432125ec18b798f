// The previewed file: the editor's text as the file's bytes, written in one go.
#pragma once

#include <QByteArray>
#include <QString>

struct TEdytor;

namespace tools {

// The text as Zapisz writes it: converted as the save settings ask for the document
// ("Konf_ZapiszKonwertuj"), its line ends made CR LF, followed by one CR LF.
QByteArray tekstPodgladu(const QByteArray &tekst, const TEdytor &dokument, int zapiszKonwertuj);

// Writes the bytes to the file, replacing it; false on any failure.
[[nodiscard]] bool zapiszPlikPodgladu(const QString &plik, const QByteArray &bajty);

}  // namespace tools
