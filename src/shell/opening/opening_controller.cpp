/*
 * Brings files from the open dialog, the recent list, drops and menu items into documents, or
 * hands projects, pictures and sounds to the host. OtworzDokument checks a path, shows it if it is
 * already open, else makes a new document and calls Wczytaj_plik, which loads into the current
 * one. The load itself is wczytajDoDokumentu, which WczytajPlik2Click also uses to refill an
 * existing document. Dialogs run the event loop, so a document pointer kept across one is looked
 * up or compared again before use.
 */
#include "shell/opening/opening_controller.h"

#include "platform/editor/synedit.h"
#include "platform/pictures/swf_header.h"
#include "platform/pictures/wbmp.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/file_name_bytes.h"
#include "platform/text/cp1250.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_file.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/opening/dropped_markup.h"
#include "shell/opening/file_kinds.h"
#include "shell/opening/file_reference_item.h"
#include "shell/opening/loaded_text.h"
#include "shell/opening/open_dialog_filter.h"
#include "shell/opening/opening_host.h"
#include "shell/opening/playlist.h"
#include "shell/opening/project_copy.h"
#include "shell/opening/recent_files.h"
#include "shell/opening/recent_files_menu.h"
#include "shell/opening/tab_menu_position.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_record.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <climits>

namespace shell {

namespace {

constexpr int PanelPliku = 7;

bool jestProjektem(const QString &sciezka) { return sciezka.right(4).toLower() == QLatin1String(".prj"); }

// An empty path stays empty, since resolving it would give the current folder instead.
QString bezwzgledna(const QString &sciezka)
{
    if (sciezka.isEmpty() || QFileInfo(sciezka).isAbsolute())
        return sciezka;
    return QDir::current().absoluteFilePath(sciezka);  // taken from the current folder
}

}  // namespace

// The host is owned here, while okno is a reference and has to outlive the controller.
OpeningController::OpeningController(OknoGlowne &okno, std::unique_ptr<OpeningHost> host, QObject *parent)
        : QObject(parent), okno(okno), m_host(std::move(host))
{
}

// Defined here, where opening_host.h is included, because unique_ptr needs the complete type to
// destroy the host.
OpeningController::~OpeningController() = default;

// ---- The loader

void OpeningController::Wczytaj_plik(const QString &path)
{
    platform::OperationCode code(okno.kodOperacji(), KodWczytaj_plik);
    // Made absolute at the start, so the name given to the document does not depend on a later
    // change of the current folder.
    const QString sciezka = bezwzgledna(path);
    TEdytor *dokument = okno.aktualnyDokument();
    // Stands before the document check because a project can be read with no document open.
    if (jestProjektem(sciezka)) {
        m_host->wczytajProjekt(sciezka);
        return;
    }
    if (!dokument)
        return;
    const SprawdzeniePliku plik = sprawdzPlikDokumentu(sciezka);
    // A name that lost its bytes is no new file: saving it would write beside the user's file.
    if (plik.stan == StanPliku::Nowy && !platform::nameLostItsBytes(sciezka)) {
        // The document made for it stays, empty, under the file's name.
        przemianuj(*dokument, sciezka);
        m_host->dokumentyZmienione();
        QApplication::beep();
        platform::dialogs().show(okno.okno(), okno.komunikat(SlotBlad), okno.komunikat(SlotNieIstnieje),
                                 platform::MessageKind::Error);
        return;
    }
    if (plik.stan == StanPliku::Plik) {
        platform::TStatusBar *status = okno.pasekStatusu();
        status->setPanelText(PanelPliku, okno.komunikat(SlotWczytywanie));
        // repaint draws at once; a queued update would wait until the load below has finished.
        status->repaint();
        // For a path from OtworzDokument this has already answered false, and it does so again
        // because the kind depends on the name alone. For another caller, true means the file was
        // taken over and the current document keeps its text.
        if (TestujPlik(sciezka))
            return;
    }
    // A refusal, or a file that could not be read, is reported by the loading itself.
    if (!wczytajDoDokumentu(*dokument, sciezka))
        return;
    okno.dokumenty().UstawStatus();
    m_host->dokumentyZmienione();
}

bool OpeningController::wczytajDoDokumentu(TEdytor &dokument, const QString &sciezka)
{
    Ustawienia &ust = okno.ustawienia();
    Documents &dokumenty = okno.dokumenty();
    QByteArray bajty;
    QString powod;
    // Checked here as well, since WczytajPlik2Click comes in without passing through Wczytaj_plik.
    const SprawdzeniePliku plik = sprawdzPlikDokumentu(sciezka);
    if (plik.stan != StanPliku::Plik || !czytajPlikDokumentu(sciezka, bajty, &powod)) {
        // The reading error comes first, then the reason from the check; a name that lost its
        // bytes replaces both, as it explains the failure better.
        if (powod.isEmpty())
            powod = plik.powod;
        if (platform::nameLostItsBytes(sciezka))
            powod = okno.komunikat(SlotNazwaNieUtf8).arg(sciezka);
        // A document made for this file and never loaded goes again; one being reloaded stays.
        if (dokument.OryginalneKodowanie == TEdytor::NigdyNieWczytany && !dokument.Modyfikowany
            && dokument.Edytor->lineCount() <= 1 && dokument.Edytor->text().isEmpty())
            dokumenty.OpcZamknijExecute();
        // The document may have been closed just above, so dokument must not be used from here on.
        platform::showError(okno.okno(), powod);
        m_host->dokumentyZmienione();
        return false;
    }
    UstawieniaWczytania u;
    u.KonfZawijacW = ust.KonfZawijacW;
    u.KonfPMargSize = ust.KonfPMargSize;
    u.Konf_CzytajKonwertuj = ust.Konf_CzytajKonwertuj;
    u.Konf_Kodowanie = ust.Konf_Kodowanie;
    u.Konf_RozpoznajKod = ust.Konf_RozpoznajKod;
    const QDateTime czas = QFileInfo(sciezka).lastModified();
    // bajty is given away here and must not be read again. The document's present code page goes
    // in because a template is converted to it and a file without detection keeps it.
    WczytanyTekst w = PrzygotujTekst(std::move(bajty), sciezka, dokument.Kodowanie, u);

    // A template stays untitled, captioned with the untitled text alone.
    if (!w.szablon)
        przemianuj(dokument, sciezka);
    else if (QFileInfo(dokument.NazwaPliku).isAbsolute())
        przemianuj(dokument,
                   okno.komunikat(SlotBezNazwy) + QLatin1Char(' ')
                       + QString::number(dokumenty.lista().IloscDokumentow()),
                   okno.komunikat(SlotBezNazwy));
    else
        przemianuj(dokument, dokument.NazwaPliku, okno.komunikat(SlotBezNazwy));
    // The type first: it may switch XHTML mode on, which decides the tag case.
    if (!w.szablon) {
        // The detected type is stored even when the setting keeps the host from switching to it.
        dokument.TypPliku = w.rozpoznanie.TypPliku;
        if (ust.Konf_ZmianaTypuPliku)
            m_host->zmienTypPliku(dokument.TypPliku);
    } else {
        // A template's type was written in its second line, not detected, so the switch does not
        // depend on Konf_ZmianaTypuPliku.
        m_host->zmienTypPliku(w.typSzablonu);
    }
    // The tag case is applied to the bytes, so the editor gets the page once and keeps no
    // undo step for it; the document stays unmodified.
    m_host->wielkoscTagowPoWczytaniu(w.tekst, w.szablon ? w.typSzablonu : w.rozpoznanie.TypPliku);
    // A UTF-8 file's bytes go in as they stand; every other text as Windows-1250 bytes.
    dokument.Edytor->setByteForm(!w.szablon && w.rozpoznanie.UTF8 ? TSynEdit::ByteForm::Utf8
                                                                  : TSynEdit::ByteForm::Windows1250);
    dokument.Edytor->loadText(w.tekst);
    // Lets go of this copy early; a large text would otherwise be held through the analysis and
    // the message below.
    w.tekst = QByteArray();
    dokument.CzasPliku = czas;
    // Follows loadText, so that filling the editor does not leave the document marked as changed.
    oznaczZapisany(dokument);
    // The width is the longest line, but at least 1024, plus 150: a 2000-byte line gives 2150 and
    // a short text 1174.
    dokument.Edytor->setMaxLeftChar(w.MaxLeftChar);
    if (!w.szablon) {
        // A template is left out of the recent files, as the document made from it has no file of
        // its own yet.
        Rejestruj(sciezka);
        dokument.UTF8 = w.rozpoznanie.UTF8;
        dokument.KilkaKodowan = w.rozpoznanie.KilkaKodowan;
        m_host->zmienKodowanie(w.Kodowanie);
        // This replaces the NigdyNieWczytany mark, so a later reload that fails leaves the
        // document open instead of closing it.
        dokument.OryginalneKodowanie = w.OryginalneKodowanie;
    } else {
        dokument.KilkaKodowan = false;
        // No detection ran for a template; PrzygotujTekst has already brought its text into the
        // document's own code page.
        dokument.OryginalneKodowanie = dokument.Kodowanie;
    }
    m_host->pokazKatalog(QFileInfo(sciezka).absolutePath());

    dokumenty.AktualizujElementy();
    dokument.Edytor->setFocus();
    m_host->usunTemp(dokument);
    m_host->dokumentWczytany(dokument);
    m_host->podgladPoWczytaniu(dokument);
    m_host->analizaDokumentu();
    // Last: the message runs the event loop.
    if (w.ostrzezKilka)
        platform::showInfo(okno.okno(), okno.komunikat(SlotKilkaKodowan));
    return true;
}

bool OpeningController::TestujPlik(const QString &path)
{
    platform::OperationCode code(okno.kodOperacji(), KodTestujPlik);
    // True tells the caller to stop, because the file has been dealt with, even if that was just a
    // message or a "No" from the user. False leaves it to be loaded as text.
    switch (RodzajPlikuDoOtwarcia(path)) {
    case RodzajPliku::Tekst:
        return false;
    case RodzajPliku::Binarny:
        // A copy needs a project folder to go to and a current document to take the link; if
        // either is missing the file is reported as unsupported.
        if (m_host->projektOtwarty() && okno.aktualnyDokument()) {
            if (platform::dialogs().ask(okno.okno(), okno.komunikat(SlotUwaga), okno.komunikat(SlotKopiowacDoProjektu),
                                        platform::Buttons::YesNo, platform::MessageKind::Question)
                == platform::Answer::Yes)
                kopiujDoProjektu(path);
        } else {
            platform::showInfo(okno.okno(), okno.komunikat(SlotNieobslugiwany));
        }
        return true;
    case RodzajPliku::Obraz:
        m_host->pokazObraz(path);
        return true;
    case RodzajPliku::Dzwiek: {
        shell::ListaOdtwarzania lista;
        WczytajListeOdtwarzania(path, lista);
        // The new list replaces the old one and the index returns to the first track before
        // playing starts. An empty list plays nothing, yet the file still counts as taken over.
        m_host->muzyka() = lista.Muzyka;
        ListaOdtwarzania = lista.utwory;
        AktualnyUtwor = 0;
        if (!ListaOdtwarzania.isEmpty())
            GrajMP3();
        return true;
    }
    }
    return false;
}

void OpeningController::GrajMP3() { m_host->grajMP3(); }

bool OpeningController::kopiujDoProjektu(const QString &path)
{
    // The document is remembered before any question is asked, to be compared with the current one
    // afterwards. The result is true only when the link was passed on for insertion; a refused
    // overwrite, a failed copy or a changed document gives false.
    TEdytor *dokument = okno.aktualnyDokument();
    const QString katalog = m_host->katalogProjektu();
    if (!dokument || katalog.isEmpty())
        return false;
    const auto zastapic = [this](const QString &kopia) {
        return platform::dialogs().ask(okno.okno(), okno.komunikat(SlotUwaga),
                                       kopia + QLatin1Char(' ') + okno.komunikat(SlotNadpisac),
                                       platform::Buttons::YesNo, platform::MessageKind::Question)
               == platform::Answer::Yes;
    };
    QString kopia;
    // The question goes along as a callback, so the copying code decides whether it has to be
    // asked. It names the target, the project folder plus the file's own name.
    const WynikKopii wynik = KopiujDoProjektu(
        path, katalog, [&] { return zastapic(QDir(katalog).absoluteFilePath(QFileInfo(path).fileName())); }, &kopia);
    if (wynik == WynikKopii::Blad) {
        platform::showError(okno.okno(), okno.komunikat(SlotKopiaDoProjektuNieudana).arg(path, katalog));
        return false;
    }
    // A skipped copy is no error: there is no message and no link.
    if (wynik == WynikKopii::Pominiety)
        return false;
    // The question ran the event loop: the link goes into the document only while it is current.
    if (okno.aktualnyDokument() != dokument)
        return false;
    // The address is made from the copy, so the page refers to the file inside the project, while
    // the visible text is the name of the original.
    const QString odnosnik = QStringLiteral("<a href=\"") + m_host->sciezka(kopia) + QStringLiteral("\">")
                             + QFileInfo(path).fileName() + QStringLiteral("</a>\r\n");
    m_host->wstawTresc(m_host->kodZnacznik(platform::cp1250::encode(odnosnik)));
    return true;
}

Otwarcie OpeningController::OtworzDokument(const QString &path)
{
    ZajeteOkno zajete(okno);
    Documents &dokumenty = okno.dokumenty();
    const SprawdzeniePliku plik = sprawdzPlikDokumentu(path);
    // A refused path ends here, before a picture is shown, a sound played or a document made for
    // it.
    if (plik.stan == StanPliku::Odmowa) {
        platform::showError(okno.okno(), plik.powod);
        return Otwarcie::Odmowa;
    }
    if (TestujPlik(path))
        return Otwarcie::Przejety;
    // A project file is read as the project: no document is made for it.
    if (jestProjektem(path)) {
        Wczytaj_plik(path);
        return Otwarcie::Przejety;
    }
    // A file already open is shown, not opened a second time (two editors would overwrite
    // each other's saves).
    if (const int indeks = dokumenty.lista().znajdz(path); indeks >= 0) {
        dokumenty.AktywneOkno(indeks);
        return Otwarcie::Otwarty;
    }
    // OpcNowyExecute takes no path; the mode and the name are left in the list for it, so both
    // have to be set before the call.
    dokumenty.lista().TrybNowego = TrybNowyZPytaniem;
    dokumenty.lista().NazwaNowego = path;
    // A refused new document (the list is full) must not load over the current one.
    if (!dokumenty.OpcNowyExecute(false))
        return Otwarcie::Odmowa;
    TEdytor *dokument = okno.aktualnyDokument();
    Wczytaj_plik(path);
    // A failed load may have closed the new document. The pointer is just looked up in the list,
    // not followed, and a negative index means the document is gone.
    return dokumenty.lista().indeks(dokument) >= 0 ? Otwarcie::Otwarty : Otwarcie::Odmowa;
}

// ---- Commands

void OpeningController::OpcOtworzExecute()
{
    platform::OperationCode code(okno.kodOperacji(), KodOpcOtworzExecute);
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.multiple = true;
    request.filter = filtrQt(FiltrOtwierania());
    request.folder = m_host->folderDialogow();
    for (const QString &file : platform::dialogs().openFiles(okno.okno(), request)) {
        // A project is handled here because OtworzDokument would answer Przejety for it, and the
        // rest of the chosen files would be dropped.
        if (jestProjektem(file)) {
            Wczytaj_plik(file);
            continue;
        }
        // A refusal does not stop the loop, so one file that cannot be opened does not hold back
        // those after it.
        if (OtworzDokument(file) == Otwarcie::Przejety)
            return;  // the first file taken over ends the command
    }
    okno.dokumenty().AktualizujElementy();
}

void OpeningController::WczytajPlik2Click()
{
    // The chosen file replaces the text of this document in its own tab. Its index is looked up
    // anew after the dialogs, since the document may be closed while one is open.
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument)
        return;
    Documents &dokumenty = okno.dokumenty();
    platform::OperationCode code(okno.kodOperacji(), KodWczytajPlik2Click);
    if (dokument->Modyfikowany) {
        const platform::Answer a = platform::dialogs().ask(okno.okno(), okno.komunikat(SlotUwaga),
                                                           okno.komunikat(SlotZmiany), platform::Buttons::YesNoCancel,
                                                           platform::MessageKind::Warning);
        if (a == platform::Answer::Cancel || dokumenty.lista().indeks(dokument) < 0)
            return;
        // A save that fails ends the command, as loading would throw the changes away. "No" goes
        // on without saving.
        if (a == platform::Answer::Yes && !m_host->zapiszPlik(*dokument, dokument->NazwaPliku))
            return;
    }
    m_host->usunTemp(*dokument);
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = filtrQt(FiltrOtwierania());
    const QStringList files = platform::dialogs().openFiles(okno.okno(), request);
    const int indeks = dokumenty.lista().indeks(dokument);
    if (!files.isEmpty() && indeks >= 0) {
        // Another tab may have come to the front during the dialog, and the steps below work on
        // the current document.
        dokumenty.AktywneOkno(indeks);
        const QString plik = bezwzgledna(files.first());
        const int otwarty = dokumenty.lista().znajdz(plik);
        // Choosing the document's own file gives otwarty equal to indeks, which goes on to a
        // reload from disk.
        if (otwarty >= 0 && otwarty != indeks) {
            // Open in another tab: shown there, not loaded into a second editor.
            dokumenty.AktywneOkno(otwarty);
        } else if (!TestujPlik(plik)) {
            dokumenty.lista().TrybNowego = TrybPrzeladuj;
            dokumenty.lista().NazwaNowego = plik;
            // The load needs both a yes from OpcNowyExecute and the same document still in front;
            // otherwise its text is left alone.
            if (dokumenty.OpcNowyExecute(false) && okno.aktualnyDokument() == dokument)
                wczytajDoDokumentu(*dokument, plik);
            dokumenty.UstawStatus();
            m_host->dokumentyZmienione();
        }
    }
    dokumenty.AktualizujElementy();
}

// ---- Recent files

void OpeningController::zbudujMenuHistorii(QMenu *plik, QAction *przed, QToolBar *pasek, QAction *otworz, QMenu *ekran,
                                           QTabWidget *zakladki)
{
    // Kept for PageMouseUp, which opens this menu at a tab and opens nothing when it is null.
    m_ekran = ekran;
    QWidget *wlasciciel = okno.okno();
    const MenuHistorii m = ZbudujMenuHistorii(wlasciciel, plik, przed, pasek, otworz);
    HISA = m.HISA;
    HIS = m.HIS;
    PopupOtworz = m.PopupOtworz;
    // The action passes itself along because OpcHistoriaExecute reads the path from its text.
    for (QAction *a : HISA)
        connect(a, &QAction::triggered, this, [this, a] { OpcHistoriaExecute(a); });
    connect(m.ostatnie, &QMenu::aboutToShow, this, &OpeningController::HistoriaUpdate);
    connect(PopupOtworz, &QMenu::aboutToShow, this, &OpeningController::HistoriaUpdate);
    // Filled once now as well, so the entries are right before either menu has been opened.
    HistoriaUpdate();

    if (ekran) {
        WczytajPlik2 = nazwanaAkcja(ekran, QStringLiteral("WczytajPlik2"), QStringLiteral("Wczytaj plik"));
        WczytajPlik2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        // Limits the shortcut to the widgets holding the action and their children, so other
        // windows do not set it off.
        WczytajPlik2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(WczytajPlik2, &QAction::triggered, this, &OpeningController::WczytajPlik2Click);
        MNWSK1 = nazwany(ekran->addSeparator(), "MNWSK1");
        MNWSK = nazwanaAkcja(ekran, QStringLiteral("MNWSK"), QString());
        MNWSK->setVisible(false);
        MNWSK1->setVisible(false);
        connect(MNWSK, &QAction::triggered, this, [this] { MNWSKClick(MNWSK); });
        ekran->addActions({MNWSK, WczytajPlik2});
        wlasciciel->addAction(WczytajPlik2);  // the menu's Ctrl+O works while it is closed too
    }
    if (zakladki) {
        // Without this policy the tab bar does not send customContextMenuRequested.
        zakladki->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(zakladki->tabBar(), &QWidget::customContextMenuRequested, this,
                [this](const QPoint &pos) { PageMouseUp(Qt::RightButton, pos); });
    }
    wlasciciel->setAcceptDrops(true);
}

void OpeningController::Rejestruj(const QString &path)
{
    platform::OperationCode code(okno.kodOperacji(), KodRejestruj);
    // A reference into the settings: the assignment changes them in place, so the menu shows the
    // new entry even when the registry write fails.
    QStringList &historia = okno.ustawienia().Historia;
    historia = RejestrujWHistorii(historia, path);
    try {
        platform::Registry registry(m_host->kluczGlowny());
        ZapiszHistorie(registry, historia);
    } catch (const std::exception &) {
        // The list stays in memory; the next write tries again.
    }
    HistoriaUpdate();
    if (okno.ustawienia().Konf_ZapamietajWDok)
        DodajDoOstatnichDokumentow(path);
}

void OpeningController::HistoriaUpdate()
{
    UstawHistorie({HISA, nullptr, HIS, PopupOtworz}, okno.ustawienia().Historia);
}

void OpeningController::OpcHistoriaExecute(QObject *sender)
{
    auto *akcja = qobject_cast<QAction *>(sender);
    if (!akcja || akcja->text().isEmpty())
        return;
    platform::OperationCode code(okno.kodOperacji(), KodOpcHistoriaExecute);
    // Copied before anything is opened, because a load calls Rejestruj, which refills these menu
    // entries.
    const QString wpis = akcja->text();
    if (TestujPlik(wpis))
        return;
    if (!QFileInfo::exists(wpis)) {
        // Reported once: no empty document is made for a file that is gone.
        QApplication::beep();
        platform::dialogs().show(okno.okno(), okno.komunikat(SlotBlad), okno.komunikat(SlotNieIstnieje),
                                 platform::MessageKind::Error);
        return;
    }
    if (jestProjektem(wpis))
        Wczytaj_plik(wpis);
    else
        OtworzDokument(wpis);
}

// ---- Dropped files

void OpeningController::WMDropFiles(const QStringList &files)
{
    platform::OperationCode code(okno.kodOperacji(), KodWMDropFiles);
    QWidget *w = okno.okno();
    for (const QString &file : files) {
        // Folders and names without a file behind them are passed over, and the drop goes on.
        if (!QFileInfo(file).isFile())
            continue;
        // Asked again for each file, since the one before may have opened a document or brought
        // another to the front.
        TEdytor *dokument = okno.aktualnyDokument();
        if (okno.ustawienia().Konf_PrzeciagnijWklej && dokument) {
            // False comes back only when the user does not agree to a copy into the project, and
            // that ends the whole drop.
            if (!upuscNaDokument(*dokument, file))
                break;
        } else if (OtworzDokument(file) == Otwarcie::Otwarty) {
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
        }
        m_host->maksymalizuj();
    }
}

bool OpeningController::upuscNaDokument(TEdytor &dokument, const QString &path)
{
    const RodzajUpuszczonego rodzaj = RodzajUpuszczonegoPliku(path);
    switch (rodzaj) {
    case RodzajUpuszczonego::Obraz:
    case RodzajUpuszczonego::Wbmp: {
        const QImage obraz = rodzaj == RodzajUpuszczonego::Wbmp ? platform::LoadWBMPFile(path) : QImage(path);
        // A picture that cannot be read gives a null image and no markup, but the next files are
        // still taken.
        if (!obraz.isNull())
            wstawZnacznik(dokument,
                          ZnacznikObrazu(m_host->sciezka(path), obraz.width(), obraz.height(), m_host->sufiksXHTML()));
        return true;
    }
    case RodzajUpuszczonego::Flash: {
        const platform::NaglowekSwf naglowek = platform::ReadSwfHeader(path);
        OpisFilmu film;
        // A movie and a sound are named by the path as dropped, whereas a picture's path goes
        // through the host first. Quality, play and loop keep their defaults: "high", true and
        // true.
        film.adres = path;
        film.szerokosc = QString::number(naglowek.SwfWidth);
        film.wysokosc = QString::number(naglowek.SwfHeight);
        film.tlo = naglowek.SwfBackground;
        wstawZnacznik(dokument, ZnacznikFilmu(film, m_host->sufiksXHTML()));
        return true;
    }
    case RodzajUpuszczonego::Dzwiek:
        wstawZnacznik(dokument, ZnacznikDzwieku(path, m_host->sufiksXHTML()));
        return true;
    case RodzajUpuszczonego::Binarny:
        if (!m_host->projektOtwarty()) {
            platform::showInfo(okno.okno(), okno.komunikat(SlotNieobslugiwany));
            return true;
        }
        if (platform::dialogs().ask(okno.okno(), okno.komunikat(SlotUwaga), okno.komunikat(SlotKopiowacDoProjektu),
                                    platform::Buttons::YesNo, platform::MessageKind::Question)
            != platform::Answer::Yes)
            return false;
        // The answer is not needed: a failed copy has been reported inside, and the drop goes on
        // either way.
        kopiujDoProjektu(path);
        return true;
    case RodzajUpuszczonego::Dokument:
        if (OtworzDokument(path) == Otwarcie::Otwarty) {
            QWidget *w = okno.okno();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
        }
        return true;
    }
    return true;
}

void OpeningController::wstawZnacznik(TEdytor &dokument, const QString &markup)
{
    // The drop's document must still be the current one: the insertion core works on that.
    if (okno.aktualnyDokument() != &dokument)
        return;
    m_host->wstawTresc(m_host->kodZnacznik(platform::cp1250::encode(markup)));
}

// ---- Tabs and the file-reference item

void OpeningController::PageMouseUp(Qt::MouseButton button, const QPoint &pos)
{
    platform::OperationCode code(okno.kodOperacji(), KodPageMouseUp);
    // The item for a reference at the caret has no meaning for a click on a tab, so it is hidden
    // along with the host's two actions. The pointers can be null, as MNWSK and MNWSK1 are when no
    // menu was given.
    for (QAction *a : {m_host->znajdzPom1(), m_host->znajdzPom2(), MNWSK, MNWSK1})
        if (a)
            a->setVisible(false);
    if (QAction *sep = m_host->sep())
        sep->setVisible(true);
    if (button != Qt::RightButton || !m_ekran)
        return;
    auto *w = qobject_cast<QMainWindow *>(okno.okno());
    OknoDlaMenuZakladek o;
    // pos is relative to the tab bar while popup needs a screen position, so the window's corner
    // and the sizes of what lies beside and above the tabs are collected for the calculation.
    o.lewyGorny = okno.okno()->frameGeometry().topLeft();
    QWidget *prawyPasek = m_host->prawyPasek();
    QSplitter *suwak = m_host->suwak();
    // The panel takes room left of the tabs just when it is the splitter's first widget; in
    // another place its index is not 0 and its width does not count.
    if (prawyPasek && prawyPasek->isVisible() && suwak && suwak->indexOf(prawyPasek) == 0)
        o.panelPoLewej = prawyPasek->width();
    // The top toolbar area: from the highest to the lowest edge of its shown toolbars.
    int gora = INT_MAX, dol = INT_MIN;
    if (w)
        for (QToolBar *pasek : w->findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
            if (pasek->isVisible() && !pasek->isFloating() && w->toolBarArea(pasek) == Qt::TopToolBarArea) {
                gora = std::min(gora, pasek->geometry().top());
                // bottom() is the last row inside the bar, so 1 is added: two bars 30 high at 0
                // and 30 give 60 - 0 = 60.
                dol = std::max(dol, pasek->geometry().bottom() + 1);
            }
    if (dol > gora)
        o.gornyPasek = dol - gora;
    m_ekran->popup(PozycjaMenuZakladek(pos, o));
}

void OpeningController::MNWSKClick(QObject *sender)
{
    auto *akcja = qobject_cast<QAction *>(sender);
    TEdytor *dokument = okno.aktualnyDokument();
    if (!akcja || !dokument)
        return;
    platform::OperationCode code(okno.kodOperacji(), KodMNWSKClick);
    const OdnosnikPozycji o = OdnosnikZPodpisu(akcja->text());
    // An empty reference would resolve to the folder itself, so it is dropped here.
    if (o.odnosnik.isEmpty())
        return;
    // An untitled document has no absolute name and thus no folder, so its references are looked
    // for in the current one.
    const QFileInfo nazwa(dokument->NazwaPliku);
    const QString katalog = nazwa.isAbsolute() ? nazwa.absolutePath() : QDir::currentPath();
    const QString plik = PlikOdnosnika(o.odnosnik, katalog);
    // A file that has come into being since the caption was set counts as made, so it is simply
    // opened below.
    if (o.utworz && !UtworzPustyPlik(plik)) {
        platform::showError(okno.okno(), okno.komunikat(SlotBladTworzenia));
        return;
    }
    okno.dokumenty().PrzejdzDoDokumentu(plik, false);
}

}  // namespace shell
