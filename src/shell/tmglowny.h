// The main window: the hub that holds the shared state, runs start-up and shutdown, hosts the
// tray icon and logs every failure that no handler caught. One instance, MGlowny.
#pragma once

#include "platform/registry.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class QAction;
class QClipboard;
class QLabel;
class QMenu;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace platform {
class TStatusBar;
}
namespace shell {
class HandOverServer;
}

class TMGlowny : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command line without the program name. Runs FormCreate.
    explicit TMGlowny(const QStringList &arguments, QWidget *parent = nullptr);
    ~TMGlowny() override;

    // ---- Shared state
    QString KatalogProgramu;  // folder of the executable, with a trailing "/"
    platform::RegRoot KluczGlowny = platform::RegRoot::CurrentUser;
    int KodOperacji = 0;
    bool StartMinimalizowany = false;
    bool StartMaksymalizowany = true;  // the start-maximised choice ("_State")
    QClipboard *SchowekSystemowy = nullptr;
    QString Muzyka;
    int Uruchomien = 0;
    int IDProgramu = 0;
    int LicznikMigania = 0;
    bool Miganie = false;
    bool PaskiWczytane = false;
    bool AnalizaTrwa = false;
    bool SprawdzanieWersji = false;
    QStringList Argumenty;
    // Window-state values kept from start to close.
    bool KonfSzczegoly = false;
    int PodgladDyn = 0;
    int SzerokoscPaska = 220;  // "Suwak": width of the side panel
    int Suwak2 = 0;
    QString SciezkaOkna;       // "_PathOkno": folder of the file panel
    bool TrayUkryjPrzyStarcie = true;  // the tray's start-hidden flag, cleared by the first show

    // ---- Settings fields in use so far, named like their registry values
    bool Konf_Otwieranie = true;
    bool Konf_NaSrodku = true;
    bool Konf_Minimize = false;
    bool Konf_Wyrownanie = false;
    bool Konf_PasekStatus = true;
    bool Konf_JednoUruchom = true;
    bool Konf_Wizytowka = true;
    bool Konf_Zamykanie = false;
    bool XHTMLEnabled = false;

    // ---- Document list (placeholder documents until the document records take over)
    int IloscDokumentow = 0;
    int AktualnyIndeks = -1;
    int LicznikDokumentow = 0;
    int TrybNowego = 0;
    QString NazwaNowego;
    QStringList NazwyDokumentow;  // full path of each open document, in tab order

    // ---- Widgets and components
    QMenu *MPlik = nullptr;
    QMenu *MWidok = nullptr;
    QMenu *MNarzedzia = nullptr;
    QMenu *MPomoc = nullptr;
    QAction *OpcNowy = nullptr;
    QAction *OpcOtworz = nullptr;
    QAction *OpcZamknij = nullptr;
    QAction *Uruchomkopie1 = nullptr;
    QAction *MinimalizujdoTraya1 = nullptr;
    QAction *Koniec1 = nullptr;  // its Tag is the final-close mark
    QAction *G01 = nullptr;      // "Pokaż panel"
    QToolBar *PasekNarzedzi_Glowny = nullptr;
    QSplitter *Suwak = nullptr;
    QTabWidget *Page = nullptr;
    QLabel *Panel1 = nullptr;
    QWidget *Prawy_Pasek = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *ZakladkaAnal = nullptr;
    QToolButton *AnalizaOn = nullptr;
    QTreeWidget *Tree3 = nullptr;
    platform::TStatusBar *Status = nullptr;
    QSystemTrayIcon *Tray = nullptr;
    QMenu *MenuTry = nullptr;
    QAction *Maksymalizuj2 = nullptr;
    QAction *Koniec3 = nullptr;
    QMenu *PopupTray = nullptr;
    QTimer *RozneCzas = nullptr;
    shell::HandOverServer *Uchwyt = nullptr;  // this instance's hand-over address ("Handle")

    // ---- Start-up and shutdown
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();  // true: the window may close
    void FormClose();
    void Napraw();
    // Writes the error log line with the current operation code, then shows the message.
    void LogException(const QString &message);
    // A message from a later start of the program (1337: the hand-over text).
    void AppMessage(int message, const QString &text);
    // End of the desktop session: the save questions come first; false when one was cancelled.
    bool WMQueryEndSession();
    void RozneCzasTimer();

    // ---- Settings
    void Domyslne_Ustawienia();
    void Wczytaj_Ustawienia();
    void Zapisz_Ustawienia();
    void Zatwierdz_Zmiany();

    // ---- Menu and tray commands
    void Koniec1Click();
    void Koniec3Click();
    void Maksymalizuj2Click();
    void MinimalizujdoTraya1Click();
    void Uruchomkopie1Click();
    void MorlikClick();
    bool TrayDostepny() const;  // the desktop has a system tray
    bool WTrayu() const;        // the tray icon shows

    // ---- Documents: the opening hand-shake and the list
    bool TestujPlik(const QString &path);  // true when the file is taken over (not opened as text)
    // The opening hand-shake for a new document (mode 5); false when TestujPlik took the file over.
    bool OtworzDokument(const QString &path);
    void OpcNowyExecute(QObject *sender = nullptr);
    void Wczytaj_plik(const QString &path);
    void OpcOtworzExecute();
    void OpcZamknijExecute();
    void OpcZamknijWszystkieExecute(QObject *sender);
    void PrzejdzDoDokumentu(const QString &path, bool bezPytania);
    void AktywneOkno(int index);
    void AktualizujElementy();
    void UaktualnijMENU();
    bool ProjektOtwarty() const;
    QStringList OtwarteDokumenty() const;  // the lines of "openfiles.dat"
    // Tells the test report (VORNIK_TEST_REPORT) that the document list changed.
    void ZglosZmianeDokumentow();

    // Test seam: called with each start-up step's number (2 to 31) before the step runs.
    static std::function<void(int step)> &KrokStartuTest();

signals:
    // The window closed for good: the program ends.
    void programEnds();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void zbudujMenu();
    void zbudujUklad();
    void zbudujTray();
    void stanOknaStart();
    void otworzZapamietane();
    void otworzZLiniiPolecen();
    void ustawPomocIProgramy();
    void ustawStroneProgramu();
    void wysrodkuj();
    void zapiszOtwartePliki();
    bool m_zamkniete = false;
};

extern TMGlowny *MGlowny;
