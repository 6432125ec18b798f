// What the exporters share: the styled runs taken to Unicode from the document's code page.
#pragma once

#include "shell/saving/styled_text.h"

#include <QString>

namespace shell {

struct ZrodloEksportu {
    TekstZeStylami tekst;
    int kodowanie = 2;  // the document's code page
    bool utf8 = false;  // the document's bytes are UTF-8
    QString tytul;  // "[Vornik] - " + the file name
};

// A run's bytes as text: UTF-8 decoded, or converted from the code page to Windows-1250 and
// read through its table.
QString tekstOdcinka(const QByteArray &bajty, int kodowanie, bool utf8);

}  // namespace shell
