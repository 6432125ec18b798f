/*
 * Derives the state of both servers from one pass over the process names.
 */
#include "tools/programs/server_state.h"

namespace tools {

StanSerwerow stanSerwerow(const QStringList &nazwyProcesow)
{
    StanSerwerow stan;
    for (const QString &nazwa : nazwyProcesow) {
        const QString male = nazwa.toLower();
        stan.apache = stan.apache || male.contains(QLatin1String("apache"));
        // The final "d" matters: a running client named "mysql" does not count as the server,
        // "mysqld" does.
        stan.mysql = stan.mysql || male.contains(QLatin1String("mysqld")) || male.contains(QLatin1String("mariadbd"));
    }
    return stan;
}

}  // namespace tools
