// The main window's opening commands: the loader, the filter of files that are not text, the
// Open and "Wczytaj plik" commands, the recent files, dropped files, the tabs' context menu,
// "Zapisz jako szablon" and the context menu's "Otwórz:" / "Utwórz:" item.
#include "app/main_window/tmglowny.h"

#include "platform/editor/dropped_files.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_caption.h"
#include "shell/documents/document_file.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/opening/dropped_markup.h"
#include "shell/opening/file_kinds.h"
#include "shell/opening/file_reference_item.h"
#include "shell/opening/loaded_text.h"
#include "shell/opening/open_dialog_filter.h"
#include "shell/services/dialog_filter.h"
#include "shell/opening/page_template_file.h"
#include "shell/opening/playlist.h"
#include "shell/opening/project_copy.h"
#include "shell/opening/recent_files.h"
#include "shell/opening/recent_files_menu.h"
#include "shell/opening/tab_menu_position.h"
#include "shell/saving/document_file_write.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

#include <climits>

namespace {

constexpr int KodWczytaj = 10046;
constexpr int KodTestuj = 10045;
constexpr int KodOtworz = 10031;
constexpr int KodWczytajPlik2 = 10032;
constexpr int KodRejestruj = 10047;
constexpr int KodHistoria = 10026;
constexpr int KodUpuszczone = 10005;
constexpr int KodZakladki = 10137;
constexpr int KodSzablon = 10138;
constexpr int KodOdnosnik = 10139;

constexpr int SlotBezNazwy = 0;
constexpr int SlotZmiany = 1;
constexpr int SlotNieIstnieje = 2;
constexpr int SlotBladZapisu = 3;
constexpr int SlotUwaga = 5;
constexpr int SlotBlad = 6;
constexpr int SlotWczytywanie = 34;
constexpr int SlotOpis = 51;
constexpr int SlotOpisPole = 52;
constexpr int SlotBladTworzenia = 53;
constexpr int SlotWszystkiePliki = 55;
constexpr int SlotPlikiSzablonu = 56;
constexpr int SlotKilkaKodowan = 63;
constexpr int SlotNieobslugiwany = 75;
constexpr int SlotKopiowacDoProjektu = 147;
constexpr int PanelPliku = 7;

bool jestProjektem(const QString &sciezka) { return sciezka.right(4).toLower() == QLatin1String(".prj"); }

QString bezwzgledna(const QString &sciezka)
{
    if (sciezka.isEmpty() || QFileInfo(sciezka).isAbsolute())
        return sciezka;
    return QDir::current().absoluteFilePath(sciezka);  // taken from the current folder
}

}  // namespace

// ---- The loader

void TMGlowny::Wczytaj_plik(const QString &path)
{
    platform::OperationCode code(KodOperacji, KodWczytaj);
    const QString sciezka = bezwzgledna(path);
    TEdytor *dokument = AktualnyDokument();
    if (jestProjektem(sciezka)) {
        // Project files are read by the projects, which this build does not have yet.
        platform::showInfo(this, Komunikat(SlotNieobslugiwany));
        return;
    }
    if (!dokument)
        return;
    const shell::SprawdzeniePliku plik = shell::sprawdzPlikDokumentu(sciezka);
    if (plik.stan == shell::StanPliku::Nowy) {
        // The document made for it stays, empty, under the file's name.
        dokument->NazwaPliku = sciezka;
        if (Page && dokument->Zakladka)
            Page->setTabText(Page->indexOf(dokument->Zakladka), shell::podpisDokumentu(shell::CzescNazwy(sciezka)));
        if (dokument->MenuOkna)
            dokument->MenuOkna->setText(shell::podpisDokumentu(shell::CzescNazwy(sciezka)));
        emit dokumentyZmienione();
        QApplication::beep();
        platform::dialogs().show(this, Komunikat(SlotBlad), Komunikat(SlotNieIstnieje), platform::MessageKind::Error);
        return;
    }
    if (plik.stan == shell::StanPliku::Plik) {
        Status->setPanelText(PanelPliku, Komunikat(SlotWczytywanie));
        Status->repaint();
        if (TestujPlik(sciezka))
            return;
    }
    // A refusal, or a file that could not be read, is reported by the loading itself.
    if (!wczytajDoDokumentu(*dokument, sciezka))
        return;
    UstawStatus();
    emit dokumentyZmienione();
}

bool TMGlowny::wczytajDoDokumentu(TEdytor &dokument, const QString &sciezka)
{
    QByteArray bajty;
    QString powod;
    const shell::SprawdzeniePliku plik = shell::sprawdzPlikDokumentu(sciezka);
    if (plik.stan != shell::StanPliku::Plik || !shell::czytajPlikDokumentu(sciezka, bajty, &powod)) {
        if (powod.isEmpty())
            powod = plik.powod;
        // A document made for this file and never loaded goes again; one being reloaded stays.
        if (dokument.OryginalneKodowanie == -3 && !dokument.Modyfikowany && dokument.Edytor->lineCount() <= 1
            && dokument.Edytor->text().isEmpty())
            m_dokumenty->OpcZamknijExecute();
        platform::showError(this, powod);
        emit dokumentyZmienione();
        return false;
    }
    shell::UstawieniaWczytania u;
    u.KonfZawijacW = KonfZawijacW;
    u.KonfPMargSize = KonfPMargSize;
    u.Konf_CzytajKonwertuj = Konf_CzytajKonwertuj;
    u.Konf_Kodowanie = Konf_Kodowanie;
    u.Konf_RozpoznajKod = Konf_RozpoznajKod;
    const QDateTime czas = QFileInfo(sciezka).lastModified();
    shell::WczytanyTekst w = shell::PrzygotujTekst(std::move(bajty), sciezka, dokument.Kodowanie, u);

    if (!w.szablon)
        dokument.NazwaPliku = sciezka;
    else if (QFileInfo(dokument.NazwaPliku).isAbsolute())
        dokument.NazwaPliku = Komunikat(SlotBezNazwy) + QLatin1Char(' ') + QString::number(IloscDokumentow());
    // The tag case is applied to the bytes, so the editor gets the page once and keeps no
    // undo step for it; the document stays unmodified.
    wielkoscTagowPoWczytaniu(w.tekst, w.szablon ? w.typSzablonu : w.rozpoznanie.TypPliku);
    dokument.Edytor->loadText(w.tekst);
    w.tekst = QByteArray();
    dokument.CzasPliku = czas;
    dokument.Modyfikowany = false;
    dokument.Edytor->setMaxLeftChar(w.MaxLeftChar);
    if (!w.szablon) {
        Rejestruj(sciezka);
        dokument.TypPliku = w.rozpoznanie.TypPliku;
        dokument.UTF8 = w.rozpoznanie.UTF8;
        dokument.KilkaKodowan = w.rozpoznanie.KilkaKodowan;
        Zmien_Kodowanie(w.Kodowanie);
        dokument.OryginalneKodowanie = w.OryginalneKodowanie;
        if (Konf_ZmianaTypuPliku)
            Zmien_TypPliku(dokument.TypPliku);
    } else {
        dokument.KilkaKodowan = false;
        Zmien_TypPliku(w.typSzablonu);
        dokument.OryginalneKodowanie = dokument.Kodowanie;
    }

    const QString podpis = w.szablon ? Komunikat(SlotBezNazwy) : shell::podpisDokumentu(shell::CzescNazwy(sciezka));
    if (Page && dokument.Zakladka)
        Page->setTabText(Page->indexOf(dokument.Zakladka), podpis);
    if (dokument.MenuOkna)
        dokument.MenuOkna->setText(podpis);
    m_dokumenty->UstawObrazek(dokument);
    AktualizujElementy();
    dokument.Edytor->setFocus();
    UsunTemp(&dokument);
    emit dokumentWczytany(&dokument);
    podgladPoWczytaniu(dokument);
    AnalizaDokumentu();
    // Last: the message runs the event loop.
    if (w.ostrzezKilka)
        platform::showInfo(this, Komunikat(SlotKilkaKodowan));
    return true;
}

bool TMGlowny::TestujPlik(const QString &path)
{
    platform::OperationCode code(KodOperacji, KodTestuj);
    switch (shell::RodzajPlikuDoOtwarcia(path)) {
    case shell::RodzajPliku::Tekst:
        return false;
    case shell::RodzajPliku::Binarny:
        if (ProjektOtwarty() && AktualnyDokument()) {
            if (platform::dialogs().ask(this, Komunikat(SlotUwaga), Komunikat(SlotKopiowacDoProjektu),
                                        platform::Buttons::YesNo, platform::MessageKind::Question)
                == platform::Answer::Yes)
                kopiujDoProjektu(path);
        } else {
            platform::showInfo(this, Komunikat(SlotNieobslugiwany));
        }
        return true;
    case shell::RodzajPliku::Obraz:
        // Pictures go to the picture browser once it is built in; until then they are refused.
        platform::showInfo(this, QStringLiteral("Plik obrazu nie może być edytowany jako tekst:\n%1").arg(path));
        return true;
    case shell::RodzajPliku::Dzwiek: {
        shell::ListaOdtwarzania lista;
        shell::WczytajListeOdtwarzania(path, lista);
        Muzyka = lista.Muzyka;
        ListaOdtwarzania = lista.utwory;
        AktualnyUtwor = 0;
        if (!ListaOdtwarzania.isEmpty())
            GrajMP3();
        return true;
    }
    }
    return false;
}

void TMGlowny::GrajMP3()
{
    // Playing comes with the music player; the playlist is ready for it.
}

bool TMGlowny::kopiujDoProjektu(const QString &path)
{
    // The project's folder comes with the projects; the copy itself is shell::KopiujDoProjektu.
    Q_UNUSED(path);
    return false;
}

// ---- Commands

void TMGlowny::OpcOtworzExecute()
{
    platform::OperationCode code(KodOperacji, KodOtworz);
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.multiple = true;
    request.filter = shell::filtrQt(shell::FiltrOtwierania());
    for (const QString &file : platform::dialogs().openFiles(this, request)) {
        if (jestProjektem(file)) {
            Wczytaj_plik(file);
            continue;
        }
        if (OtworzDokument(file) == Otwarcie::Przejety)
            return;  // the first file taken over ends the command
    }
    AktualizujElementy();
}

void TMGlowny::WczytajPlik2Click()
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode code(KodOperacji, KodWczytajPlik2);
    if (dokument->Modyfikowany) {
        const platform::Answer a = platform::dialogs().ask(this, Komunikat(SlotUwaga), Komunikat(SlotZmiany),
                                                           platform::Buttons::YesNoCancel, platform::MessageKind::Warning);
        if (a == platform::Answer::Cancel || m_dokumenty->lista().indeks(dokument) < 0)
            return;
        if (a == platform::Answer::Yes && !Zapisz_plik(*dokument, dokument->NazwaPliku))
            return;
    }
    UsunTemp(dokument);
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = shell::filtrQt(shell::FiltrOtwierania());
    const QStringList files = platform::dialogs().openFiles(this, request);
    const int indeks = m_dokumenty->lista().indeks(dokument);
    if (!files.isEmpty() && indeks >= 0) {
        AktywneOkno(indeks);
        const QString plik = bezwzgledna(files.first());
        const int otwarty = m_dokumenty->lista().znajdz(plik);
        if (otwarty >= 0 && otwarty != indeks) {
            // Open in another tab: shown there, not loaded into a second editor.
            AktywneOkno(otwarty);
        } else if (!TestujPlik(plik)) {
            TrybNowego() = shell::TrybPrzeladuj;
            NazwaNowego() = plik;
            if (m_dokumenty->OpcNowyExecute(false) && AktualnyDokument() == dokument)
                wczytajDoDokumentu(*dokument, plik);
            UstawStatus();
            emit dokumentyZmienione();
        }
    }
    AktualizujElementy();
}

// ---- Recent files

void TMGlowny::zbudujMenuHistorii()
{
    const shell::MenuHistorii m = shell::ZbudujMenuHistorii(this, MPlik, Uruchomkopie1, PasekNarzedzi_Glowny, OpcOtworz);
    HISA = m.HISA;
    HIS = m.HIS;
    PopupOtworz = m.PopupOtworz;
    for (QAction *a : HISA)
        connect(a, &QAction::triggered, this, [this, a] { OpcHistoriaExecute(a); });
    connect(m.ostatnie, &QMenu::aboutToShow, this, &TMGlowny::HistoriaUpdate);
    connect(PopupOtworz, &QMenu::aboutToShow, this, &TMGlowny::HistoriaUpdate);
    HistoriaUpdate();

    GMN83 = new QAction(QStringLiteral("Zapisz jako szablon"), this);
    GMN83->setObjectName(QStringLiteral("GMN83"));
    MPlik->insertAction(Uruchomkopie1, GMN83);
    MPlik->insertSeparator(Uruchomkopie1);
    connect(GMN83, &QAction::triggered, this, &TMGlowny::ZapiszJakoSzablon);
    if (PopupEkran) {
        WczytajPlik2 = new QAction(QStringLiteral("Wczytaj plik"), PopupEkran);
        WczytajPlik2->setObjectName(QStringLiteral("WczytajPlik2"));
        WczytajPlik2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        WczytajPlik2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(WczytajPlik2, &QAction::triggered, this, &TMGlowny::WczytajPlik2Click);
        MNWSK1 = PopupEkran->addSeparator();
        MNWSK1->setObjectName(QStringLiteral("MNWSK1"));
        MNWSK = new QAction(PopupEkran);
        MNWSK->setObjectName(QStringLiteral("MNWSK"));
        MNWSK->setVisible(false);
        MNWSK1->setVisible(false);
        connect(MNWSK, &QAction::triggered, this, [this] { MNWSKClick(MNWSK); });
        PopupEkran->addActions({MNWSK, WczytajPlik2});
    }
    if (Page) {
        Page->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Page->tabBar(), &QWidget::customContextMenuRequested, this,
                [this](const QPoint &pos) { PageMouseUp(Qt::RightButton, pos); });
    }
    setAcceptDrops(true);
}

void TMGlowny::Rejestruj(const QString &path)
{
    platform::OperationCode code(KodOperacji, KodRejestruj);
    Historia = shell::RejestrujWHistorii(Historia, path);
    try {
        platform::Registry registry(KluczGlowny);
        shell::ZapiszHistorie(registry, Historia);
    } catch (const std::exception &) {
        // The list stays in memory; the next write tries again.
    }
    HistoriaUpdate();
    if (Konf_ZapamietajWDok)
        shell::DodajDoOstatnichDokumentow(path);
}

void TMGlowny::HistoriaUpdate() { shell::UstawHistorie({HISA, nullptr, HIS, PopupOtworz}, Historia); }

void TMGlowny::OpcHistoriaExecute(QObject *sender)
{
    auto *akcja = qobject_cast<QAction *>(sender);
    if (!akcja || akcja->text().isEmpty())
        return;
    platform::OperationCode code(KodOperacji, KodHistoria);
    const QString wpis = akcja->text();
    if (TestujPlik(wpis))
        return;
    if (!QFileInfo::exists(wpis)) {
        // Reported once: no empty document is made for a file that is gone.
        QApplication::beep();
        platform::dialogs().show(this, Komunikat(SlotBlad), Komunikat(SlotNieIstnieje), platform::MessageKind::Error);
        return;
    }
    if (jestProjektem(wpis))
        Wczytaj_plik(wpis);
    else
        OtworzDokument(wpis);
}

// ---- Dropped files

void TMGlowny::dragEnterEvent(QDragEnterEvent *event)
{
    if (!platform::droppedLocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void TMGlowny::dropEvent(QDropEvent *event)
{
    const QStringList files = platform::droppedLocalFiles(event->mimeData());
    if (files.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    WMDropFiles(files);
}

void TMGlowny::WMDropFiles(const QStringList &files)
{
    platform::OperationCode code(KodOperacji, KodUpuszczone);
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        TEdytor *dokument = AktualnyDokument();
        if (Konf_PrzeciagnijWklej && dokument) {
            if (!upuscNaDokument(*dokument, file))
                break;
        } else if (OtworzDokument(file) == Otwarcie::Otwarty) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
        Maksymalizuj2Click();
    }
}

bool TMGlowny::upuscNaDokument(TEdytor &dokument, const QString &path)
{
    switch (shell::RodzajUpuszczonegoPliku(path)) {
    case shell::RodzajUpuszczonego::Obraz: {
        const QImage obraz(path);
        if (!obraz.isNull())
            wstawZnacznik(dokument, shell::ZnacznikObrazu(Sciezka(path), obraz.width(), obraz.height(), SufiksXHTML));
        return true;
    }
    case shell::RodzajUpuszczonego::Wbmp:   // read by the WBMP converter once it is built in
    case shell::RodzajUpuszczonego::Flash:  // read by the Flash header reader once it is built in
        return true;
    case shell::RodzajUpuszczonego::Dzwiek:
        wstawZnacznik(dokument, shell::ZnacznikDzwieku(path, SufiksXHTML));
        return true;
    case shell::RodzajUpuszczonego::Binarny:
        if (!ProjektOtwarty()) {
            platform::showInfo(this, Komunikat(SlotNieobslugiwany));
            return true;
        }
        if (platform::dialogs().ask(this, Komunikat(SlotUwaga), Komunikat(SlotKopiowacDoProjektu),
                                    platform::Buttons::YesNo, platform::MessageKind::Question)
            != platform::Answer::Yes)
            return false;
        kopiujDoProjektu(path);
        return true;
    case shell::RodzajUpuszczonego::Dokument:
        if (OtworzDokument(path) == Otwarcie::Otwarty)
            setWindowState(windowState() | Qt::WindowMaximized);
        return true;
    }
    return true;
}

void TMGlowny::wstawZnacznik(TEdytor &dokument, const QString &markup)
{
    // The drop's document must still be the current one: the insertion core works on that.
    if (AktualnyDokument() != &dokument)
        return;
    WstawTresc(KodZnacznik(platform::cp1250::encode(markup)));
}

// ---- Tabs, templates and the file-reference item

void TMGlowny::PageMouseUp(Qt::MouseButton button, const QPoint &pos)
{
    platform::OperationCode code(KodOperacji, KodZakladki);
    for (const char *nazwa : {"ZnajdzPom1", "ZnajdzPom2", "MNWSK", "MNWSK1"})
        if (auto *a = findChild<QAction *>(QLatin1String(nazwa)))
            a->setVisible(false);
    if (auto *sep = findChild<QAction *>(QStringLiteral("Sep")))
        sep->setVisible(true);
    if (button != Qt::RightButton || !PopupEkran)
        return;
    shell::OknoDlaMenuZakladek okno;
    okno.lewyGorny = frameGeometry().topLeft();
    if (Prawy_Pasek && Prawy_Pasek->isVisible() && Suwak && Suwak->indexOf(Prawy_Pasek) == 0)
        okno.panelPoLewej = Prawy_Pasek->width();
    // The top toolbar area: from the highest to the lowest edge of its shown toolbars.
    int gora = INT_MAX, dol = INT_MIN;
    for (QToolBar *pasek : findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        if (pasek->isVisible() && !pasek->isFloating() && toolBarArea(pasek) == Qt::TopToolBarArea) {
            gora = std::min(gora, pasek->geometry().top());
            dol = std::max(dol, pasek->geometry().bottom() + 1);
        }
    if (dol > gora)
        okno.gornyPasek = dol - gora;
    PopupEkran->popup(shell::PozycjaMenuZakladek(pos, okno));
}

void TMGlowny::ZapiszJakoSzablon()
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode code(KodOperacji, KodSzablon);
    bool ok = false;
    const QString opis = platform::dialogs().input(this, Komunikat(SlotOpis), Komunikat(SlotOpisPole), QString(), &ok);
    if (!ok || opis.isEmpty())
        return;
    platform::FileDialogRequest request;
    request.folder = platform::writePath(QStringLiteral("Szablony"));
    QDir().mkpath(request.folder);
    request.filter = shell::FiltrSzablonow(Komunikat(SlotPlikiSzablonu), Komunikat(SlotWszystkiePliki));
    QString plik = platform::dialogs().saveFile(this, request);
    if (plik.isEmpty() || m_dokumenty->lista().indeks(dokument) < 0)
        return;
    if (QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".thtm");
    const QByteArray tresc = shell::TrescSzablonu(opis, dokument->TypPliku, dokument->Edytor->text());
    if (!shell::zapiszPlikDokumentu(plik, tresc))
        platform::showError(this, Komunikat(SlotBladZapisu));
}

void TMGlowny::MNWSKClick(QObject *sender)
{
    auto *akcja = qobject_cast<QAction *>(sender);
    TEdytor *dokument = AktualnyDokument();
    if (!akcja || !dokument)
        return;
    platform::OperationCode code(KodOperacji, KodOdnosnik);
    const shell::OdnosnikPozycji o = shell::OdnosnikZPodpisu(akcja->text());
    if (o.odnosnik.isEmpty())
        return;
    const QFileInfo nazwa(dokument->NazwaPliku);
    const QString katalog = nazwa.isAbsolute() ? nazwa.absolutePath() : QDir::currentPath();
    const QString plik = shell::PlikOdnosnika(o.odnosnik, katalog);
    if (o.utworz && !shell::UtworzPustyPlik(plik)) {
        platform::showError(this, Komunikat(SlotBladTworzenia));
        return;
    }
    PrzejdzDoDokumentu(plik, false);
}
