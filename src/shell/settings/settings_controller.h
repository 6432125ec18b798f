// The settings operations of the main window: defaults, loading, saving and applying, each
// over the window's settings record, and the settings' items in the menus.
#pragma once

#include <QObject>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace shell {

class OknoGlowne;
class SettingsHost;

class SettingsController : public QObject {
    Q_OBJECT
public:
    SettingsController(OknoGlowne &okno, std::unique_ptr<SettingsHost> host, QObject *parent);
    ~SettingsController() override;

    // "Opcje" in the menu bar, the hidden Uaktywnij1 on the window and GMN97 in "Dokument".
    void zbudujMenu(QMenuBar *pasek, QMenu *dokument);

    QMenu *MOpcje = nullptr;
    QMenu *Profile1 = nullptr;  // "Profile": the profile files
    QAction *Exportujprofil1 = nullptr;
    QAction *Uaktywnij1 = nullptr;
    QAction *GMN97 = nullptr;  // "Dokument XHTML"

    void Domyslne_Ustawienia();
    void Wczytaj_Ustawienia();
    bool Zapisz_Ustawienia();  // false (and reported) when the key cannot be opened or written
    // The colours and every setting written in one change of the registry: all or nothing.
    // Answers the failure's text, empty on success; reports nothing itself.
    QString zapiszUstawieniaIKolory();
    void Zatwierdz_Zmiany();
    void Uaktywnij1Click();  // the hidden "Uaktywnij konfiguracje": load, then apply once more
    void GMN97Click();  // "Dokument XHTML": XHTML mode on or off

signals:
    // A profile file's item went into Profile1 (its data: the file name).
    void pozycjaProfilu(QAction *pozycja);

private:
    void zbudujPozycjeUstawien(const QString &jezyk);

    OknoGlowne &m_okno;
    std::unique_ptr<SettingsHost> m_host;
};

}  // namespace shell
