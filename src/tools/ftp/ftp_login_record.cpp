/*
 * Loads and stores the last FTP login, split between two places: the plain choices sit in the
 * registry, the password in the secret store under one fixed name. Reading also migrates a
 * password found in the registry, and saving blanks that registry value. Registry exceptions are
 * caught inside, so callers see default or partly filled values instead. The passive flag can be
 * read alone, which spares an upload from touching the password.
 */
#include "tools/ftp/ftp_login_record.h"

#include "platform/registry/registry.h"
#include "platform/secrets/secret_store.h"
#include "shell/settings/settings_key.h"

namespace tools {

namespace {

QString kluczFTP() { return shell::settingsKey() + QStringLiteral("FTP"); }
const QString kSekret = QStringLiteral("FTP\\Pass");

// The default applies whenever the read does not report Ok, so a missing "Anonymous" gives true
// and a missing "Passive" false. A stored number counts as true when it is anything but 0.
bool czytajFlage(const platform::Registry &rejestr, const QString &nazwa, bool domyslna)
{
    qint32 wartosc = 0;
    return rejestr.tryReadInteger(nazwa, wartosc) == platform::RegRead::Ok ? wartosc != 0 : domyslna;
}

QString czytajTekst(const platform::Registry &rejestr, const QString &nazwa)
{
    QString wartosc;
    rejestr.tryReadString(nazwa, wartosc);
    return wartosc;
}

}  // namespace

OdczytLogowania wczytajLogowanie()
{
    OdczytLogowania odczyt;
    QString jawne;
    try {
        platform::Registry rejestr(platform::RegRoot::LocalMachine);
        if (!rejestr.openKeyReadOnly(kluczFTP()))
            return odczyt;
        // Set before the values are read: a key that opens counts as existing even when it holds
        // none of them.
        odczyt.istnieje = true;
        LogowanieFTP &l = odczyt.logowanie;
        l.serwer = czytajTekst(rejestr, QStringLiteral("Serwer"));
        l.uzytkownik = czytajTekst(rejestr, QStringLiteral("User"));
        l.konto = czytajTekst(rejestr, QStringLiteral("Acount"));
        l.anonimowe = czytajFlage(rejestr, QStringLiteral("Anonymous"), true);
        l.zapiszHaslo = czytajFlage(rejestr, QStringLiteral("PassRem"), true);
        l.pasywny = czytajFlage(rejestr, QStringLiteral("Passive"), false);
        jawne = czytajTekst(rejestr, QStringLiteral("Pass"));
    } catch (const platform::RegistryError &) {
        // An error partway returns what was read up to then, and the secret store is not asked for
        // the password.
        return odczyt;
    }
    if (!jawne.isEmpty()) {
        // A password left in the clear: it moves into the secret store and leaves the registry.
        // A store that cannot take it leaves it in the registry, to be moved at a later read.
        odczyt.logowanie.haslo = jawne;
        // The store has to accept the password before the registry value is blanked; the other
        // order could lose it if the store refused.
        if (platform::secrets().write(kSekret, jawne)) {
            try {
                platform::Registry rejestr(platform::RegRoot::LocalMachine);
                if (rejestr.openKey(kluczFTP(), false))
                    rejestr.writeString(QStringLiteral("Pass"), QString());
            } catch (const platform::RegistryError &) {
                // the password stays in the registry and is moved again at the next read
            }
        }
        jawne.fill(QChar(0));
    } else if (odczyt.logowanie.zapiszHaslo) {
        // Reached only with no plain password in the registry. With "PassRem" off the store is not
        // consulted and the password stays empty; a store without an entry also gives an empty
        // one.
        odczyt.logowanie.haslo = platform::secrets().read(kSekret).value_or(QString());
    }
    return odczyt;
}

bool zapiszLogowanie(const LogowanieFTP &l)
{
    try {
        platform::Registry rejestr(platform::RegRoot::LocalMachine);
        if (rejestr.openKey(kluczFTP(), true)) {
            rejestr.beginBatch();
            rejestr.writeString(QStringLiteral("Serwer"), l.serwer);
            rejestr.writeString(QStringLiteral("User"), l.uzytkownik);
            // Blanked on each save, so a plain password that could not be moved earlier does not
            // outlive the next successful write.
            rejestr.writeString(QStringLiteral("Pass"), QString());
            rejestr.writeString(QStringLiteral("Acount"), l.konto);
            rejestr.writeBool(QStringLiteral("Anonymous"), l.anonimowe);
            rejestr.writeBool(QStringLiteral("PassRem"), l.zapiszHaslo);
            rejestr.writeBool(QStringLiteral("Passive"), l.pasywny);
            rejestr.commitBatch();
        }
    } catch (const platform::RegistryError &) {
        // the registry tells a failed write itself, and never writes over a file it cannot read
    }
    // An empty password removes the stored one too, even with zapiszHaslo on. The result speaks of
    // the password alone: a registry failure caught above does not turn it into false.
    if (!l.zapiszHaslo || l.haslo.isEmpty()) {
        platform::secrets().remove(kSekret);
        return true;
    }
    return platform::secrets().write(kSekret, l.haslo);
}

bool wczytajTrybPasywny()
{
    try {
        platform::Registry rejestr(platform::RegRoot::LocalMachine);
        // The key must open before the flag is read; a missing key gives false, the same as the
        // default for a missing value.
        return rejestr.openKeyReadOnly(kluczFTP()) && czytajFlage(rejestr, QStringLiteral("Passive"), false);
    } catch (const platform::RegistryError &) {
        return false;
    }
}

}  // namespace tools
