// The HTML exporter: the editor's coloured text as an HTML page in a <pre> block, one CSS
// class a style, written in Windows-1250 (UTF-8 for a UTF-8 document) with that charset
// declared; characters the charset lacks become numeric references.
#pragma once

#include <QByteArray>

namespace shell {

struct ZrodloEksportu;

QByteArray eksportHTML(const ZrodloEksportu &zrodlo);

}  // namespace shell
