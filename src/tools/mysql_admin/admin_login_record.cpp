#include "tools/mysql_admin/admin_login_record.h"

#include "platform/secrets/secret_store.h"
#include "shell/settings/settings_key.h"

namespace tools {

namespace {

const QString kSekretMySql = QStringLiteral("AdminMySQL\\Haslo");

bool czytajPort(const platform::Registry &rejestr, int &port)
{
    QString tekst;
    qint32 liczba = 0;
    if (rejestr.tryReadString(QStringLiteral("Port"), tekst) == platform::RegRead::Ok) {
        bool ok = false;
        const int wartosc = tekst.trimmed().toInt(&ok, 10);
        if (!ok)
            return false;
        port = wartosc;
        return true;
    }
    if (rejestr.tryReadInteger(QStringLiteral("Port"), liczba) != platform::RegRead::Ok)
        return false;
    port = liczba;
    return true;
}

}  // namespace

QString kluczAdministracjiMySQL() { return shell::settingsKey() + QStringLiteral("AdminMySQL\\"); }

void wczytajLogowanieMySQL(platform::RegRoot root, LogowanieMySQL &l)
{
    QString jawne;
    try {
        platform::Registry(root).openKey(kluczAdministracjiMySQL(), true);
    } catch (const platform::RegistryError &) {
        // only makes the key for later writes; the read below copes without it
    }
    try {
        platform::Registry rejestr(root);
        if (!rejestr.openKeyReadOnly(kluczAdministracjiMySQL()))
            return;
        QString serwer;
        rejestr.tryReadString(QStringLiteral("Serwer"), serwer);
        l.serwer = serwer;
        czytajPort(rejestr, l.port);
        QString uzytkownik;
        if (rejestr.tryReadString(QStringLiteral("Uzytkownik"), uzytkownik) == platform::RegRead::Ok)
            l.uzytkownik = uzytkownik;
        rejestr.tryReadString(QStringLiteral("Haslo"), jawne);
    } catch (const platform::RegistryError &) {
        // unreadable settings: the login keeps its defaults
    }
    if (!jawne.isEmpty()) {
        // A password left in the clear: it moves into the secret store and leaves the registry.
        l.haslo = jawne;
        if (platform::secrets().write(kSekretMySql, jawne)) {
            try {
                platform::Registry rejestr(root);
                if (rejestr.openKey(kluczAdministracjiMySQL(), false))
                    rejestr.writeString(QStringLiteral("Haslo"), QString());
            } catch (const platform::RegistryError &) {
                // the password stays in the registry and is moved again at the next read
            }
        }
        jawne.fill(QChar(0));
        return;
    }
    if (std::optional<QString> haslo = platform::secrets().read(kSekretMySql)) {
        l.haslo = *haslo;
        haslo->fill(QChar(0));
    }
}

bool zapiszLogowanieMySQL(platform::RegRoot root, const QString &serwer, const QString &port, const QString &uzytkownik,
                          const QString &haslo)
{
    const bool zachowane = haslo.isEmpty() ? (platform::secrets().remove(kSekretMySql), true)
                                           : platform::secrets().write(kSekretMySql, haslo);
    try {
        platform::Registry rejestr(root);
        if (rejestr.openKey(kluczAdministracjiMySQL(), true)) {
            rejestr.beginBatch();
            rejestr.writeString(QStringLiteral("Serwer"), serwer);
            rejestr.writeString(QStringLiteral("Port"), port);
            rejestr.writeString(QStringLiteral("Uzytkownik"), uzytkownik);
            rejestr.writeString(QStringLiteral("Haslo"), QString());
            rejestr.commitBatch();
        }
    } catch (const platform::RegistryError &) {
        // the registry tells a failed write itself, and never writes over a file it cannot read
    }
    return zachowane;
}

}  // namespace tools
