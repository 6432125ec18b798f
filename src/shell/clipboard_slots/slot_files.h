// The slot files "Data\Schowek0.txt" to "Data\Schowek9.txt": each holds its slot's bytes as they
// stand, with no header and nothing added.
#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// Program-folder name of slot k's file (1 to 10).
QString plikSchowka(int k);
// Reads the slot file byte for byte; a missing or unreadable file leaves the slot as it was.
void XWczytaj(QByteArray &slot, const QString &plik);
// Writes the text exactly (an empty text leaves an empty file); false when it cannot.
[[nodiscard]] bool XZapisz(const QByteArray &text, const QString &plik);

}  // namespace shell
