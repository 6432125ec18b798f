// The administration window's last connection: "AdminMySQL\" below the settings key, text
// values "Serwer", "Port" and "Uzytkownik"; the password in the secret store, never the
// registry ("Haslo" stays empty there).
#pragma once

#include "platform/registry/registry.h"

#include <QString>

namespace tools {

struct LogowanieMySQL {
    QString serwer;
    int port = 0;
    QString uzytkownik;
    QString haslo;
};

QString kluczAdministracjiMySQL();

// Reads each value on its own into `logowanie`, which comes with the dataset's values: the
// server as text (missing: empty), the port when it is a decimal number, the user when the
// value is there, the password from the secret store. A plain "Haslo" is taken as the
// password, moved to the secret store and cleared. The key is created when missing; registry
// failures leave the values as they were.
void wczytajLogowanieMySQL(platform::RegRoot root, LogowanieMySQL &logowanie);

// The edits' texts, the port as typed. The password goes to the secret store (removed from it
// when empty). False when a password was to be kept and no secret store took it.
[[nodiscard]] bool zapiszLogowanieMySQL(platform::RegRoot root, const QString &serwer, const QString &port,
                                        const QString &uzytkownik, const QString &haslo);

}  // namespace tools
