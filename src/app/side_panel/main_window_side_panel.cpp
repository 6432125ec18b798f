// The main window's side panel: the one-second timer, the statistics panel and its buttons,
// the panel's alignment and layout, and the "Katalog" tab.
#include "app/main_window/tmglowny.h"

#include "authoring/inspector/inspector_rows.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/documents/document_list.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/named_action.h"
#include "shell/main_window/tag.h"
#include "tools/analyser/document_analyser.h"
#include "tools/side_panel/folder_panel.h"
#include "tools/side_panel/statistics_panel.h"
#include "tools/side_panel/timer1_tick.h"

#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int KodANL1Click = 94889;
constexpr int KodFormResize = 10129;
constexpr int KodSuwakMoved = 77601;
constexpr int SlotUwaga = 5;
constexpr int SlotZmodyfikowany = 155;
constexpr int SlotOdswiezyc = 156;

// False while the reload question is on screen: the timer goes on ticking under it.
bool g_pytanieMozliwe = true;

QLineEdit *pole(const QWidget *panel, int numer)
{
    return panel ? panel->findChild<QLineEdit *>(QStringLiteral("ANR") + QString::number(numer)) : nullptr;
}

// The statistics panel lays itself out whenever its width changes.
class UkladStatystyk : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Resize)
            tools::rozlozPanelStatystyk(static_cast<QWidget *>(obiekt), static_cast<QWidget *>(obiekt)->width());
        return false;
    }
};

}  // namespace

void TMGlowny::zbudujPanelNarzedzi()
{
    QWidget *panel = findChild<QWidget *>(QStringLiteral("PanelAnaliza"));
    if (panel) {
        panel->installEventFilter(new UkladStatystyk(panel));
        for (int n = 1; n <= tools::kPolaStatystyk; ++n)
            if (auto *przycisk = panel->findChild<QToolButton *>(QStringLiteral("ANL") + QString::number(n)))
                connect(przycisk, &QToolButton::clicked, this, [this, przycisk] { ANL1Click(przycisk); });
    }
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(Suwak, &QSplitter::splitterMoved, this, &TMGlowny::SuwakMoved);

    // "Wyrównanie do lewej" / "Wyrównanie do prawej" under "Pokaż panel".
    if (auto *menu = findChild<QMenu *>(QStringLiteral("Pokazpanel1"))) {
        G01x1 = shell::nazwanaAkcja(this, QStringLiteral("G01x1"), QStringLiteral("Wyrównanie do lewej"));
        G01x2 = shell::nazwanaAkcja(this, QStringLiteral("G01x2"), QStringLiteral("Wyrównanie do prawej"));
        auto *grupa = new QActionGroup(this);
        for (QAction *item : {G01x1, G01x2}) {
            item->setCheckable(true);
            grupa->addAction(item);
            menu->addAction(item);
            connect(item, &QAction::triggered, this, [this, item] { G01x2Click(item); });
        }
        // The pair shows the alignment the settings chose.
        connect(menu, &QMenu::aboutToShow, this, [this] { (Konf_Wyrownanie ? G01x1 : G01x2)->setChecked(true); });
        (Konf_Wyrownanie ? G01x1 : G01x2)->setChecked(true);
    }

    // The "Katalog" tab.
    if (QWidget *zakladka = findChild<QWidget *>(QStringLiteral("ZakladkaKatalog"))) {
        auto *uklad = new QVBoxLayout(zakladka);
        uklad->setContentsMargins(0, 0, 0, 0);
        PanelKatalogu = new tools::PanelKatalogu(zakladka);
        PanelKatalogu->setObjectName(QStringLiteral("PanelKatalogu"));
        uklad->addWidget(PanelKatalogu);
        connect(PanelKatalogu, &tools::PanelKatalogu::katalogZmieniony, this,
                [this](const QString &katalog) { SciezkaOkna = QDir::toNativeSeparators(katalog); });
        connect(PanelKatalogu, &tools::PanelKatalogu::plikOtwierany, this, &TMGlowny::ListaPlikowDblClick);
        PanelKatalogu->ustawKatalog(QDir::homePath());
    }
}

void TMGlowny::Timer1Timer(QObject *sender)
{
    TEdytor *aktualny = AktualnyDokument();
    if (!aktualny || IloscDokumentow() == 0)
        return;
    platform::OperationCode code(KodOperacji, tools::kTimer1Code);
    // The notice of the version check comes with the version check.
    if (sender) {
        for (int i = 0; i < IloscDokumentow(); ++i)
            ++Dokumenty(i)->Czas;
        if (g_pytanieMozliwe)
            sprawdzZmianyNaDysku();
    }
    aktualny = AktualnyDokument();  // a reload question ran the event loop
    if (aktualny && !Prawy_Pasek->isHidden() && PageControl2->currentWidget() == ZakladkaAnal) {
        if (QLineEdit *czas = pole(ZakladkaAnal, 7))
            czas->setText(tools::czasPracy(aktualny->Czas));
        const tools::TempoPisania tempo = tools::tempoPisania(aktualny->IloscZnakow, aktualny->Czas);
        if (QLineEdit *naMinute = pole(ZakladkaAnal, 8))
            naMinute->setText(tempo.naMinute);
        if (QLineEdit *naSekunde = pole(ZakladkaAnal, 9))
            naSekunde->setText(tempo.naSekunde);
        if (QLineEdit *linie = pole(ZakladkaAnal, 11); linie && aktualny->Edytor)
            linie->setText(QString::number(aktualny->Edytor->lineCount()));
    }
    int tykniecia = shell::tag(Timer1);
    const tools::KrokTimera1 krok = tools::krokTimera1(tykniecia);
    shell::setTag(Timer1, tykniecia);
    if (krok.koniecWstrzymania) {
        SprawdzanieWersji = false;
        AnalizaTrwa = false;
    }
    // The timer's own runs leave an unchanged document alone; ANL1Click's tick asks for one.
    if (krok.analiza) {
        if (sender)
            Analizator->AnalizaZaplanowana();
        else
            AnalizaDokumentu();
    }
}

void TMGlowny::sprawdzZmianyNaDysku()
{
    try {
        for (int i = 0; i < IloscDokumentow(); ++i) {
            TEdytor *dokument = Dokumenty(i);
            const QString sciezka = dokument->NazwaPliku;
            const QFileInfo plik(sciezka);
            if (!plik.isAbsolute() || !plik.isFile()
                || !tools::zmienionyNaDysku(plik.lastModified(), dokument->CzasPliku))
                continue;
            g_pytanieMozliwe = false;
            const platform::Answer odpowiedz = platform::dialogs().ask(
                this, Komunikat(SlotUwaga),
                Komunikat(SlotZmodyfikowany) + sciezka + QStringLiteral("\r\n") + Komunikat(SlotOdswiezyc),
                platform::Buttons::YesNo, platform::MessageKind::Question);
            g_pytanieMozliwe = true;
            if (Dokumenty(i) != dokument || dokument->NazwaPliku != sciezka)
                break;  // the list changed under the question
            if (odpowiedz == platform::Answer::Yes)
                przeladujZDysku(*dokument);
            else
                dokument->CzasPliku = QFileInfo(sciezka).lastModified();
        }
    } catch (...) {
        g_pytanieMozliwe = true;  // the rest waits for the next tick
    }
}

void TMGlowny::przeladujZDysku(TEdytor &dokument)
{
    const QString sciezka = dokument.NazwaPliku;
    // A file that vanished or cannot be read leaves the document as it is.
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        dokument.CzasPliku = QFileInfo(sciezka).lastModified();
        return;
    }
    plik.close();
    PrzejdzDoDokumentu(sciezka, true);
    if (AktualnyDokument() != &dokument)
        return;
    dokument.Modyfikowany = false;
    TrybNowego() = shell::TrybPrzeladuj;
    NazwaNowego() = sciezka;
    OpcNowyExecute();
    if (AktualnyDokument() == &dokument)
        Wczytaj_plik(sciezka);
}

void TMGlowny::ANL1Click(QObject *sender)
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || Prawy_Pasek->isHidden() || PageControl2->currentWidget() != ZakladkaAnal)
        return;
    platform::OperationCode code(KodOperacji, KodANL1Click);
    const int tag = shell::tag(sender);
    switch (tag) {
    case 7:
        dokument->Czas = 0;
        break;
    case 8:
        dokument->IloscZnakow = 0;
        break;
    case 9:
    case 10:
        dokument->Czas = 0;
        dokument->IloscZnakow = 0;
        break;
    default:
        if ((tag >= 1 && tag <= 6) || tag == 11)
            if (QLineEdit *cel = pole(ZakladkaAnal, tag))
                cel->setFocus();
        break;
    }
    if (QLineEdit *znaki = pole(ZakladkaAnal, 10))
        znaki->setText(QString::number(dokument->IloscZnakow));
    Timer1Timer(nullptr);
}

void TMGlowny::SuwakMoved()
{
    platform::OperationCode code(KodOperacji, KodSuwakMoved);
    if (!Prawy_Pasek->isHidden())
        SzerokoscPaska = Prawy_Pasek->width();
    if (QWidget *panel = ZakladkaAnal->findChild<QWidget *>(QStringLiteral("PanelAnaliza")))
        tools::rozlozPanelStatystyk(panel, panel->width());
    // The tag inspector's rows take the same split.
    if (auto *ramka = findChild<authoring::PanelInspektora *>())
        ramka->rozmiescWiersze();
}

void TMGlowny::FormResize()
{
    platform::OperationCode code(KodOperacji, KodFormResize);
    // The trees take the panel's height from its layout; the statistics rows follow the width.
    SuwakMoved();
}

void TMGlowny::G01Click()
{
    G01->setChecked(!G01->isChecked());  // the panel and its splitter follow the check
}

void TMGlowny::G01x2Click(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodSuwakMoved);
    if (auto *item = qobject_cast<QAction *>(sender); item && (item == G01x1 || item == G01x2))
        item->setChecked(true);
    Konf_Wyrownanie = G01x1 && G01x1->isChecked();
    Suwak->insertWidget(Konf_Wyrownanie ? 0 : 1, Prawy_Pasek);
}

void TMGlowny::ListaPlikowDblClick()
{
    if (!PanelKatalogu)
        return;
    const QString plik = PanelKatalogu->wybranyPlik();
    if (plik.isEmpty() || !QFileInfo(plik).isFile())
        return;
    OtworzDokument(plik);
}

void TMGlowny::rozmiarDokumentu(const QString &rozmiar)
{
    if (QLineEdit *wielkosc = pole(ZakladkaAnal, 2))
        wielkosc->setText(rozmiar);
}
