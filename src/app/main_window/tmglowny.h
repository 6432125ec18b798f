// The main window: it lays out the window, runs start-up and shutdown, hosts the tray icon and
// logs every failure that no handler caught. Each concern's state lives in its controller; the named
// methods below forward to them. One instance, MGlowny.
#pragma once

#include "app/main_window/main_window_forward.h"
#include "app/main_window/window_values.h"
#include "app/main_window/window_widgets.h"
#include "shell/main_window/main_window_core.h"
#include "shell/opening/opening_result.h"
#include "shell/saving/all_lines.h"

#include <QMainWindow>
#include <functional>
#include <memory>

// Joins a Qt window with the shell::OknoGlowne interface, so code holding only that interface can
// reach the documents, settings and status bar without knowing this class. Most methods are named
// entry points that other code calls straight on the window, and the controller accessors lead to
// the objects behind them. QMainWindow has to stay the first base, because Qt's meta-object
// compiler expects the QObject branch to come first. The parts owned through m_k are released
// before the bases, so they go while the base-class fields and the window's child widgets still
// exist.
class TMGlowny : public QMainWindow, public shell::OknoGlowne, public ElementyOkna, public WartosciOkna {
    Q_OBJECT
public:
    // arguments: the command line without the program name. Runs FormCreate.
    explicit TMGlowny(const QStringList &arguments, QWidget *parent = nullptr);
    // Destroying m_k needs the complete CzesciOkna type. With the body kept out of the class, code
    // that includes this header can do with a mere declaration of it.
    ~TMGlowny() override;

    authoring::THTMLParser &parserHTML();
    int IloscDokumentow() const;
    int AktualnyIndeks() const;
    // The result is a pointer, while handlers such as SynEditChange and SynEditKeyPress take a
    // TEdytor reference. Check it for null before dereferencing it to call them.
    TEdytor *AktualnyDokument() const;
    TEdytor *Dokumenty(int index) const;
    int LicznikDokumentow() const;
    // Returns a reference, so an assignment through it changes the stored value itself. Copy it
    // into a plain int when only the present value is wanted. NazwaNowego works the same way.
    int &TrybNowego();
    QString &NazwaNowego();
    // Const here covers the window, not the controller: the reference is mutable, so even a const
    // TMGlowny gives access that can change state. The other controller accessors follow this
    // pattern.
    authoring::TagDatabaseController &bazaZnacznikow() const;
    void WczytajTAGI();
    void ZaladujHintPomoc(int typPliku);
    void TreeDblClick(QObject *sender = nullptr);
    void PopupTAGPopup(QObject *sender = nullptr);
    void PomocTAGClick(QObject *sender = nullptr);
    authoring::InspectorController &inspektor() const;
    authoring::HintListController &listaPodpowiedzi() const;
    void AnalizaTAG();
    void InfoTAG(const QByteArray &tag, const QByteArray &attribute);
    void WypelnijInspektor();
    void ZmianyInsepktorTAG(QObject *sender);
    void InspektorTAGKliknieto(QObject *sender);
    void InspektorTAGKlik(QObject *sender);
    void InspektorOnEnter();
    void InspektorOnExit();
    void WprowadzPoleHint();
    // The key arrives by reference, so a change made by the handler is seen by the caller after it
    // returns. Pass a variable, since a literal won't bind. The same holds for the other handlers
    // that take a key.
    void PoleHintKeyPress(QObject *sender, char &key);
    void PoleHintDblClick();
    void UkryjPoleHint();
    void UmiescPoleHint();
    void KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);
    authoring::EditorKeysController &klawisze() const;
    void SynEditKeyDown(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);
    void SynEditKeyUp(TEdytor &dokument, int &key, Qt::KeyboardModifiers shift);
    void SynEditMouseDown(TEdytor &dokument, Qt::MouseButton button);
    void SynEditMouseUp(TEdytor &dokument, Qt::MouseButton button);
    void ZnajdzPom1Click(QObject *sender);
    void ZamienPopup(TEdytor &dokument, QAction *pozycja);
    // Hands out the list itself, even from a const window. Adding or removing entries through the
    // reference changes what later callers see, so take a copy before iterating if the loop may
    // alter it.
    QList<QAction *> &PozycjeSugestii() const;
    authoring::HintsController &podpowiedzi() const;
    void KrokPodpowiedzi(TSynEdit *edytor);
    void AutoPodpowiedzi(const QByteArray &word, bool bracket);
    void UkryjPodpowiedzi();
    void PokazPodpowiedz(TSynEdit *pane, const QByteArray &text);
    void ListaNaZadanie();
    authoring::InsertionController &wstawianie() const;
    authoring::WindowCommandsController &polecenia() const;
    QByteArray KodZnacznik(const QByteArray &text);
    void WstawTresc(const QByteArray &text);
    // Three ints stand side by side in the order column, back, line. The compiler accepts them
    // swapped, so check the order at every call.
    void WstawPolecenie(const QByteArray &open, const QByteArray &close, int column, int back, int line);
    void WstawHead(const QByteArray &text);
    // The quotes flag sits between the two letter-case flags. For example, (true, false, true)
    // asks for upperTags and upperParams with quotes off.
    void WielkoscTAGOW(bool upperTags, bool quotes, bool upperParams);
    void UstawDown(int tag, bool value);
    void UstawEnabled(int tag, bool value);
    void SprawdzKolor(bool modalny);
    QString PobierzKolor(int kolor);
    void WstawElement(QObject *sender);
    bool PolecenieOkna(int tag, bool zNadawca = true);
    void GMN14Click();
    void Tree3DblClick(QTreeWidgetItem *item = nullptr);
    void HEX1Click(QObject *sender);
    void Tree3Enter();
    void Tree3Exit();
    shell::CodePagesController &kodowania() const;
    int RozpoznajKodowanie(const QByteArray &text, bool mixed = false);
    int RozpoznajKodowanieDokumentu(bool mixed = false);
    // The source code page comes before the target. Both are plain ints, so a swapped call
    // compiles and asks for the opposite conversion. The text is taken by const reference and the
    // converted bytes come back as a new array.
    QByteArray Konwertuj(int source, int target, const QByteArray &text);
    // Works on one byte at a time, as NaMale and MaleLit do. A letter stored in several bytes
    // can't pass through whole: in UTF-8 the Polish a with ogonek is the two bytes C4 85.
    char NaWielkie(char ch);
    char NaMale(char ch);
    bool MaleLit(char ch);
    void KonwertujWyraz(QObject *sender);
    void Zmien_Kodowanie(int kodowanie);
    void ZmianaKodowania(QObject *sender);
    shell::codepages::KodySlowa KodZnak(const QByteArray &word) const;
    tools::SlownikPisowni &slownik() const;  // the spelling word table
    shell::FileTypesController &typyPlikow() const;
    shell::highlighting::ZestawKolorow &koloryKolorowania();
    shell::UstawieniaTypowPlikow ustawieniaTypow() const;
    bool Rozpoznaj_format();
    void Zmien_TypPliku(int typ);
    void ZamianaTypuPliku(QObject *sender);
    void ZastosujTypyDokumentow();
    tools::AnalyserController &analizator() const;
    void AnalizaDokumentu();
    void AnalizaONClick();
    void AnalizaBlokadaClick();
    void Tree2DblClick();
    tools::PreviewController &podglad() const;
    void WebOpcje(QObject *sender);
    void GMN88Click();
    void GMN99Click();
    void AdresKeyPress();
    // The document is const here, so saving through this call can't change it by that reference,
    // unlike Zapisz_plik, which takes a mutable one. The text to write is passed separately and
    // need not be fetched from the document.
    bool Zapisz(const QString &plik, const QByteArray &tekst, const TEdytor &dokument);
    void PodgladPrzegladarka(QObject *sender);
    void OdswiezPodgladDynamiczny();
    void Interpretuj();
    bool ZabijProc();
    tools::SidePanelController &panelBoczny() const;
    void Timer1Timer(QObject *sender);
    void ANL1Click(QObject *sender);
    void SuwakMoved();
    void G01Click();
    void G01x2Click(QObject *sender);
    void ListaPlikowDblClick();
    shell::TimerController &czas() const;
    tools::VersionCheckController &wersje() const;
    void AutomatTimer();
    void IsConnectTrue();
    void IsConnectFalse();
    tools::HelpController &pomoc() const;
    void PokazMenu(QObject *sender);
    void StronaVornika1Click(QObject *sender);
    void Oprogramie1Click();
    void Pokaoknoztipsami1Click();
    tools::MusicController &odtwarzaczMuzyki() const;
    void MediaPlayerNotify(bool koniec);
    void MediaPlayerPostClick(int przycisk);
    void Image1DblClick(const QString &sciezka);
    // ---- Start-up and shutdown
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void Napraw();
    // Saves the settings when the key holds none of them, so no start runs on unwritten values.
    void ZapiszNiezapisane();
    void LogException(const QString &message);
    void AppMessage(int message, const QString &text);
    bool WMQueryEndSession();
    void KoniecSesjiBezPytan();
    // Writes "openfiles.dat" when the documents open differ from what it holds.
    void UtrzymajSesje();
    void ZakonczNaSygnal();
    void RozneCzasTimer();
    void GMN57Click();
    void FormResize();
    shell::SettingsController &konfiguracja() const;
    void Domyslne_Ustawienia();
    void Wczytaj_Ustawienia();
    bool Zapisz_Ustawienia();
    void Zatwierdz_Zmiany();
    void Uaktywnij1Click();
    void GMN97Click();
    shell::ProfilesController &profile() const;
    void ImportujUstawienia(QObject *sender);
    void ExportujUstawienia(QObject *sender);
    shell::SettingsDialogController &oknoUstawien() const;
    void Ustawienia1Click(QObject *sender);
    // ---- Menu and tray commands
    void Koniec1Click();
    void Koniec3Click();
    void Maksymalizuj2Click();
    void MinimalizujdoTraya1Click();
    void Uruchomkopie1Click();
    void MorlikClick();
    tools::ProgramsController &programy() const;
    void UruchomProgram(QObject *sender);
    void MN_APACHEClick();
    void MN_MYSQLClick();
    void MN_MYSQLKClick();
    void AktualizujMySQL();
    bool TrayDostepny() const;
    bool WTrayu() const;
    bool Zakonczony() const;  // the window is gone for good
    // ---- Documents
    bool TestujPlik(const QString &path);
    using Otwarcie = shell::Otwarcie;
    // Reports how the opening went through shell::Otwarcie, whereas Wczytaj_plik returns nothing.
    // Callers that act on the outcome need this one.
    Otwarcie OtworzDokument(const QString &path);
    void OpcNowyExecute(QObject *sender = nullptr);
    void Wczytaj_plik(const QString &path);
    bool Zapisz_plik(const QString &path);
    // Names the document explicitly. The overload above takes just a path, so code working through
    // several documents should use this form.
    bool Zapisz_plik(TEdytor &dokument, const QString &path);
    shell::SavingController &zapisywanie() const;
    // The default for lastLine must be visible at this declaration, which is why all_lines.h is
    // included rather than left to the source file. To set dropSlash a caller must also spell out
    // lastLine.
    bool ZapiszTemp(TEdytor *dokument, int lastLine = shell::WszystkieLinie, bool dropSlash = false);
    void UsunTemp(TEdytor *dokument);
    void OpcZapiszExecute();
    void GMN68Click();
    void GMN69Click();
    void EksportRTFClick();
    void DokumentHTML1Click();
    void WyslijMaila(QObject *sender);
    shell::OpeningController &otwieranie() const;
    void OpcOtworzExecute();
    void WczytajPlik2Click();
    void Rejestruj(const QString &path);
    void HistoriaUpdate();
    void OpcHistoriaExecute(QObject *sender);
    void WMDropFiles(const QStringList &files);
    void PageMouseUp(Qt::MouseButton button, const QPoint &pos);
    void MNWSKClick(QObject *sender);
    void GrajMP3();
    authoring::TemplatesController &szablony() const;
    void ProstySzablon(QObject *sender);
    void DokumentPERL2Click(QObject *sender);
    void Zszablonu();
    void ZapiszJakoSzablon();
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
    tools::ProjectsController &projekty() const;
    void GenerujHTML();
    TSynEdit *AktualnyEdytor() const;
    authoring::TypingController &pisanie() const;
    void SynEditKeyPress(TEdytor &dokument, char &key);
    void SynEditChange(TEdytor &dokument);
    void ZerujDynamiczneUstawienia();
    authoring::LineAnalysisController &analizaLinii() const;
    void AnalizaLinii(TEdytor &dokument, char &key);
    void SynEditStatusChange(TEdytor &dokument, bool caretMoved = true);
    void SynEdit1PaintTransient(TEdytor &dokument, QPainter &painter, int typ);
    // The flag and both colours are passed by reference, so the answer travels back through them
    // and there is no return value. The caller must give each a value beforehand, since a line
    // left alone keeps what was passed in.
    void SynEdit1SpecialLineColors(TEdytor &dokument, int linia, bool &special, QColor &pismo, QColor &tlo);
    shell::EditController &edycja() const;
    void OpcCofnijExecute();
    void OpcPowtorzExecute();
    void OpcWytnijExecute();
    void OpcKopiujExecute();
    void OpcWklejExecute();
    void OpcUsunExecute();
    void GMN55Click();
    shell::SearchController &szukanie() const;
    void OpcZnajdzExecute();
    void OpcZastapExecute();
    void GMN64Click();
    void GMN100Click();
    void GMN66Click();
    void ShowSearchReplaceDialog(bool zamiana);
    void DoSearchReplaceText(bool zamiana, bool wstecz);
    // The decision comes back through action, the last argument, as the method returns nothing.
    // The found and replacement texts are const and can't be altered by reference here.
    void SynEditorReplaceText(TSynEdit &edytor, const QByteArray &found, const QByteArray &replacement, int line,
                              int column, int &action);
    void UstawZakladke(QObject *sender);
    void SkoczDoZakladki(QObject *sender);
    void UsunZakladke(QObject *sender);
    // ---- Services for dialogs
    void UstawFocus();
    QString Sciezka(const QString &path);
    // Edits text in place and returns nothing, so copy it first if the original is still needed.
    // Don't pass the same object as text and as find or replacement, because the const reference
    // would then change during the work.
    void Zastap(QByteArray &text, const QByteArray &find, bool ignoreCase, const QByteArray &replacement);
    // Static, so it can be called without a window, even before MGlowny is set.
    static QString NazwaZaUkosnikiem(const QString &path);
    shell::LanguageController &jezyk() const;
    QString Komunikat(int slot) const;
    void DomyslneKomunikaty();
    QString KonwertujTlumaczenie(const QString &text);
    void ZaladujJezyk(QWidget *okno);
    void ZastosujJezyk(const QString &path, QWidget *okno);
    void ZmienJezyk(QObject *sender);
    void UstawTipsy();
    // Returns the list by value. It is a snapshot that doesn't follow documents opened or closed
    // afterwards.
    QStringList OtwarteDokumenty() const;
    void zajecie(int zmiana) override;
    bool zajete() const;
    void otworzOczekujace();
    shell::ClipboardSlotsController &schowki() const;
    // The slot is a mutable reference and receives the result, while XZapisz takes its text as
    // const and reports through a bool. Loading gives the caller no such result to test.
    void XWczytaj(QByteArray &slot, const QString &plik);
    bool XZapisz(const QByteArray &text, const QString &plik);
    void StanSchowkow();
    void PodgladSchowkow();
    shell::ToolbarsController &paski() const;
    shell::PrintingController &drukowanie() const;
    void OpcDrukujExecute();
    void OpcPodgladWydrukuExecute();
    void USTDrukarkiClick();
    void Ustawieniastrony1Click();
    void StatusPaskow();
    bool PaskiNarzedzi_Ustawienia(const QString &tryb, const QString &plik);
    shell::RekordPaska WriteToolbarState(QToolBar *pasek, const shell::Pasmo &pasmo) const;
    void ReadToolbarState(QToolBar *pasek, const shell::Umieszczenie &umieszczenie);
    void WidocznoscPaskow(QObject *sender);
    void PaskiNarzedzi_Docking(QToolBar *pasek, QWidget *cel);
    shell::AutocorrectController &autokorekta() const;
    shell::TextBlocksController &blokiTekstu() const;
    int IloscKorekt() const;
    void Wczytaj_SlownikAutoKorekta();
    void AutoKorekta();
    // Takes the document to work on, so it need not be the current one. The overload without
    // arguments leaves the caller no way to choose.
    void AutoKorekta(TEdytor &dokument);
    void OperacjeNaTekscie(QObject *sender);
    void UsuwanieDuplikaty(QObject *sender);
    void UsunPusteLinie(QObject *sender);
    void TZ1Click(QObject *sender);
    void WklejJakoElementy(QObject *sender);
    // ---- The window as its concerns see it
    shell::Ustawienia &ustawienia() override;
    shell::Documents &dokumenty() override;
    // Forwards the pointer unchanged, null included, so the interface and the window's own name
    // always agree. The two names differ only in the case of the first letter, which C++ treats as
    // distinct.
    TEdytor *aktualnyDokument() const override { return AktualnyDokument(); }
    // Gives the window itself as a plain widget, for instance as a dialog's parent. The caller
    // gains no ownership and must not delete it.
    QWidget *okno() override { return this; }
    // KodOperacji isn't declared in this class but inherited. Returning it by reference lets users
    // of the interface both read and set the same value the window uses.
    int &kodOperacji() override { return KodOperacji; }
    QString komunikat(int slot) const override { return Komunikat(slot); }
    platform::TStatusBar *pasekStatusu() override { return Status; }
    void ustawFocus() override;
    QString nazwaKodowania(int kodowanie) const;
    bool zapiszDokument(TEdytor &dokument);
    bool wysylanieTrwa() const;
    void blokadaAnalizy(bool blokada);
    void rozmiarDokumentu(const QString &rozmiar);

signals:
    void programEnds();  // the window closed for good
    // Carries no arguments, so a receiver can't tell which of the four events took place and must
    // query the documents again.
    void dokumentyZmienione();  // a document was opened, loaded, saved or closed
    // Passes a raw pointer without ownership. Receivers need a direct connection: a queued one
    // would run later, when the analysis may already be done or the document closed.
    void dokumentWczytany(TEdytor *dokument);  // a file was loaded, before its analysis

protected:
    // Qt closes the window if the event is accepted and keeps it open if it is ignored, so a
    // refusal to close has to be expressed through the event.
    void closeEvent(QCloseEvent *event) override;
    // Qt sends this each time the window is shown, including when it is restored after being
    // minimised. Work meant to happen once needs its own guard.
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Qt delivers a drop only after the drag was accepted. If this handler doesn't accept the
    // event, dropEvent isn't called.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
// Turns each entry of the .def list into a private method declaration and ignores the plik
// argument. An entry VORNIK_BUDOWA(Menu, x) would become void zbudujMenu(); so a new entry
// declares its builder here by itself, but the method still needs a body. The macro is undefined
// afterwards so that the list can be included again with another meaning.
#define VORNIK_BUDOWA(nazwa, plik) void zbuduj##nazwa();
#include "app/main_window/window_builders.def"
#undef VORNIK_BUDOWA
    // Being nested, it may use the window's private members, which an outside class could not.
    class HostDokumentow;  // the documents controller's view of the window
    void zapiszStanOkna();  // the close-time values
    void zakoncz();  // the window is gone for good
    // Sole owner of the window's parts. A const method can't replace the pointer but can still
    // change what it points to, which is what allows const accessors to return mutable references.
    std::unique_ptr<CzesciOkna> m_k;
};

// A declaration only; one source file must define the pointer. If it is assigned from the result
// of new, it isn't set yet while the constructor runs FormCreate, so code reached from there can't
// rely on it.
extern TMGlowny *MGlowny;
