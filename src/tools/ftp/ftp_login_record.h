// The FTP connection's last choices: "Software\Taskel\Vornik5.0\FTP\" under HKEY_LOCAL_MACHINE,
// whatever root the settings use. The password goes to the secret store, never the registry.
#pragma once

#include <QString>

namespace tools {

struct LogowanieFTP {
    QString serwer;  // "Serwer"
    QString uzytkownik;  // "User"
    QString haslo;  // the secret store; "Pass" stays empty
    QString konto;  // "Acount"
    bool anonimowe = true;  // "Anonymous"
    bool zapiszHaslo = true;  // "PassRem"
    bool pasywny = false;  // "Passive"
};

// The stored choices; nullopt-like `istnieje` false when the key is missing (the form's
// defaults then stay). A plain "Pass" is taken as the password, moved to the secret store
// and cleared.
struct OdczytLogowania {
    bool istnieje = false;
    LogowanieFTP logowanie;
};
OdczytLogowania wczytajLogowanie();

// Writes the six values and "Passive"; the password is kept in the secret store when
// zapiszHaslo is on and removed from it otherwise. False when the password was to be kept and
// no secret store took it.
[[nodiscard]] bool zapiszLogowanie(const LogowanieFTP &logowanie);

bool wczytajTrybPasywny();

}  // namespace tools
