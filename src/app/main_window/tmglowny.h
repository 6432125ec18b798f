// The main window: the hub that holds the shared state, runs start-up and shutdown, hosts the
// tray icon and logs every failure that no handler caught. One instance, MGlowny.
#pragma once

#include "authoring/insertion/clipboard_slot_commands.h"
#include "platform/registry/registry.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/window_layout.h"
#include "shell/opening/opening_result.h"
#include "shell/settings/settings_record.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QClipboard;
class QColor;
class QLabel;
class QMenu;
class QPainter;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSynAutoComplete;
class TSynEdit;
struct TEdytor;
Q_DECLARE_OPAQUE_POINTER(TEdytor *)

namespace authoring {
class EditorKeysController;
class HintListController;
class HintsController;
class InsertionController;
class InspectorController;
class LineAnalysisController;
class StronaProjektu;
class TagDatabaseController;
class TemplatesController;
class WindowCommandsController;
class THTMLParser;
class TypingController;
}
namespace tools {
class AnalyserController;
class PreviewController;
class SidePanelController;
}
namespace platform {
class TStatusBar;
}
namespace shell {
class DocumentHost;
class Documents;
class CodePagesController;
class FileTypesController;
class HandOverServer;
class LanguageController;
class OpeningController;
class SavingController;
class ClipboardSlotsController;
class EditController;
class SearchController;
class AutocorrectController;
class TextBlocksController;
class SettingsController;
class TimerController;
class TrayIcon;
struct UstawieniaTypowPlikow;
namespace codepages {
struct KodySlowa;
}
namespace highlighting {
class ZestawKolorow;
}
}

// The settings fields come from shell::Ustawienia, each named like its registry value.
class TMGlowny : public QMainWindow, public shell::OknoGlowne, public shell::Ustawienia {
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
    TSynAutoComplete *Autouzupelnianie = nullptr;  // completion on the current document's editor
    QString Muzyka;
    int Uruchomien = 0;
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

    // ---- Derived from the settings
    QString Wciecie;      // indent of generated code: two blanks with "Konf_WcieciaR" on
    QString SufiksXHTML;  // suffix of empty elements: " /" in XHTML mode

    // ---- Document list (kept by the documents controller)
    int IloscDokumentow() const;
    int AktualnyIndeks() const;
    TEdytor *AktualnyDokument() const;
    TEdytor *Dokumenty(int index) const;
    int LicznikDokumentow() const;
    int &TrybNowego();
    QString &NazwaNowego();

    // ---- The shared tokenizer of the dialogs and the tag inspector
    std::unique_ptr<authoring::THTMLParser> ParserHTML;
    // ParserHTML, created when missing.
    authoring::THTMLParser &parserHTML();

    // ---- Tag database, tags tree and function hints
    authoring::TagDatabaseController &bazaZnacznikow() { return *m_bazaZnacznikow; }
    void WczytajTAGI();
    void ZaladujHintPomoc(int typPliku);
    void TreeDblClick(QObject *sender = nullptr);

    // ---- Tag inspector and hint list
    authoring::InspectorController &inspektor() { return *m_inspektor; }
    authoring::HintListController &listaPodpowiedzi() { return *m_listaPodpowiedzi; }
    void AnalizaTAG();
    void InfoTAG(const QByteArray &tag, const QByteArray &attribute);
    void WypelnijInspektor();
    void ZmianyInsepktorTAG(QObject *sender);
    void InspektorTAGKliknieto(QObject *sender);
    void InspektorTAGKlik(QObject *sender);
    void InspektorOnEnter();
    void InspektorOnExit();
    void WprowadzPoleHint();
    void PoleHintKeyPress(QObject *sender, char &key);
    void PoleHintDblClick();
    void UkryjPoleHint();
    void UmiescPoleHint();
    void KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);

    // ---- Editor keys and the context menu (src/authoring/editor_keys)
    void SynEditKeyDown(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);
    void SynEditKeyUp(TEdytor &dokument, int &key, Qt::KeyboardModifiers shift);
    void SynEditMouseDown(TEdytor &dokument, Qt::MouseButton button);
    void SynEditMouseUp(TEdytor &dokument, Qt::MouseButton button);
    void ZnajdzPom1Click(QObject *sender);
    authoring::EditorKeysController &klawisze() { return *m_klawisze; }
    // ---- Hint sources
    authoring::HintsController &podpowiedzi() { return *m_podpowiedzi; }
    void KrokPodpowiedzi(TSynEdit *edytor);
    void AutoPodpowiedzi(const QByteArray &word, bool bracket);
    void UkryjPodpowiedzi();
    void PokazPodpowiedz(TSynEdit *pane, const QByteArray &text);
    void ListaNaZadanie();

    // ---- Insertion (src/authoring/insertion)
    authoring::InsertionController &wstawianie() { return *m_wstawianie; }
    QByteArray KodZnacznik(const QByteArray &text);
    void WstawTresc(const QByteArray &text);
    void WstawPolecenie(const QByteArray &open, const QByteArray &close, int column, int back, int line);
    void WstawHead(const QByteArray &text);
    void WielkoscTAGOW(bool upperTags, bool quotes, bool upperParams);
    void UstawDown(int tag, bool value);
    void UstawEnabled(int tag, bool value);
    void WstawElement(QObject *sender);
    authoring::WindowCommandsController &polecenia() { return *m_polecenia; }
    bool PolecenieOkna(int tag, bool zNadawca = true);
    void GMN14Click();
    void Tree3DblClick(QTreeWidgetItem *item = nullptr);
    void HEX1Click(QObject *sender);
    void Tree3Enter();
    void Tree3Exit();

    // ---- Code pages (shell::CodePagesController)
    shell::CodePagesController &kodowania() { return *m_kodowania; }
    int RozpoznajKodowanie(const QByteArray &text, bool mixed = false);
    int RozpoznajKodowanieDokumentu(bool mixed = false);
    QByteArray Konwertuj(int source, int target, const QByteArray &text);
    char NaWielkie(char ch);
    char NaMale(char ch);
    bool MaleLit(char ch);
    void KonwertujWyraz(QObject *sender);
    void Zmien_Kodowanie(int kodowanie);
    void ZmianaKodowania(QObject *sender);
    shell::codepages::KodySlowa KodZnak(const QByteArray &word) const;

    // ---- File types (shell::FileTypesController)
    shell::FileTypesController &typyPlikow() { return *m_typyPlikow; }
    shell::highlighting::ZestawKolorow &koloryKolorowania();
    shell::UstawieniaTypowPlikow ustawieniaTypow() const;
    bool Rozpoznaj_format();
    void Zmien_TypPliku(int typ);
    void ZamianaTypuPliku(QObject *sender);
    void ZastosujTypyDokumentow();

    // ---- Document analyser (src/tools/analyser)
    tools::AnalyserController &analizator() { return *m_analizator; }
    void AnalizaDokumentu();
    void AnalizaONClick();
    void AnalizaBlokadaClick();
    void Tree2DblClick();

    // ---- Preview (src/tools/preview): the preview page, the live-preview pane, outside browsers
    QTabWidget *OgolnaZak = nullptr;  // pages "Dokument" (Page), "Podgląd" (TabSheet2), "Design"
    tools::PreviewController &podglad() { return *m_podglad; }
    void WebOpcje(QObject *sender);
    void GMN88Click();
    void AdresKeyPress();
    bool Zapisz(const QString &plik, const QByteArray &tekst, const TEdytor &dokument);
    void PodgladPrzegladarka(QObject *sender);
    void OdswiezPodgladDynamiczny();
    // ---- Side panel, statistics and the one-second timer (src/tools/side_panel)
    void Timer1Timer(QObject *sender);
    void ANL1Click(QObject *sender);
    void SuwakMoved();
    void G01Click();
    void G01x2Click(QObject *sender);
    void ListaPlikowDblClick();
    tools::SidePanelController &panelBoczny() { return *m_panelBoczny; }

    // ---- The 100 ms timer (src/shell/timer)
    shell::TimerController &czas() { return *m_czas; }

    // ---- Widgets and components
    QMenu *MPlik = nullptr;
    QMenu *MWidok = nullptr;
    QMenu *MNarzedzia = nullptr;
    QMenu *MPomoc = nullptr;
    QAction *OpcNowy = nullptr;
    QAction *OpcOtworz = nullptr;
    QAction *OpcZamknij = nullptr;
    QAction *OpcZamknijWszystkie = nullptr;
    QAction *OpcTylkoDoOdczytu = nullptr;
    QMenu *MEdycja = nullptr;
    QMenu *MNZmienLitery = nullptr;   // "Konwertuj" in the Edit menu
    QMenu *MDokument = nullptr;       // "Dokument": one item a document, then its commands
    QAction *GMN57 = nullptr;         // "Podgląd dynamiczny"
    QMenu *PopupEkran = nullptr;      // the editors' context menu
    QMenu *MNZmienLitery2 = nullptr;  // "Konwertuj" in the context menu
    QAction *Uruchomkopie1 = nullptr;
    QAction *MinimalizujdoTraya1 = nullptr;
    QAction *Koniec1 = nullptr;  // its Tag is the final-close mark
    QAction *G01 = nullptr;      // "Pokaż panel"
    QToolBar *PasekNarzedzi_Glowny = nullptr;
    QSplitter *Suwak = nullptr;
    QTabWidget *Page = nullptr;
    QSplitter *ObszarEdycji = nullptr;  // the documents above the live-preview pane
    QWidget *Panel2 = nullptr;          // live-preview pane
    QLabel *Panel1 = nullptr;
    QWidget *Prawy_Pasek = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *ZakladkaAnal = nullptr;
    QToolButton *AnalizaOn = nullptr;
    platform::TStatusBar *Status = nullptr;
    QSystemTrayIcon *Tray = nullptr;
    QMenu *MenuTry = nullptr;
    QAction *Maksymalizuj2 = nullptr;
    QAction *Koniec3 = nullptr;
    QMenu *PopupTray = nullptr;
    shell::TrayIcon *TrayIkona = nullptr;  // Tray, MenuTry and PopupTray
    QTimer *Timer1 = nullptr;  // the one-second timer, switched on by the re-layout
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
    // End of the session without interaction: nothing is asked or closed; the modified
    // documents' backup copies, "openfiles.dat" and the window state are written.
    void KoniecSesjiBezPytan();
    // SIGTERM: the same, then the program ends.
    void ZakonczNaSygnal();
    void RozneCzasTimer();
    void GMN57Click();  // "Podgląd dynamiczny": the live-preview pane on or off
    void FormResize();

    // ---- Settings (shell::SettingsController)
    shell::SettingsController &konfiguracja() { return *m_konfiguracja; }
    void Domyslne_Ustawienia();
    void Wczytaj_Ustawienia();
    bool Zapisz_Ustawienia();
    void Zatwierdz_Zmiany();
    void Uaktywnij1Click();
    void GMN97Click();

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
    // The opening hand-shake for a new document (mode 5).
    using Otwarcie = shell::Otwarcie;
    Otwarcie OtworzDokument(const QString &path);
    void OpcNowyExecute(QObject *sender = nullptr);
    void Wczytaj_plik(const QString &path);
    bool Zapisz_plik(const QString &path);  // the current document; true when the file was written
    bool Zapisz_plik(TEdytor &dokument, const QString &path);
    // ---- Saving (src/shell/saving)
    static constexpr int WszystkieLinie = 99999999;  // ZapiszTemp: up to the last line
    bool ZapiszTemp(TEdytor *dokument, int lastLine = WszystkieLinie, bool dropSlash = false);
    void UsunTemp(TEdytor *dokument);
    void OpcZapiszExecute();
    void GMN68Click();
    void GMN69Click();
    void EksportRTFClick();
    void DokumentHTML1Click();
    void WyslijMaila(QObject *sender);
    shell::SavingController &zapisywanie() { return *m_zapisywanie; }
    // ---- Opening (src/shell/opening)
    void OpcOtworzExecute();
    void WczytajPlik2Click();
    void Rejestruj(const QString &path);
    void HistoriaUpdate();
    void OpcHistoriaExecute(QObject *sender);
    void WMDropFiles(const QStringList &files);
    void PageMouseUp(Qt::MouseButton button, const QPoint &pos);
    void MNWSKClick(QObject *sender);
    void GrajMP3();
    shell::OpeningController &otwieranie() { return *m_otwieranie; }

    // ---- Page templates (src/authoring/templates)
    void ProstySzablon(QObject *sender);
    void DokumentPERL2Click(QObject *sender);
    void Zszablonu();
    void ZapiszJakoSzablon();
    authoring::TemplatesController &szablony() { return *m_szablony; }

    void OpcZamknijExecute();
    void OpcZamknijWszystkieExecute(QObject *sender);
    void PrzejdzDoDokumentu(const QString &path, bool bezPytania);
    void AktywneOkno(int index);
    void UstawStatus();
    void AktualizujElementy();
    void UaktualnijMENU();
    void OpcEdycjaUpdate();
    void UstawieniaOkna(int index);
    void OpcTylkoDoOdczytuExecute();
    bool ProjektOtwarty() const;
    // The current document's editor; nullptr with no document.
    TSynEdit *AktualnyEdytor() const;

    // ---- Typing aids (src/authoring/typing): the handlers bound to every document's editor
    void SynEditKeyPress(TEdytor &dokument, char &key);
    void SynEditChange(TEdytor &dokument);
    void ZerujDynamiczneUstawienia();
    authoring::TypingController &pisanie() { return *m_pisanie; }
    // ---- Line analysis and inline previews (src/authoring/line_analysis)
    void AnalizaLinii(TEdytor &dokument, char &key);
    void SynEditStatusChange(TEdytor &dokument, bool caretMoved = true);
    void SynEdit1PaintTransient(TEdytor &dokument, QPainter &painter, int typ);
    void SynEdit1SpecialLineColors(TEdytor &dokument, int linia, bool &special, QColor &pismo, QColor &tlo);
    authoring::LineAnalysisController &analizaLinii() { return *m_analizaLinii; }

    // ---- Basic edit commands on the current editor (src/shell/editing)
    shell::EditController &edycja() { return *m_edycja; }
    void OpcCofnijExecute();
    void OpcPowtorzExecute();
    void OpcWytnijExecute();
    void OpcKopiujExecute();
    void OpcWklejExecute();
    void OpcUsunExecute();
    void GMN55Click();

    // ---- Search and replace, go to line, bookmarks (src/shell/search)
    shell::SearchController &szukanie() { return *m_szukanie; }
    void OpcZnajdzExecute();
    void OpcZastapExecute();
    void GMN64Click();
    void GMN100Click();
    void GMN66Click();
    void ShowSearchReplaceDialog(bool zamiana);
    void DoSearchReplaceText(bool zamiana, bool wstecz);
    void SynEditorReplaceText(TSynEdit &edytor, const QByteArray &found, const QByteArray &replacement,
                              int line, int column, int &action);
    void UstawZakladke(QObject *sender);
    void SkoczDoZakladki(QObject *sender);
    void UsunZakladke(QObject *sender);

    // ---- Services for dialogs
    void UstawFocus();
    QString Sciezka(const QString &path);
    void Zastap(QByteArray &text, const QByteArray &find, bool ignoreCase, const QByteArray &replacement);
    static QString NazwaZaUkosnikiem(const QString &path);
    bool FokusInspektora = false;  // the tag inspector or the ASCII table holds the focus

    // ---- Message table and language (shell::LanguageController)
    shell::LanguageController &jezyk() { return *m_jezyk; }
    QString Komunikat(int slot) const;
    void DomyslneKomunikaty();
    QString KonwertujTlumaczenie(const QString &text);
    void ZaladujJezyk(QWidget *okno);
    void ZastosujJezyk(const QString &path, QWidget *okno);
    void ZmienJezyk(QObject *sender);
    void UstawTipsy();
    QStringList OtwarteDokumenty() const;  // the lines of "openfiles.dat"
    // A command that may run a dialog (and with it the event loop) holds the window busy:
    // hand-overs that arrive meanwhile wait and open when it is over.
    void zajecie(int zmiana) override;
    bool zajete() const { return m_zajete > 0; }
    void otworzOczekujace();  // the hand-overs that waited

    // ---- Clipboard slots (src/shell/clipboard_slots)
    shell::ClipboardSlotsController &schowki() { return *m_schowki; }
    void XWczytaj(QByteArray &slot, const QString &plik);
    void XZapisz(const QByteArray &text, const QString &plik);
    void StanSchowkow();
    void PodgladSchowkow();

    // ---- Autocorrect and text block operations
    shell::AutocorrectController &autokorekta() { return *m_autokorekta; }
    int IloscKorekt() const;
    void Wczytaj_SlownikAutoKorekta();
    void AutoKorekta();
    void AutoKorekta(TEdytor &dokument);
    shell::TextBlocksController &blokiTekstu() { return *m_blokiTekstu; }
    void OperacjeNaTekscie(QObject *sender);
    void UsuwanieDuplikaty(QObject *sender);
    void UsunPusteLinie(QObject *sender);
    void TZ1Click(QObject *sender);
    void WklejJakoElementy(QObject *sender);

    // ---- OknoGlowne
    shell::Ustawienia &ustawienia() override { return *this; }
    shell::Documents &dokumenty() override { return *m_dokumenty; }
    TEdytor *aktualnyDokument() const override { return AktualnyDokument(); }
    QWidget *okno() override { return this; }
    int &kodOperacji() override { return KodOperacji; }
    QString komunikat(int slot) const override { return Komunikat(slot); }
    platform::TStatusBar *pasekStatusu() override { return Status; }
    void ustawFocus() override;
    QString nazwaKodowania(int kodowanie) const;  // the status bar's code-page name
    bool zapiszDokument(TEdytor &dokument);       // OpcZapiszExecute on it
    bool wysylanieTrwa() const;                   // an FTP upload is running
    void blokadaAnalizy(bool blokada);            // all documents are being closed
    void rozmiarDokumentu(const QString &rozmiar);  // ANR2

    // Test seam: called with each start-up step's number (2 to 31) before the step runs.
    static std::function<void(int step)> &KrokStartuTest();

signals:
    // The window closed for good: the program ends.
    void programEnds();
    // A document was opened, loaded, saved or closed.
    void dokumentyZmienione();
    // A file was loaded into the document (after its tag case, before its analysis): the file
    // panel's folder list shows its folder, the preview browsers navigate anew and a shown
    // preview page is refreshed.
    void dokumentWczytany(TEdytor *dokument);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void zbudujCzas();
    class HostDokumentow;  // the documents controller's view of the window
    void zbudujDokumenty();
    void pokazObszarDokumentow(bool dokumenty);  // the tabs, or the empty-area panel
    void zbudujWstawianie();  // the insertion controller and its menus
    void zbudujPoleceniaOkien();
    void zbudujMenuEdycji();
    void zbudujKodowania();
    void zbudujMenuDokumentu();
    void zbudujTypyPlikow();
    void zbudujMenuEkranu();
    void zbudujZapisywanie();
    void zbudujEdycje();
    void zbudujMenuSzukania();
    void zbudujMenu();
    void zbudujOtwieranie();
    void zbudujSzablony();
    void zbudujBlokiTekstu();
    void zbudujAutokorekte();
    void zbudujUklad();
    void zbudujTray();
    void zbudujSchowki();
    void zbudujAnalizator();
    void zbudujPisanie();
    void zbudujAnalizeLinii();
    void zbudujKlawisze();
    void zbudujPodglad();
    void zbudujPanelNarzedzi();
    void zbudujJezyk();
    void zbudujMenuUstawien();
    void stanOknaStart();
    void otworzZapamietane();
    void otworzZLiniiPolecen();
    void ustawStroneProgramu();
    void wysrodkuj();
    void zapiszOtwartePliki();
    void wielkoscTagowPoWczytaniu(QByteArray &tekst, int typPliku);  // the configured tag case, on load
    void zapiszStanOkna();    // the close-time values
    void zwolnijUchwyt();     // stops listening; "Handle" cleared when it names this instance
    void zakoncz();           // the window is gone for good
    bool m_zamkniete = false;
    int m_zajete = 0;
    QStringList m_oczekujace;
    shell::UkladOkna m_uklad;
    std::unique_ptr<shell::DocumentHost> m_hostDokumentow;
    shell::Documents *m_dokumenty = nullptr;
    shell::EditController *m_edycja = nullptr;
    shell::SearchController *m_szukanie = nullptr;
    shell::TextBlocksController *m_blokiTekstu = nullptr;
    shell::AutocorrectController *m_autokorekta = nullptr;
    shell::LanguageController *m_jezyk = nullptr;
    shell::CodePagesController *m_kodowania = nullptr;
    shell::FileTypesController *m_typyPlikow = nullptr;
    shell::SettingsController *m_konfiguracja = nullptr;
    shell::TimerController *m_czas = nullptr;
    shell::OpeningController *m_otwieranie = nullptr;
    shell::SavingController *m_zapisywanie = nullptr;
    authoring::TemplatesController *m_szablony = nullptr;
    authoring::LineAnalysisController *m_analizaLinii = nullptr;
    authoring::EditorKeysController *m_klawisze = nullptr;
    authoring::TypingController *m_pisanie = nullptr;
    void zbudujInspektor();
    void zbudujListePodpowiedzi();
    void zbudujPodpowiedzi();
    void zbudujBazeZnacznikow();
    authoring::InspectorController *m_inspektor = nullptr;
    authoring::HintListController *m_listaPodpowiedzi = nullptr;
    authoring::HintsController *m_podpowiedzi = nullptr;
    authoring::TagDatabaseController *m_bazaZnacznikow = nullptr;
    tools::AnalyserController *m_analizator = nullptr;
    tools::PreviewController *m_podglad = nullptr;
    tools::SidePanelController *m_panelBoczny = nullptr;
    authoring::InsertionController *m_wstawianie = nullptr;  // owned as a child object
    authoring::WindowCommandsController *m_polecenia = nullptr;
    shell::ClipboardSlotsController *m_schowki = nullptr;
};

extern TMGlowny *MGlowny;
