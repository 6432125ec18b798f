// What the plug-ins need of the main window beyond shell::OknoGlowne: the services the script
// interface hands to scripts. The main window implements it.
#pragma once

#include <QByteArray>
#include <QString>

class QAction;
class QObject;

namespace tools {

class PluginsHost {
public:
    virtual ~PluginsHost() = default;
    // TagPolecenia becomes tag and WstawElement runs without a sender.
    virtual void serwis(int tag) = 0;
    virtual void zmienKodowanie(int kodowanie) = 0;  // Zmien_Kodowanie
    virtual QByteArray konwertuj(int z, int na, const QByteArray &tekst) = 0;
    virtual void wstawPolecenie(const QByteArray &otwarcie, const QByteArray &zamkniecie, int kolumna, int cofnij,
                                int linia) = 0;
    virtual void nowyPlik() = 0;  // OpcNowyExecute
    virtual void zmienTypPliku(int typ) = 0;  // Zmien_TypPliku
    virtual void aktywneOkno(int indeks) = 0;
    virtual void ustawieniaOkna(int indeks) = 0;
    virtual void zamknijOkno() = 0;  // OpcZamknijExecute
    virtual void zapiszPlik(const QString &sciezka) = 0;  // Zapisz_plik
    virtual void zapiszTemp() = 0;  // the current document's preview copy, every line
    virtual void wczytajPlik(const QString &sciezka) = 0;  // Wczytaj_plik
    virtual void zamknijProgram() = 0;
    virtual void zamknijWszystkie() = 0;
    virtual QByteArray kodZnacznik(const QByteArray &tekst) = 0;
    virtual QString sciezka(const QString &sciezka) = 0;  // Sciezka: the link path
    virtual int rozpoznajKodowanie(const QByteArray &tekst) = 0;
    virtual QString nazwaKodowania(int kodowanie) const = 0;
    virtual QAction *tylkoDoOdczytu() = 0;  // OpcTylkoDoOdczytu
    // The XHTML mode as "Dokument XHTML" applies it: check, suffix, status text.
    virtual void ustawXHTML(bool wlaczony) = 0;
    virtual bool XHTML() const = 0;
    // The main window's component of that name, or nullptr.
    virtual QObject *komponent(const QString &nazwa) = 0;
};

}  // namespace tools
