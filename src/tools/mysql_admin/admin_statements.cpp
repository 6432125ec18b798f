/*
 * Builds the SQL texts for listing, describing, creating and dropping databases and tables. MySQL
 * takes no placeholders for such names, so they become part of the text and have to pass through
 * quotedIdentifier, which keeps each a single identifier.
 */
#include "tools/mysql_admin/admin_statements.h"

#include "platform/mysql/sql_identifier.h"

namespace tools {

QString polecenieBazDanych() { return QStringLiteral("show databases"); }

QString polecenieTabel() { return QStringLiteral("show tables"); }

QString polecenieOpisu(const QString &tabela)
{
    return QStringLiteral("describe ") + platform::quotedIdentifier(tabela);
}

QString polecenieUsunieciaTabeli(const QString &tabela)
{
    return QStringLiteral("drop table ") + platform::quotedIdentifier(tabela);
}

QString polecenieUsunieciaBazy(const QString &baza)
{
    return QStringLiteral("drop database ") + platform::quotedIdentifier(baza);
}

QString polecenieUtworzeniaBazy(const QString &baza)
{
    return QStringLiteral("create database ") + platform::quotedIdentifier(baza);
}

}  // namespace tools
