/*
 * Holds the table that ties a type number to its menu item, caption and completion list, and reads
 * such a number from a line of text. The row position is the type number, so both the menu and the
 * completion lookup depend on the order of rows.
 */
#include "shell/file_types/file_type_table.h"

namespace shell {

const std::array<OpisTypuPliku, IloscTypowPlikow> &TypyPlikow()
{
    // Built on the first call and shared afterwards, so references to its rows stay valid. Rows 3
    // and 6 name the same completion list.
    static const std::array<OpisTypuPliku, IloscTypowPlikow> typy = {{
        {"TZWP", "Zwykły plik", "data\\auto\\normal.aut"},
        {"THTM", "Dokument HTML", "data\\auto\\html.aut"},
        {"TWML", "Dokument WML", "data\\auto\\wml.aut"},
        {"TWMLS", "Dokument WMLScript", "data\\auto\\php.aut"},
        {"TCSS", "Dokument CSS", "data\\auto\\css.aut"},
        {"TJSC", "Dokument JavaScript", "data\\auto\\jsc.aut"},
        {"TPHP", "Dokument PHP", "data\\auto\\php.aut"},
        {"TPRL", "Dokument PERL", "data\\auto\\perl.aut"},
        {"TSQL", "Dokument SQL", "data\\auto\\sql.aut"},
        {"TJAV", "Dokument Java", "data\\auto\\jav.aut"},
        {"TVBS", "Dokument VBScript", "data\\auto\\vbs.aut"},
        {"TXML", "Dokument XML", "data\\auto\\xml.aut"},
        {"TPAS", "Dokument Pascal", "data\\auto\\pas.aut"},
        {"TCPP", "Dokument C/C++", "data\\auto\\cpp.aut"},
        {"TASM", "Dokument Asembler", "data\\auto\\asm.aut"},
        {"TVIS", "Dokument VisualBasic", "data\\auto\\vis.aut"},
        {"TINI", "Dokument INI", "data\\auto\\ini.aut"},
    }};
    return typy;
}

int TypZLinii(const QByteArray &linia)
{
    // The flag tells a real 0 from failed parsing. " 12 " gives 12, while "17" parses but is out
    // of range and gives 0.
    bool liczba = false;
    const int typ = linia.trimmed().toInt(&liczba);
    return liczba && PoprawnyTypPliku(typ) ? typ : 0;
}

}  // namespace shell
