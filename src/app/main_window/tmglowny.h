// The main window: the hub that holds the shared state, runs start-up and shutdown, hosts the
// tray icon and logs every failure that no handler caught. One instance, MGlowny.
#pragma once

#include "authoring/insertion/clipboard_slot_commands.h"
#include "authoring/tag_database/hint_tables.h"
#include "authoring/tag_database/tag_table.h"
#include "platform/registry/registry.h"
#include "shell/autocorrect/autocorrect_list.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/word_bucket.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/window_layout.h"
#include "shell/language/message_table.h"
#include "shell/language/tips.h"
#include "shell/search/search_state.h"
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
class TConfirmReplaceDialog;
class TSynAutoComplete;
class TMapiSendMail;
class TSynEdit;
class TZmianaJezyka;
struct TEdytor;
Q_DECLARE_OPAQUE_POINTER(TEdytor *)

namespace authoring {
class PamiecNazwStrony;
class PanelInspektora;
class PodgladyWLinii;
struct RozwinietySzablon;
class StronaProjektu;
class THTMLParser;
class TPoleHint;
}
namespace tools {
class AnalyserHost;
class DocumentAnalyser;
class PodgladDynamiczny;
class StronaPodgladu;
class PanelKatalogu;
}
namespace platform {
class TStatusBar;
}
namespace shell {
class DocumentHost;
class Documents;
class HandOverServer;
class PasekSchowkow;
class TimerController;
class TrayIcon;
class ListyUzupelnien;
struct UstawieniaTypowPlikow;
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
    QString NazwaJezyka;  // the checked language item's caption, lower-cased, without "&"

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
    QList<authoring::TGrupa> Znaczniki;  // the tags of "data\tags.dat", in file order
    int IloscZnacznikow() const { return int(Znaczniki.size()); }
    authoring::TabeleHintow HintPomoc;   // function hints, tables 1 to 15
    QList<QByteArray> FunkcjeJS;         // JavaScript members of "Data\jsc.dat"
    int IloscFunkcjiJS() const { return int(FunkcjeJS.size()); }
    QTreeWidget *Tree = nullptr;         // the tags tree on "Inspektor tagów"
    void WczytajTAGI();
    void ZaladujHintPomoc(int typPliku);
    void TreeDblClick(QObject *sender = nullptr);

    // ---- Tag inspector and hint list (src/authoring/inspector, src/authoring/hint_list)
    authoring::PanelInspektora *Ramka = nullptr;  // the rows, over the tags tree
    authoring::TPoleHint *PoleHint = nullptr;     // its Tag is czas().StanCzasu.hint
    QString AktualnyZnacznik;     // the tag whose rows are built; empty when none
    QByteArray NazwaTAG;          // "<" and the caret tag's text up to its ">"
    QByteArray AtrybutTAG;        // the attribute whose value the caret stands in
    QByteArray TekstPodpowiedzi;  // the typed part the selected hint entry completes
    bool PodpowiedzWstawiona = true;  // off after an insertion from the list, until key up
    // The tag at the caret of the current document for the inspector, then the hint step.
    void AnalizaTAG();
    void InfoTAG(const QByteArray &tag, const QByteArray &attribute);
    void WypelnijInspektor();
    void ZmianyInsepktorTAG(QObject *sender);  // a row control
    void InspektorTAGKliknieto(QObject *sender);  // a FILE row's "..."
    void InspektorTAGKlik(QObject *sender);       // a row's label
    void InspektorOnEnter();
    void InspektorOnExit();
    void WprowadzPoleHint();
    void PoleHintKeyPress(QObject *sender, char &key);
    void PoleHintDblClick();
    void UkryjPoleHint();         // hidden, held back and emptied
    void UmiescPoleHint();        // under the caret of the current editor
    // The hint-list steps of the editor's key down (Enter, Up, Down, Page Down, the keys that
    // close the list, Ctrl+Shift+Space for the list on demand); key 0 stops the editor's own
    // handling.
    void KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);

    // ---- Editor keys and the context menu (src/authoring/editor_keys)
    void SynEditKeyDown(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);
    void SynEditKeyUp(TEdytor &dokument, int &key, Qt::KeyboardModifiers shift);
    void SynEditMouseDown(TEdytor &dokument, Qt::MouseButton button);
    // Any button's release; the right button's runs when the context menu is about to show.
    void SynEditMouseUp(TEdytor &dokument, Qt::MouseButton button);
    void ZnajdzPom1Click(QObject *sender);  // the help item: Tag 1 PHP, 2 HTML tag, 3 spelling
    QAction *ZnajdzPom1 = nullptr;  // help or spelling item at the top of PopupEkran
    QAction *ZnajdzPom2 = nullptr;  // its separator
    QAction *Sep = nullptr;
    int IloscSugestii = 0;          // spelling suggestions shown (none until there is a dictionary)
    // The hint step after the tag step (automatic hints).
    void KrokPodpowiedzi(TSynEdit *edytor);
    void AutoPodpowiedzi(const QByteArray &word, bool bracket);
    void UkryjPodpowiedzi();      // hides the one-line prototype panes
    void PokazPodpowiedz(TSynEdit *pane, const QByteArray &text);  // under the caret
    void ListaNaZadanie();        // the hint list on demand (Ctrl+Shift+Space)
    TSynEdit *Podpowiedz = nullptr;   // prototypes from the hint tables, highlighted
    TSynEdit *Podpowiedz2 = nullptr;  // prototypes of the document's own functions

    // ---- Insertion: every text a command, dialog or plug-in puts into the current document,
    // in the tag case of "Konf_ZNC_Wielkie" and XHTML mode
    authoring::StronaProjektu *StronaProjektu = nullptr;  // the design page, once there is one
    QByteArray KodZnacznik(const QByteArray &text);  // "" with no document or a read-only one
    void WstawTresc(const QByteArray &text);
    void WstawPolecenie(const QByteArray &open, const QByteArray &close, int column, int back, int line);
    void WstawHead(const QByteArray &text);
    void WielkoscTAGOW(bool upperTags, bool quotes, bool upperParams);
    void UstawDown(int tag, bool value);     // insertion tool buttons with that Tag; -1 all
    void UstawEnabled(int tag, bool value);

    // ---- Insertion commands by Tag (menu items, tool buttons, the ASCII table)
    int TagPolecenia = 0;  // the Tag of a call without a sender (plug-ins, projects)
    void WstawElement(QObject *sender);
    // Window and tool Tags; zNadawca: from a menu item or button. False: no document, the focus stays.
    bool PolecenieOkna(int tag, bool zNadawca = true);
    void GMN14Click();            // "Zawartość pliku"
    void Tree3DblClick(QTreeWidgetItem *item = nullptr);  // nullptr: the selected entry
    void HEX1Click(QObject *sender);
    void Tree3Enter();
    void Tree3Exit();
    QAction *GMN14 = nullptr;
    QMenu *PopupHex = nullptr;

    // ---- Code pages
    std::array<shell::codepages::ZbiorZnakow, shell::codepages::IloscKodowan> ZnakiKodowan{};
    shell::codepages::ZbiorZnakow ZnakiKodowania;  // letters of the current document's code page
    shell::codepages::ZbiorZnakow ZnakiSlowa;      // its word characters

    // The current document's code page and Polish letters (no document: code page 0).
    int RozpoznajKodowanie(const QByteArray &text, bool mixed = false);
    int RozpoznajKodowanieDokumentu(bool mixed = false);
    // Source and target: 0 to 9, or -3 / -2 / -1 as in shell::codepages::Konwertuj.
    QByteArray Konwertuj(int source, int target, const QByteArray &text);
    char NaWielkie(char ch);
    char NaMale(char ch);
    bool MaleLit(char ch);
    void KonwertujWyraz(QObject *sender);  // the sender's Tag selects the conversion
    void Zmien_Kodowanie(int kodowanie);
    void ZmianaKodowania(QObject *sender);
    shell::codepages::KodySlowa KodZnak(const QByteArray &word) const;

    // ---- File types
    QMenu *GMN58 = nullptr;  // "Rodzaj dokumentu"
    // The colours of every highlighter (created when first needed); documents' editors follow them.
    shell::highlighting::ZestawKolorow *KoloryKolorowania = nullptr;
    shell::highlighting::ZestawKolorow &koloryKolorowania();
    shell::UstawieniaTypowPlikow ustawieniaTypow() const;
    // Detects the current document's type and code page and applies them as the settings say;
    // true when letters of several code pages were found.
    bool Rozpoznaj_format();
    void Zmien_TypPliku(int typ);
    void ZamianaTypuPliku(QObject *sender);  // the sender's Tag is the type
    // Every open document gets its editor settings and its type anew (after a settings change).
    void ZastosujTypyDokumentow();

    // ---- Document analyser (its results, written by the main thread only)
    QStringList ListaFunkcji;    // classes and their members, at most 200
    QStringList ListaObiektow;   // variables and their objects, at most 200
    QStringList ListaZmiennych;  // function heads, at most 600
    int IloscFunkcji = 0;
    int IloscObiektow = 0;
    int IloscZmiennych = 0;
    bool BlokadaAnalizy = false;  // all documents are being closed
    QAction *OpcAnalizator = nullptr;
    tools::DocumentAnalyser *Analizator = nullptr;
    void AnalizaDokumentu();
    void AnalizaONClick();
    void AnalizaBlokadaClick();
    void Tree2DblClick();

    // ---- Preview (src/tools/preview): the preview page, the live-preview pane, outside browsers
    QTabWidget *OgolnaZak = nullptr;  // pages "Dokument" (Page), "Podgląd" (TabSheet2), "Design"
    QWidget *TabSheet2 = nullptr;
    tools::StronaPodgladu *Podglad = nullptr;      // the preview page's controls and its browser Web
    tools::PodgladDynamiczny *Podglad2 = nullptr;  // the live-preview pane's browser Web2
    QAction *GMN88 = nullptr;                      // "Podgląd" (Ctrl+B)
    QToolButton *GMNT6 = nullptr;                  // "Podgląd dokumentu", its menu PopupIE
    QMenu *PopupIE = nullptr;
    void WebOpcje(QObject *sender);
    void GMN88Click();
    void AdresKeyPress();
    // Writes the text, converted as the save settings ask for the document, ended by CR LF.
    bool Zapisz(const QString &plik, const QByteArray &tekst, const TEdytor &dokument);
    void PodgladPrzegladarka(QObject *sender);  // the sender's Tag selects the browser
    void OdswiezPodgladDynamiczny();            // the timer's live-preview duty
    // ---- Side panel, statistics and the one-second timer (src/tools/side_panel)
    void Timer1Timer(QObject *sender);  // nullptr: refresh the panel without counting a second
    void ANL1Click(QObject *sender);    // the statistics buttons ANL1 to ANL11
    void SuwakMoved();
    void G01Click();
    void G01x2Click(QObject *sender);   // both alignment items
    void ListaPlikowDblClick();
    QAction *G01x1 = nullptr;           // "Wyrównanie do lewej"
    QAction *G01x2 = nullptr;           // "Wyrównanie do prawej"
    tools::PanelKatalogu *PanelKatalogu = nullptr;  // the "Katalog" tab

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
    QAction *OpcCofnij = nullptr;
    QAction *OpcPowtorz = nullptr;
    QAction *OpcWytnij = nullptr;
    QAction *OpcKopiuj = nullptr;
    QAction *OpcWklej = nullptr;
    QAction *OpcUsun = nullptr;
    QMenu *MEdycja = nullptr;
    QMenu *MNZmienLitery = nullptr;   // "Konwertuj" in the Edit menu
    QMenu *MDokument = nullptr;       // "Dokument": one item a document, then its commands
    QAction *GMN57 = nullptr;         // "Podgląd dynamiczny"
    QMenu *GMN59 = nullptr;           // "System kodowania"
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
    QTreeWidget *Tree3 = nullptr;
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

    // ---- Settings
    void Domyslne_Ustawienia();
    void Wczytaj_Ustawienia();
    bool Zapisz_Ustawienia();  // false (and reported) when the key cannot be opened or written
    void Zatwierdz_Zmiany();
    void Uaktywnij1Click();  // the hidden "Uaktywnij konfiguracje": load, then apply once more
    void GMN97Click();       // "Dokument XHTML": XHTML mode on or off
    QMenu *MOpcje = nullptr;
    QMenu *Jzyk1 = nullptr;       // "Język": the language files above the built-in Polski1
    QAction *Polski1 = nullptr;
    QAction *AktualnyJezyk = nullptr;  // the checked item of Jzyk1
    QMenu *Profile1 = nullptr;    // "Profile": the profile files
    QAction *Exportujprofil1 = nullptr;
    QAction *Uaktywnij1 = nullptr;
    QAction *GMN97 = nullptr;     // "Dokument XHTML"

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
    enum class Otwarcie { Otwarty, Przejety, Odmowa };  // opened; TestujPlik took it over; refused
    Otwarcie OtworzDokument(const QString &path);
    void OpcNowyExecute(QObject *sender = nullptr);
    void Wczytaj_plik(const QString &path);
    bool Zapisz_plik(const QString &path);  // the current document; true when the file was written
    bool Zapisz_plik(TEdytor &dokument, const QString &path);
    // ---- Saving (src/shell/saving/main_window_saving.cpp)
    // The preview copy of a document (its path then in NazwaTemp): lines 0 to lastLine, with
    // every " />" turned into ">" when dropSlash is set. False when none was written (no
    // document, a ".thtm" template, a failure); failures are never reported.
    static constexpr int WszystkieLinie = 99999999;
    bool ZapiszTemp(TEdytor *dokument, int lastLine = WszystkieLinie, bool dropSlash = false);
    void UsunTemp(TEdytor *dokument);  // deletes the preview copy and empties NazwaTemp
    void OpcZapiszExecute();    // "&Zapisz": the current document under its name
    void GMN68Click();          // "Zapisz &jako"
    void GMN69Click();          // "Zapisz &wszystkie": every modified document
    void EksportRTFClick();     // "Dokument RTF"
    void DokumentHTML1Click();  // "Dokument HTML"
    void WyslijMaila(QObject *sender);  // the sender's Tag: 1 as the body, 2 as an attachment
    QAction *OpcZapisz = nullptr;
    QAction *GMN68 = nullptr;
    QAction *GMN69 = nullptr;
    QAction *EksportRTF = nullptr;
    QAction *DokumentHTML1 = nullptr;
    TMapiSendMail *Mail = nullptr;
    QString NazwaFTP;  // NazwaPliku of the document whose upload is running; the uploader clears it
    // The upload of a document opened over FTP, once its local copy is written (the FTP
    // save-back fills it in); while it is empty such a save writes the local copy only.
    std::function<void(TEdytor &dokument, const QString &kopia)> WyslijFTP;
    // The META refresh before saving an HTML or WML document with "Konf_UaktualniacMETA" on
    // (filled in by the META wizard).
    std::function<void(TEdytor &dokument)> OdswiezMETA;
    void OpcOtworzExecute();
    // ---- Opening (src/shell/opening/main_window_opening.cpp)
    void WczytajPlik2Click();                 // load another file into the current document
    void Rejestruj(const QString &path);      // put the path into the recent files
    void HistoriaUpdate();
    void OpcHistoriaExecute(QObject *sender);  // sender: one of HISA1 .. HISA10
    void WMDropFiles(const QStringList &files);
    void PageMouseUp(Qt::MouseButton button, const QPoint &pos);  // pos relative to the tabs
    void ZapiszJakoSzablon();
    void MNWSKClick(QObject *sender);         // sender: the "Otwórz:" / "Utwórz:" item
    QList<QAction *> HISA;                    // the recent files, entry 1 first
    QList<QAction *> HIS;                     // "Ostatnio otwarte" items, item n showing entry n
    QMenu *PopupOtworz = nullptr;             // entries 1 to 5 on the Open button
    QAction *WczytajPlik2 = nullptr;          // "Wczytaj plik" of PopupEkran
    QAction *GMN83 = nullptr;                 // "Zapisz jako szablon"

    // Page templates (src/authoring/templates/main_window_templates.cpp).
    void ProstySzablon(QObject *sender);       // new document from template number sender's Tag
    void DokumentPERL2Click(QObject *sender);  // that template at the caret of the current document
    void Zszablonu();                          // the template picker TSzablony, modal
    QAction *Zszablonu1 = nullptr;             // "Z szablonu"
    QAction *MNWSK = nullptr;                 // "Otwórz:" / "Utwórz:" of PopupEkran
    QAction *MNWSK1 = nullptr;                // its separator
    QStringList ListaOdtwarzania;             // the playlist, entry 1 first (IloscUtworow its size)
    int AktualnyUtwor = 0;
    void GrajMP3();                           // plays entry AktualnyUtwor + 1 (comes with the player)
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
    void SynEditKeyPress(TEdytor &dokument, char &key);  // key: as keyPressed gives it
    void SynEditChange(TEdytor &dokument);
    void ZerujDynamiczneUstawienia();  // inline previews hidden when another document is current
    // ---- Line analysis and inline previews (src/authoring/line_analysis)
    void AnalizaLinii(TEdytor &dokument, char &key);  // key 0: a click
    // caretMoved: the status change moved the caret (the tag at the caret is looked up anew).
    void SynEditStatusChange(TEdytor &dokument, bool caretMoved = true);
    void SynEdit1PaintTransient(TEdytor &dokument, QPainter &painter, int typ);  // TSynEdit::TransientType
    void SynEdit1SpecialLineColors(TEdytor &dokument, int linia, bool &special, QColor &pismo, QColor &tlo);
    // PanelRysunek, Image1, RysunekSize and Muzyczka with OstatniRysunek and OstatniDzwiek;
    // made when first needed.
    authoring::PodgladyWLinii &Podglady();

    // ---- Basic edit commands on the current editor
    void OpcCofnijExecute();
    void OpcPowtorzExecute();
    void OpcWytnijExecute();
    void OpcKopiujExecute();
    void OpcWklejExecute();
    void OpcUsunExecute();
    void GMN55Click();  // "Zaznacz wszystko"

    // ---- Search and replace, go to line, bookmarks (src/shell/search)
    shell::StanSzukania Szukanie;
    QAction *OpcZnajdz = nullptr;
    QAction *OpcZastap = nullptr;
    QAction *GMN55 = nullptr;
    QAction *GMN64 = nullptr;   // "Znajdź następny"
    QAction *GMN100 = nullptr;  // "Znajdź poprzedni"
    QAction *GMN66 = nullptr;   // "Skocz do linii"
    QMenu *GMN60 = nullptr;     // "Zakładki" of the Edit menu
    QMenu *MN_Zakladka1 = nullptr;  // "Zakładki" of the editors' context menu
    TConfirmReplaceDialog *PotwierdzenieZamiany = nullptr;  // during one replace run at most
    void OpcZnajdzExecute();
    void OpcZastapExecute();
    void GMN64Click();
    void GMN100Click();
    void GMN66Click();
    void ShowSearchReplaceDialog(bool zamiana);
    void DoSearchReplaceText(bool zamiana, bool wstecz);
    // The replace-text event of a document's editor: asks about one match.
    void SynEditorReplaceText(TSynEdit &edytor, const QByteArray &found, const QByteArray &replacement,
                              int line, int column, int &action);  // action: a TSynEdit::ReplaceAction
    void UstawZakladke(QObject *sender);   // the sender's Tag 1 to 10: bookmark 0 to 9
    void SkoczDoZakladki(QObject *sender);
    void UsunZakladke(QObject *sender);

    // ---- Services for dialogs
    void UstawFocus();
    QString Sciezka(const QString &path);
    void Zastap(QByteArray &text, const QByteArray &find, bool ignoreCase, const QByteArray &replacement);
    static QString NazwaZaUkosnikiem(const QString &path);
    bool FokusInspektora = false;  // the tag inspector or the ASCII table holds the focus

    // ---- Message table and language
    shell::TablicaKomunikatow Komunikaty;
    QString Komunikat(int slot) const;
    // The Polish defaults of the message table, the message captions and Qt's own texts.
    void DomyslneKomunikaty();
    // The text with "#13#10" turned into CR LF; an empty text converts the message table.
    QString KonwertujTlumaczenie(const QString &text);
    TZmianaJezyka *ZmianaJezyka = nullptr;  // the language-change window while it is shown
    shell::TJvTipOfDay JvTip;           // the tips window's texts
    // Applies the current language's section to a window (ZastosujJezyk with "Jezyk").
    void ZaladujJezyk(QWidget *okno);
    void ZastosujJezyk(const QString &path, QWidget *okno);
    // Click handler of every item of the language menu.
    void ZmienJezyk(QObject *sender);
    // The tips window's texts in the current language.
    void UstawTipsy();
    QStringList OtwarteDokumenty() const;  // the lines of "openfiles.dat"
    // A command that may run a dialog (and with it the event loop) holds the window busy:
    // hand-overs that arrive meanwhile wait and open when it is over.
    void zajecie(int zmiana) override;
    bool zajete() const { return m_zajete > 0; }
    void otworzOczekujace();  // the hand-overs that waited

    // ---- Clipboard slots
    std::unique_ptr<shell::Schowki> SchowkiPrywatne = std::make_unique<shell::Schowki>();
    shell::PasekSchowkow *PasekSchowkow = nullptr;  // PasekNarzedzi_Schowki
    void XWczytaj(QByteArray &slot, const QString &plik);
    void XZapisz(const QByteArray &text, const QString &plik);
    void StanSchowkow();
    void PodgladSchowkow();  // command 3007: the viewer TSchowek, modal

    // ---- Autocorrect and text block operations
    QList<shell::ParaKorekty> AutoKorektaPary;  // "data\" + Konf_Slownik + ".aut", at most 1500
    int IloscKorekt() const { return int(AutoKorektaPary.size()); }
    QByteArray OstatniaKorekta;    // the text corrected last, with its blank
    bool CofnietoKorekte = false;  // Backspace (or undo) since that correction
    void Wczytaj_SlownikAutoKorekta();
    void AutoKorekta();                     // on the current document
    void AutoKorekta(TEdytor &dokument);
    void OperacjeNaTekscie(QObject *sender);  // sender: OPCJA1 to OPCJA7
    void UsuwanieDuplikaty(QObject *sender);
    void UsunPusteLinie(QObject *sender);
    void TZ1Click(QObject *sender);           // the sender's Tag: 0 normal, 1 line, 2 column
    void WklejJakoElementy(QObject *sender);  // the sender's Tag: 1 to 7
    QToolBar *PasekNarzedzi_Tekst = nullptr;
    QMenu *GMN62 = nullptr;       // "Przetwórz"
    QAction *Usuduplikaty1 = nullptr;
    QAction *Usupustelinie1 = nullptr;
    QMenu *WklejJako = nullptr;   // "Wklej jako" of PopupEkran
    QMenu *WklejJako2 = nullptr;  // "Wklej jako" of the Edit menu
    QMenu *rybzaznaczenia1 = nullptr;  // "Tryb zaznaczenia"
    QAction *TZ1 = nullptr;
    QAction *TZ2 = nullptr;
    QAction *TZ3 = nullptr;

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
    bool wysylanieTrwa() const { return !NazwaFTP.isEmpty(); }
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
    void zbudujMenuEdycji();
    QMenu *zbudujMenuKonwersji(QWidget *parent, const QString &name, bool contextMenu);
    void zbudujMenuKodowan();
    void zbudujMenuDokumentu();
    void zbudujMenuTypow();
    void zbudujMenuEkranu();
    void zbudujMenuZapisu();
    // Saves through a dialog of the exporters' filter; format "rtf" or "htm".
    void eksportuj(const QString &format);
    void zbudujMenuSzukania();
    QMenu *zbudujMenuZakladek(QWidget *parent, const QString &name);
    bool naStronieProjektu(int polecenie);  // a basic command sent to the design page
    void zbudujMenu();
    void zbudujMenuHistorii();
    void zbudujMenuSzablonow();
    authoring::RozwinietySzablon rozwinSzablon(int numer, int kodowanie, bool *jest);
    void otworzSzablonJakoNowy(const QString &sciezka);  // a ".thtm" from the picker, untitled
    // Loads the file into the current document when TestujPlik leaves it; false when it is gone.
    bool wczytajDoDokumentu(TEdytor &dokument, const QString &path);
    // Markup for a file dropped on a document; false when the remaining files should be skipped.
    bool upuscNaDokument(TEdytor &dokument, const QString &path);
    bool kopiujDoProjektu(const QString &path);  // the binary file offered for the project
    void wstawZnacznik(TEdytor &dokument, const QString &markup);
    void podlaczAutokorekte(TEdytor &dokument);  // the editor's keys that drive autocorrection
    void korektaCofnieta();
    void zbudujUklad();
    void zbudujTray();
    void zbudujSchowki();
    void zbudujAnalizator();
    void zbudujPodglad();
    QString kopiaPodgladu(TEdytor &dokument);  // writes the preview copy; its path
    QString folderPodgladu(const TEdytor &dokument) const;  // where relative addresses start
    void pokazPodglad(TEdytor &dokument);
    void podgladPoWczytaniu(TEdytor &dokument);  // a loaded text: both browsers show it anew
    bool m_przelaczaniePodgladu = false;
    void zbudujPanelNarzedzi();
    void sprawdzZmianyNaDysku();  // the reload question for files changed on disk
    void przeladujZDysku(TEdytor &dokument);
    void zbudujMenuUstawien();
    void zbudujPozycjeUstawien(const QString &jezyk);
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
    shell::TimerController *m_czas = nullptr;
    shell::ListyUzupelnien *m_listyUzupelnien = nullptr;  // owned as a child object
    std::unique_ptr<tools::AnalyserHost> m_hostAnalizy;
    authoring::PodgladyWLinii *m_podglady = nullptr;  // owned as a child object
};

extern TMGlowny *MGlowny;
