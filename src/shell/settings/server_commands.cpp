/*
 * Turns one command text of the settings into a program path and its arguments. The chosen command
 * picks the text and the server folder to search, the text is split into words as QProcess does
 * it, and an empty or blank text ends with an empty result before any search.
 */
#include "shell/settings/server_commands.h"

#include "platform/system/program_search.h"
#include "shell/settings/settings_record.h"

#include <QProcess>

namespace shell {

PolecenieProgramu polecenieSerwera(const Ustawienia &u, PolecenieSerwera ktore)
{
    // Server programs often sit where only the administrator's PATH looks.
    static const QStringList kSbin = {QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/sbin"),
                                      QStringLiteral("/sbin")};
    const bool apache = ktore == PolecenieSerwera::ApacheStart || ktore == PolecenieSerwera::ApacheStop;
    QString tekst;
    switch (ktore) {
    case PolecenieSerwera::ApacheStart:
        tekst = u.Konf_ApacheStart;
        break;
    case PolecenieSerwera::ApacheStop:
        tekst = u.Konf_ApacheStop;
        break;
    case PolecenieSerwera::MySQLStart:
        tekst = u.Konf_MySQLStart;
        break;
    case PolecenieSerwera::MySQLStop:
        tekst = u.Konf_MySQLStop;
        break;
    case PolecenieSerwera::KlientMySQL:
        tekst = u.Konf_MySQLKlient;
        break;
    }
    QStringList slowa = QProcess::splitCommand(tekst);
    PolecenieProgramu wynik;
    if (slowa.isEmpty())
        return wynik;
    // takeFirst also removes the program's word, so slowa holds only the arguments afterwards:
    // "apachectl -k start" searches for "apachectl" and leaves "-k" and "start".
    wynik.program = platform::findProgram(apache ? u.Konf_PathAPACHE : u.Konf_PathMYSQL, slowa.takeFirst(), kSbin);
    wynik.argumenty = slowa;
    return wynik;
}

}  // namespace shell
