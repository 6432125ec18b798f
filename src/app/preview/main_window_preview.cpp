// The main window's preview commands: the preview page (WebOpcje and its controls), the text
// writer Zapisz, the live-preview pane's refresh and the outside browsers.
#include "app/main_window/tmglowny.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/named_action.h"
#include "shell/main_window/tag.h"
#include "tools/preview/live_preview.h"
#include "tools/preview/outside_browser.h"
#include "tools/preview/preview_address.h"
#include "tools/preview/preview_file.h"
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

namespace {

enum : int {
    KodWebOpcje = 10081,
    KodAdresKeyPress = 10082,
    KodPodgladPrzegladarka = 10104,
    KodZapisz = 10144,
};

enum : int { StronaDokumentu = 0, StronaPodgladu = 1, StronaDesign = 2 };
constexpr int SlotBezNazwy = 0;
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
    {"Przegldarkadomylna1", "Przeglądarka domyślna", tools::PrzegladarkaDomyslna, QKeyCombination(Qt::Key_F9)},
    {"MN_EXP", "Internet Explorer", tools::PrzegladarkaIE, Qt::CTRL | Qt::ALT | Qt::Key_E},
    {"MN_NETS", "Netscape", tools::PrzegladarkaNetscape, Qt::CTRL | Qt::ALT | Qt::Key_N},
    {"MN_OPER", "Opera", tools::PrzegladarkaOpera, Qt::CTRL | Qt::ALT | Qt::Key_O},
    {"MN_MOZ", "Mozilla", tools::PrzegladarkaMozilla, Qt::CTRL | Qt::ALT | Qt::Key_M},
};
const PozycjaPrzegladarki kPopupIE[] = {
    {"MN_EXP2", "Internet Explorer", tools::PrzegladarkaIE, Qt::SHIFT | Qt::CTRL | Qt::Key_E},
    {"MN_NETS2", "Netscape", tools::PrzegladarkaNetscape, Qt::SHIFT | Qt::CTRL | Qt::Key_N},
    {"MN_OPER2", "Opera", tools::PrzegladarkaOpera, Qt::SHIFT | Qt::CTRL | Qt::Key_O},
    {"MN_MOZ2", "Mozilla", tools::PrzegladarkaMozilla, Qt::SHIFT | Qt::CTRL | Qt::Key_M},
};

}  // namespace

void TMGlowny::zbudujPodglad()
{
    OgolnaZak = m_uklad.OgolnaZak;
    TabSheet2 = m_uklad.TabSheet2;
    Podglad = new tools::StronaPodgladu(TabSheet2, this);
    connect(Podglad, &tools::StronaPodgladu::polecenie, this, &TMGlowny::WebOpcje);
    connect(Podglad->Adres, &QLineEdit::returnPressed, this, &TMGlowny::AdresKeyPress);
    connect(OgolnaZak, &QTabWidget::currentChanged, this, [this] {
        if (!m_przelaczaniePodgladu)
            WebOpcje(OgolnaZak);
    });

    Podglad2 = new tools::PodgladDynamiczny(Panel2, ObszarEdycji, this);
    connect(Podglad2, &tools::PodgladDynamiczny::wysokoscZmieniona, this, [this](int h) { PodgladDyn = h; });

    GMN88 = shell::nazwanaAkcja(this, QStringLiteral("GMN88"), QStringLiteral("Podgląd"), QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(GMN88, &QAction::triggered, this, &TMGlowny::GMN88Click);
    QMenu *menu = new QMenu(QStringLiteral("Podgląd dokumentu"), MDokument);
    menu->setObjectName(QStringLiteral("MNPodgladDokumentu"));
    const QList<QAction *> pozycje = MDokument->actions();
    const qsizetype po = pozycje.indexOf(GMN57);
    QAction *przed = po >= 0 && po + 1 < pozycje.size() ? pozycje[po + 1] : nullptr;
    MDokument->insertAction(przed, GMN88);
    MDokument->insertMenu(przed, menu);

    PopupIE = new QMenu(this);
    PopupIE->setObjectName(QStringLiteral("PopupIE"));
    const auto pozycja = [this](QMenu *cel, const PozycjaPrzegladarki &p) {
        QAction *a = shell::nazwanaAkcja(this, QLatin1String(p.nazwa), QString::fromUtf8(p.podpis), QKeySequence(p.skrot));
        shell::setTag(a, p.tag);
        addAction(a);  // the shortcuts work wherever the menu lies
        cel->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { PodgladPrzegladarka(a); });
    };
    for (const PozycjaPrzegladarki &p : kMenuPodgladu)
        pozycja(menu, p);
    for (const PozycjaPrzegladarki &p : kPopupIE)
        pozycja(PopupIE, p);
    GMNT6 = new QToolButton(PasekNarzedzi_Glowny);
    GMNT6->setObjectName(QStringLiteral("GMNT6"));
    GMNT6->setText(QStringLiteral("Podgląd"));
    GMNT6->setToolTip(QStringLiteral("Podgląd dokumentu"));
    shell::setTag(GMNT6, tools::PrzegladarkaDomyslna);
    GMNT6->setMenu(PopupIE);
    GMNT6->setPopupMode(QToolButton::MenuButtonPopup);
    PasekNarzedzi_Glowny->addWidget(GMNT6);
    connect(GMNT6, &QToolButton::clicked, this, [this] { PodgladPrzegladarka(GMNT6); });
}

QString TMGlowny::kopiaPodgladu(TEdytor &dokument)
{
    ZapiszTemp(&dokument);
    return dokument.NazwaTemp;
}

QString TMGlowny::folderPodgladu(const TEdytor &dokument) const
{
    // An untitled document's page is looked at from its preview copy's folder.
    const bool bezNazwy = dokument.NazwaPliku.startsWith(Komunikat(SlotBezNazwy), Qt::CaseInsensitive);
    return QFileInfo(bezNazwy ? dokument.NazwaTemp : dokument.NazwaPliku).absolutePath();
}

void TMGlowny::WebOpcje(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodWebOpcje);
    if (!OgolnaZak || !Podglad)
        return;
    switch (OgolnaZak->currentIndex()) {
    case StronaDesign:
        // The design page loads the editor's text once it exists.
        return;
    case StronaDokumentu:
        shell::setTag(OgolnaZak, 0);
        UstawFocus();
        return;
    default:
        break;
    }
    shell::setTag(OgolnaZak, 0);
    if (sender == OgolnaZak)
        Podglad->bezZawijania();
    TEdytor *dokument = AktualnyDokument();
    if (sender == OgolnaZak || sender == static_cast<QObject *>(Podglad->MN_Web_Roz)) {
        if (dokument) {
            dokument->Edytor->setFocus();
            pokazPodglad(*dokument);
        }
        return;
    }
    Podglad->przycisk(sender, dokument ? folderPodgladu(*dokument) : QString());
    UstawFocus();
}

void TMGlowny::pokazPodglad(TEdytor &dokument)
{
    const QByteArray tekst = dokument.Edytor->text();
    if (tekst.size() < MinimumTekstu)
        return;
    const QString kopia = kopiaPodgladu(dokument);
    if (kopia.isEmpty())
        return;
    const QString folder = folderPodgladu(dokument);
    const QString adres = tools::adresPodgladu(Konf_WywolaniePodglad, kopia);
    const QString plik = tools::plikAdresu(adres, folder);
    if (!plik.isEmpty())
        Zapisz(plik, tools::zawinDoSzerokosci(tekst, Podglad->szerokosc()), dokument);
    Podglad->pokaz(adres, folder);
    UstawFocus();
}

void TMGlowny::podgladPoWczytaniu(TEdytor &dokument)
{
    if (AktualnyDokument() != &dokument)
        return;
    if (Podglad2)
        Podglad2->naNowo();
    if (OgolnaZak && OgolnaZak->currentIndex() == StronaPodgladu)
        WebOpcje(OgolnaZak);
}

void TMGlowny::GMN88Click()
{
    if (!OgolnaZak)
        return;
    m_przelaczaniePodgladu = true;
    OgolnaZak->setCurrentIndex(OgolnaZak->currentIndex() == StronaDokumentu ? StronaPodgladu : StronaDokumentu);
    m_przelaczaniePodgladu = false;
    WebOpcje(OgolnaZak);
    UstawFocus();
}

void TMGlowny::AdresKeyPress()
{
    platform::OperationCode code(KodOperacji, KodAdresKeyPress);
    if (Podglad)
        WebOpcje(Podglad->Adres);
}

bool TMGlowny::Zapisz(const QString &plik, const QByteArray &tekst, const TEdytor &dokument)
{
    platform::OperationCode code(KodOperacji, KodZapisz);
    return tools::zapiszPlikPodgladu(plik, tools::tekstPodgladu(tekst, dokument, Konf_ZapiszKonwertuj));
}

void TMGlowny::OdswiezPodgladDynamiczny()
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !Podglad2)
        return;
    Podglad2->pokaz(kopiaPodgladu(*dokument));
    UstawFocus();
}

void TMGlowny::PodgladPrzegladarka(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodPodgladPrzegladarka);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    if (!typPrzegladarki(dokument->TypPliku)) {
        // Other types run through the batch templates of "Comp\" with the runners.
        return;
    }
    const QString kopia = kopiaPodgladu(*dokument);
    if (kopia.isEmpty())
        return;
    const QString adres = tools::adresPodgladu(Konf_WywolaniePodglad, kopia);
    const QUrl url = tools::urlAdresu(adres, folderPodgladu(*dokument));
    // Konf_PRGP_2, Konf_PRGP_3 and Konf_PRGP_18.
    tools::uruchomPrzegladarke(tools::wywolaniePrzegladarki(shell::tag(sender), url,
                                                            {Konf_PRGP[1], Konf_PRGP[2], Konf_PRGP[17]}));
}
