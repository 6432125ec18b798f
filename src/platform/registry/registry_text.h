// The registry-export text format of one root file:
//   Windows Registry Editor Version 5.00
//   [HKEY_CURRENT_USER\Software\Taskel\Vornik5.0]
//   "Licznik"=dword:0000000a
//   "Jezyk"="Data\\English.lng"
//   "Sciezka"=hex(2):25,00,...   (expandable string, UTF-16LE with its terminating zero)
//   "Dane"=hex:01,02,03
// Written in UTF-8 with CR LF; a string holding line breaks or NULs is written as hex(1).
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class RegKeyNode;

// Whether the bytes are a registry file (its header line first) or empty. Bytes that are not
// UTF-8 are read as Windows-1250, so nothing read is lost.
bool isRegistryText(const QByteArray &text);
// Reads the text into `root` (which should be empty). Lines it cannot read are skipped; the
// first component of each key path (the root's name) is dropped.
void parseRegistryText(const QByteArray &text, RegKeyNode &root);
QByteArray formatRegistryText(const RegKeyNode &root, const QString &rootName);

}  // namespace platform
