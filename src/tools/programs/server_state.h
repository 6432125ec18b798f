// Whether the local web and database servers run, from the names of the running processes.
#pragma once

#include <QStringList>

namespace tools {

struct StanSerwerow {
    bool apache = false;
    bool mysql = false;
};

// A name holding "apache" is a running web server (apache2, httpd builds named so); one holding
// "mysqld" or "mariadbd" a running database server. Letter case does not count.
StanSerwerow stanSerwerow(const QStringList &nazwyProcesow);

}  // namespace tools
