/*
 * Builds the preview page, the live pane, the browser menus and the tool button in zbuduj, then
 * routes their signals. Page changes and the page's own controls meet in WebOpcje, which either
 * renders the current document again or passes the button on to Podglad; PodgladPrzegladarka sends
 * the document's copy to an outside program instead. m_przelaczaniePodgladu holds back WebOpcje
 * while the code itself switches pages, and m_stronaRunnera keeps a runner's page until
 * zakryjStrone reports it covered. zbuduj has to come first, as it fills the widget members the
 * other methods work on.
 */
#include "tools/preview/preview_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "tools/design/design_controller.h"
#include "tools/preview/found_browsers.h"
#include "tools/preview/live_preview.h"
#include "tools/preview/outside_browser.h"
#include "tools/preview/preview_address.h"
#include "tools/preview/preview_file.h"
#include "tools/preview/preview_host.h"
#include "tools/preview/preview_page.h"
#include "tools/preview/screen_width.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>
#include <span>

namespace tools {

namespace {

// These are tab indexes of OgolnaZak, so they must follow the order of its pages.
enum : int { StronaDokumentu = 0, StronaPodgladuWOknie = 1, StronaDesign = 2 };
constexpr int MinimumTekstu = 3;  // a shorter text shows no preview

// Types a browser shows: HTML, WML, JavaScript, PHP.
bool typPrzegladarki(int typ) { return typ == 1 || typ == 2 || typ == 5 || typ == 6; }

struct PozycjaPrzegladarki {
    const char *nazwa;
    const char *podpis;
    int tag;
    QKeyCombination skrot;
};

// The outside-preview items of the "Podgląd dokumentu" menu, then those of PopupIE.
const PozycjaPrzegladarki kMenuPodgladu[] = {
    {"Przegldarkadomylna1", "Przeglądarka domyślna", PrzegladarkaDomyslna, QKeyCombination(Qt::Key_F9)},
    {"MN_EXP", "Internet Explorer", PrzegladarkaIE, Qt::CTRL | Qt::ALT | Qt::Key_E},
    {"MN_NETS", "Netscape", PrzegladarkaNetscape, Qt::CTRL | Qt::ALT | Qt::Key_N},
    {"MN_OPER", "Opera", PrzegladarkaOpera, Qt::CTRL | Qt::ALT | Qt::Key_O},
    {"MN_MOZ", "Mozilla", PrzegladarkaMozilla, Qt::CTRL | Qt::ALT | Qt::Key_M},
};
// Same Tags as in the menu above but with other names and shortcuts, since all the actions share
// one window. The default browser has no entry here: GMNT6 carries that Tag itself and opens it
// when clicked.
const PozycjaPrzegladarki kPopupIE[] = {
    {"MN_EXP2", "Internet Explorer", PrzegladarkaIE, Qt::SHIFT | Qt::CTRL | Qt::Key_E},
    {"MN_NETS2", "Netscape", PrzegladarkaNetscape, Qt::SHIFT | Qt::CTRL | Qt::Key_N},
    {"MN_OPER2", "Opera", PrzegladarkaOpera, Qt::SHIFT | Qt::CTRL | Qt::Key_O},
    {"MN_MOZ2", "Mozilla", PrzegladarkaMozilla, Qt::SHIFT | Qt::CTRL | Qt::Key_M},
};

}  // namespace

PreviewController::PreviewController(shell::OknoGlowne &okno, std::unique_ptr<PreviewHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

PreviewController::~PreviewController() = default;

void PreviewController::zbuduj(const MiejscaPodgladu &miejsca)
{
    QWidget *okno = m_okno.okno();
    OgolnaZak = miejsca.OgolnaZak;
    TabSheet2 = miejsca.TabSheet2;
    Podglad = new StronaPodgladu(TabSheet2, this);
    connect(Podglad, &StronaPodgladu::polecenie, this, &PreviewController::WebOpcje);
    connect(Podglad->Adres, &QLineEdit::returnPressed, this, &PreviewController::AdresKeyPress);
    // A page change by the user ends in WebOpcje. Leaving the preview page covers a runner's page
    // even while m_przelaczaniePodgladu is set; the flag holds back only the second step.
    connect(OgolnaZak, &QTabWidget::currentChanged, this, [this](int strona) {
        if (strona != StronaPodgladuWOknie)
            zakryjStrone();
        if (!m_przelaczaniePodgladu)
            WebOpcje(OgolnaZak);
    });

    Podglad2 = new PodgladDynamiczny(miejsca.Panel2, miejsca.ObszarEdycji, this);
    connect(Podglad2, &PodgladDynamiczny::wysokoscZmieniona, this, [this](int h) { m_host->wysokoscPodgladuDyn(h); });

    GMN88 = shell::nazwanaAkcja(okno, QStringLiteral("GMN88"), QStringLiteral("Podgląd"),
                                QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(GMN88, &QAction::triggered, this, &PreviewController::GMN88Click);
    QMenu *dokument = miejsca.MDokument;
    QMenu *menu = shell::Formularz(dokument).nowy<QMenu>("MNPodgladDokumentu", QStringLiteral("Podgląd dokumentu"));
    const QList<QAction *> pozycje = dokument->actions();
    const qsizetype po = pozycje.indexOf(miejsca.GMN57);
    // A null przed, when GMN57 is missing or is the last item, makes both inserts append.
    // Inserting the action and then the submenu before the same item keeps them in that order.
    QAction *przed = po >= 0 && po + 1 < pozycje.size() ? pozycje[po + 1] : nullptr;
    dokument->insertAction(przed, GMN88);
    dokument->insertMenu(przed, menu);

    PopupIE = shell::Formularz(okno).nowy<QMenu>("PopupIE");
    const auto pozycja = [this, okno](QMenu *cel, const PozycjaPrzegladarki &p) {
        QAction *a = shell::nazwanaAkcja(okno, QLatin1String(p.nazwa), QString::fromUtf8(p.podpis),
                                         QKeySequence(p.skrot));
        shell::setTag(a, p.tag);
        okno->addAction(a);  // the shortcuts work wherever the menu lies
        cel->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { PodgladPrzegladarka(a); });
    };
    for (const PozycjaPrzegladarki &p : kMenuPodgladu)
        pozycja(menu, p);
    for (const PozycjaPrzegladarki &p : kPopupIE)
        pozycja(PopupIE, p);
    MN_BrakPrzegladarek = shell::nazwanaAkcja(PopupIE, QStringLiteral("MN_BrakPrzegladarek"),
                                              QStringLiteral("Nie znaleziono przeglądarki"));
    // A disabled line that only informs; pokazPrzegladarki decides whether it is seen.
    MN_BrakPrzegladarek->setEnabled(false);
    MN_BrakPrzegladarek->setVisible(false);
    PopupIE->addAction(MN_BrakPrzegladarek);
    connect(PopupIE, &QMenu::aboutToShow, this, &PreviewController::pokazPrzegladarki);
    connect(menu, &QMenu::aboutToShow, this, &PreviewController::pokazPrzegladarki);
    QToolBar *pasek = miejsca.PasekNarzedzi_Glowny;
    GMNT6 = shell::Formularz(pasek).nowy<QToolButton>("GMNT6");
    GMNT6->setText(QStringLiteral("Podgląd"));
    GMNT6->setToolTip(QStringLiteral("Podgląd dokumentu"));
    shell::setTag(GMNT6, PrzegladarkaDomyslna);
    GMNT6->setMenu(PopupIE);
    GMNT6->setPopupMode(QToolButton::MenuButtonPopup);
    pasek->addWidget(GMNT6);
    connect(GMNT6, &QToolButton::clicked, this, [this] { PodgladPrzegladarka(GMNT6); });
}

namespace {

// Konf_PRGP counts from 0, so Konf_PRGP_18 is element 17. The result is indexed by Tag - 1,
// whatever the number of the setting.
ZnalezionePrzegladarki przegladarki(const shell::Ustawienia &u)
{
    return znajdzPrzegladarki({u.Konf_PRGP[0], u.Konf_PRGP[1], u.Konf_PRGP[2], u.Konf_PRGP[17]});
}

}  // namespace

// Runs each time either menu is about to open, so a changed setting or a newly found program shows
// without a restart. Both lists are updated whichever menu asked.
void PreviewController::pokazPrzegladarki()
{
    const ZnalezionePrzegladarki znalezione = przegladarki(m_okno.ustawienia());
    bool ktoras = false;
    QWidget *okno = m_okno.okno();
    using Lista = std::span<const PozycjaPrzegladarki>;
    for (const Lista lista : {Lista(kMenuPodgladu), Lista(kPopupIE)}) {
        for (const PozycjaPrzegladarki &p : lista) {
            // The default browser's item has Tag 0: it has no slot in znalezione and stays
            // visible. Without this skip, its index would fall outside the array.
            if (p.tag < PrzegladarkaIE)
                continue;
            QAction *a = okno->findChild<QAction *>(QLatin1String(p.nazwa));
            if (!a)
                continue;
            // Opera, for example, has Tag 3 and reads element 2, which came from Konf_PRGP_3.
            const bool jest = !znalezione[std::size_t(p.tag - 1)].isEmpty();
            a->setVisible(jest);
            ktoras = ktoras || jest;
        }
    }
    MN_BrakPrzegladarek->setVisible(!ktoras);
}

QString PreviewController::kopiaPodgladu(TEdytor &dokument) { return m_host->kopiaPodgladu(dokument); }

QString PreviewController::folderPodgladu(const TEdytor &dokument) const
{
    // An untitled document's page is looked at from its preview copy's folder.
    const bool bezNazwy = dokument.NazwaPliku.startsWith(m_okno.komunikat(shell::SlotBezNazwy), Qt::CaseInsensitive);
    return QFileInfo(bezNazwy ? dokument.NazwaTemp : dokument.NazwaPliku).absolutePath();
}

// The sender tells what happened: OgolnaZak stands for a page change, any other object for a
// control of the preview page. The current tab is looked at first, so a control's command has an
// effect only while the preview page is in front.
void PreviewController::WebOpcje(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodWebOpcje);
    if (!OgolnaZak || !Podglad)
        return;
    // Runs on every call made outside the design page, not only on the change away from it, so
    // opusc gets called repeatedly. It comes before the document is read for the preview below.
    if (OgolnaZak->currentIndex() != StronaDesign && Projekt)
        Projekt->opusc();
    switch (OgolnaZak->currentIndex()) {
    case StronaDesign:
        if (Projekt && sender == OgolnaZak)
            Projekt->pokaz();
        return;
    case StronaDokumentu:
        shell::setTag(OgolnaZak, 0);
        m_okno.ustawFocus();
        return;
    default:
        break;
    }
    shell::setTag(OgolnaZak, 0);
    // A newly opened preview page starts at the first width. Setting the index from code does not
    // emit activated, so this does not lead back into WebOpcje.
    if (sender == OgolnaZak)
        Podglad->bezZawijania();
    TEdytor *dokument = m_okno.aktualnyDokument();
    // A page change and a new width both need the file written again from the editor's text, as
    // the width is worked into that text. The buttons below only steer the browser.
    if (sender == OgolnaZak || sender == static_cast<QObject *>(Podglad->MN_Web_Roz)) {
        if (dokument) {
            dokument->Edytor->setFocus();
            pokazPodglad(*dokument);
        }
        return;
    }
    // With no document the folder is empty, and przejdz then reads a typed address as user input
    // instead of as a relative path.
    Podglad->przycisk(sender, dokument ? folderPodgladu(*dokument) : QString());
    m_okno.ustawFocus();
}

// Writes the previewed file and then points the browser at it; that order matters, because the
// browser reads the file from disk. A text or copy that is missing ends the method early and
// leaves the page shown before.
void PreviewController::pokazPodglad(TEdytor &dokument)
{
    const QByteArray tekst = dokument.Edytor->text();
    // The size counts bytes of the editor's text: 2 bytes show nothing, 3 are enough.
    if (tekst.size() < MinimumTekstu)
        return;
    const QString kopia = kopiaPodgladu(dokument);
    if (kopia.isEmpty())
        return;
    const QString folder = folderPodgladu(dokument);
    const QString adres = adresPodgladu(m_okno.ustawienia().Konf_WywolaniePodglad, kopia);
    // A template leading to a server has a scheme, so plik is empty and nothing is written here.
    // With the plain template "%s", plik is the copy itself, which is then overwritten with the
    // text fitted to the chosen width.
    const QString plik = plikAdresu(adres, folder);
    if (!plik.isEmpty())
        Zapisz(plik, zawinDoSzerokosci(tekst, Podglad->szerokosc()), dokument);
    Podglad->pokaz(adres, folder);
    m_okno.ustawFocus();
}

void PreviewController::podgladPoWczytaniu(TEdytor &dokument)
{
    // A document loaded in the background must not disturb the previews, which follow the current
    // one.
    if (m_okno.aktualnyDokument() != &dokument)
        return;
    // Without this the live pane would refresh whenever the copy's path is unchanged; Tag 0 forces
    // a load. It takes effect at the next OdswiezPodgladDynamiczny.
    if (Podglad2)
        Podglad2->naNowo();
    if (OgolnaZak && OgolnaZak->currentIndex() == StronaPodgladuWOknie)
        WebOpcje(OgolnaZak);
}

void PreviewController::pokazStrone(const QString &sciezka)
{
    if (!OgolnaZak || !Podglad)
        return;
    // Holds back the WebOpcje call that the page change would trigger; it would render the current
    // document in place of the runner's page.
    m_przelaczaniePodgladu = true;
    OgolnaZak->setCurrentIndex(StronaPodgladuWOknie);
    m_przelaczaniePodgladu = false;
    shell::setTag(OgolnaZak, 0);
    // A different path replaces the page shown, so the old one is reported first. Showing the same
    // path again reports nothing.
    if (m_stronaRunnera != sciezka)
        zakryjStrone();
    m_stronaRunnera = sciezka;
    // Connected once, on first use, since Web() creates the browser. The lambda reads
    // m_stronaRunnera at the time of the change, so the one connection serves later pages too. The
    // path is stored before pokaz below, so that the page's own address does not count as leaving
    // it.
    if (!m_sledzenieAdresu) {
        m_sledzenieAdresu = true;
        connect(Podglad->Web(), &QWebEngineView::urlChanged, this, [this](const QUrl &adres) {
            if (!m_stronaRunnera.isEmpty() && !adres.isEmpty() && adres != QUrl::fromLocalFile(m_stronaRunnera))
                zakryjStrone();
        });
    }
    Podglad->pokaz(sciezka, QFileInfo(sciezka).absolutePath());
}

void PreviewController::zakryjStrone()
{
    if (m_stronaRunnera.isEmpty())
        return;
    // The member is cleared before the signal goes out, so a slot that calls back in here finds
    // nothing to report, and a page is reported only once per showing.
    const QString sciezka = m_stronaRunnera;
    m_stronaRunnera.clear();
    emit stronaZakryta(sciezka);
}

void PreviewController::GMN88Click()
{
    if (!OgolnaZak)
        return;
    m_przelaczaniePodgladu = true;
    // Any page other than the document, the design page included, goes back to the document. The
    // flag keeps currentChanged from calling WebOpcje, so the call below is the only one.
    OgolnaZak->setCurrentIndex(OgolnaZak->currentIndex() == StronaDokumentu ? StronaPodgladuWOknie : StronaDokumentu);
    m_przelaczaniePodgladu = false;
    WebOpcje(OgolnaZak);
    m_okno.ustawFocus();
}

void PreviewController::AdresKeyPress()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodAdresKeyPress);
    if (Podglad)
        WebOpcje(Podglad->Adres);
}

bool PreviewController::Zapisz(const QString &plik, const QByteArray &tekst, const TEdytor &dokument)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodZapisz);
    return zapiszPlikPodgladu(plik, tekstPodgladu(tekst, dokument, m_okno.ustawienia().Konf_ZapiszKonwertuj));
}

void PreviewController::OdswiezPodgladDynamiczny()
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !Podglad2)
        return;
    // An empty copy path is dropped by pokaz, which leaves the pane as it was. The first real path
    // creates its browser.
    Podglad2->pokaz(kopiaPodgladu(*dokument));
    m_okno.ustawFocus();
}

void PreviewController::PodgladPrzegladarka(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodPodgladPrzegladarka);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument)
        return;
    // For other types the host runs its own template, so no copy is made here and the Tag plays no
    // part.
    if (!typPrzegladarki(dokument->TypPliku)) {
        m_host->szablonPodgladu(*dokument);
        return;
    }
    const QString kopia = kopiaPodgladu(*dokument);
    if (kopia.isEmpty())
        return;
    const shell::Ustawienia &u = m_okno.ustawienia();
    const QString adres = adresPodgladu(u.Konf_WywolaniePodglad, kopia);
    const QUrl url = urlAdresu(adres, folderPodgladu(*dokument));
    // The desktop's handler of a page with no browser there would hand it to any program.
    const ZnalezionePrzegladarki znalezione = przegladarki(u);
    // Element 0 is left out because Tag 1 opens like the default browser. The three passed on
    // match Tags 2, 3 and 4 in that order.
    const WywolaniePrzegladarki wywolanie = wywolaniePrzegladarki(shell::tag(sender), url,
                                                                  {znalezione[1], znalezione[2], znalezione[3]});
    // Only the default route needs the warning. A named browser without a program gives a call
    // with no arguments, which uruchomPrzegladarke turns down without a message.
    if (wywolanie.domyslna && !jestPrzegladarka(znalezione)) {
        platform::dialogs().show(m_okno.okno(), m_okno.komunikat(shell::SlotUwaga),
                                 m_okno.komunikat(shell::SlotBrakPrzegladarki), platform::MessageKind::Warning);
        return;
    }
    uruchomPrzegladarke(wywolanie);
}

}  // namespace tools
