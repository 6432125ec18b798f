// The RTF exporter: the editor's coloured text as an RTF document in Windows-1250
// (\ansicpg1250), each letter outside ASCII written as \uN with its \'xx stand-in.
#pragma once

#include <QByteArray>

namespace shell {

struct ZrodloEksportu;

QByteArray eksportRTF(const ZrodloEksportu &zrodlo);

}  // namespace shell
