// Text of the program's own files (page templates, snippets) put into a document's code page.
#pragma once

#include "shell/code_pages/charset_declaration.h"

#include <QByteArray>

namespace shell::codepages {

// The code page a program file's text is in: UTF-8 when it is valid UTF-8 beyond ASCII, else
// the code page it declares, else the one its Polish letters show.
KodowanieTekstu KodowanieTekstuProgramu(const QByteArray &tekst);

// tekst of code page zrodlo in code page cel; UTF-8 on either side.
QByteArray PrzekodujTekst(const QByteArray &tekst, KodowanieTekstu zrodlo, KodowanieTekstu cel);

// tekst converted from its own code page into cel, its declarations naming cel.
QByteArray TekstWKodowaniu(const QByteArray &tekst, KodowanieTekstu cel);

}  // namespace shell::codepages
