// The statements of the MySQL administration window. Every name goes in as one quoted
// identifier; the window refuses a name the server could not take before building one.
#pragma once

#include <QString>

namespace tools {

QString polecenieBazDanych();  // "show databases"
QString polecenieTabel();  // "show tables", with the database selected by the client
QString polecenieOpisu(const QString &tabela);
QString polecenieUsunieciaTabeli(const QString &tabela);
QString polecenieUsunieciaBazy(const QString &baza);
QString polecenieUtworzeniaBazy(const QString &baza);

}  // namespace tools
