// What the opening needs of the main window beyond shell::OknoGlowne. The main window implements
// it; tests use tests/support/opening_test_host.h.
#pragma once

#include "platform/registry/registry.h"

#include <QByteArray>
#include <QString>

class QAction;
class QSplitter;
class QWidget;
struct TEdytor;

namespace shell {

class OpeningHost {
public:
    virtual ~OpeningHost() = default;
    virtual platform::RegRoot kluczGlowny() const = 0;  // KluczGlowny
    virtual QString &muzyka() = 0;  // Muzyka
    virtual QString sufiksXHTML() const = 0;  // SufiksXHTML
    virtual bool projektOtwarty() const = 0;  // ProjektOtwarty
    virtual void wczytajProjekt(const QString &sciezka) = 0;  // a ".prj" file read as the project
    virtual QString katalogProjektu() const = 0;  // the open project's folder
    virtual QString folderDialogow() const = 0;  // where the file dialogs start: its page folder
    virtual QString sciezka(const QString &path) = 0;  // Sciezka
    virtual void dokumentyZmienione() = 0;  // emits dokumentyZmienione
    virtual void dokumentWczytany(TEdytor &dokument) = 0;  // emits dokumentWczytany
    virtual void wielkoscTagowPoWczytaniu(QByteArray &tekst, int typPliku) = 0;
    virtual void zmienKodowanie(int kodowanie) = 0;  // Zmien_Kodowanie
    virtual void zmienTypPliku(int typ) = 0;  // Zmien_TypPliku
    virtual void pokazKatalog(const QString &katalog) = 0;  // the "Katalog" tab shows the folder
    virtual void podgladPoWczytaniu(TEdytor &dokument) = 0;
    virtual void analizaDokumentu() = 0;  // AnalizaDokumentu
    virtual bool zapiszPlik(TEdytor &dokument, const QString &sciezka) = 0;  // Zapisz_plik
    virtual void usunTemp(TEdytor &dokument) = 0;  // UsunTemp
    virtual QByteArray kodZnacznik(const QByteArray &tekst) = 0;  // KodZnacznik
    virtual void wstawTresc(const QByteArray &tekst) = 0;  // WstawTresc
    virtual void maksymalizuj() = 0;  // Maksymalizuj2Click
    virtual void pokazObraz(const QString &sciezka) = 0;  // the picture shown in the picture browser
    virtual void grajMP3() = 0;  // GrajMP3: the playlist's player takes the next track
    virtual QAction *znajdzPom1() = 0;  // ZnajdzPom1
    virtual QAction *znajdzPom2() = 0;  // ZnajdzPom2
    virtual QAction *sep() = 0;  // Sep
    virtual QWidget *prawyPasek() = 0;  // Prawy_Pasek
    virtual QSplitter *suwak() = 0;  // Suwak
};

}  // namespace shell
