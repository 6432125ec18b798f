/*
 * Turns a type number into its display name by indexing a table, adding the XHTML mark where the
 * type allows it.
 */
#include "shell/file_types/file_type_names.h"

namespace shell {

namespace {

const char *const kNazwy[IloscTypowPlikow] = {
    "Zwykły plik", "HTML",     "WML", "WMLScript", "CSS",   "JavaScript", "PHP",          "PERL", "SQL",
    "Java",        "VBScript", "XML", "Pascal",    "C/C++", "Asembler",   "Visual Basic", "INI",
};

// So 11 in XHTML mode gives "XML (XHTML)", while 7 stays "PERL".
bool znakowanyXHTML(int typ) { return (typ >= 1 && typ <= 6) || typ == 11; }

}  // namespace

QString NazwaTypuPliku(int typPliku, bool xhtml)
{
    if (typPliku < 0 || typPliku >= IloscTypowPlikow)
        return {};
    QString nazwa = QString::fromUtf8(kNazwy[typPliku]);
    if (xhtml && znakowanyXHTML(typPliku))
        nazwa += QStringLiteral(" (XHTML)");
    return nazwa;
}

}  // namespace shell
