// The local web and database servers' commands as the settings give them: each a program,
// found in the server's folder (or along PATH and the system's sbin folders when the folder is
// empty), with its arguments.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

struct Ustawienia;

enum class PolecenieSerwera { ApacheStart, ApacheStop, MySQLStart, MySQLStop, KlientMySQL };

struct PolecenieProgramu {
    QString program;  // full path; empty when the command is empty or its program is not found
    QStringList argumenty;
};

PolecenieProgramu polecenieSerwera(const Ustawienia &u, PolecenieSerwera ktore);

}  // namespace shell
