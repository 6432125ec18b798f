/*
 * Drives the side panel from its timer, buttons and splitter. zbuduj must run first, since it
 * stores the widget pointers the handlers work on. A tick enters Timer1Timer, which adds to the
 * documents' working time, asks about files changed on disk, refreshes the visible statistics and
 * steps the analysis schedule; a statistics button changes its counters and then enters the same
 * method with a null sender. Work on documents and on the window goes out through m_host.
 */
#include "tools/side_panel/side_panel_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "tools/side_panel/folder_panel.h"
#include "tools/side_panel/side_panel_host.h"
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

namespace tools {

namespace {

// The statistics panel lays itself out whenever its width changes.
class UkladStatystyk : public QObject {
public:
    // The filter is a child of the panel it watches and is deleted with it. It keeps its own copy
    // of the pointers, so the panel's widgets must be built before it is made.
    explicit UkladStatystyk(const PanelStatystyk &panel) : QObject(panel.PanelAnaliza), m_panel(panel) {}
    bool eventFilter(QObject *, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Resize)
            rozlozPanelStatystyk(m_panel, m_panel.PanelAnaliza->width());
        // False lets the panel handle the resize itself as well.
        return false;
    }

private:
    PanelStatystyk m_panel;
};

}  // namespace

SidePanelController::SidePanelController(shell::OknoGlowne &okno, std::unique_ptr<SidePanelHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

SidePanelController::~SidePanelController() = default;

// The statistics panel, the menu and the "Katalog" page may each be null, and their part is then
// skipped. Timer1 and Suwak are needed. A second call would connect the same signals again, and
// one tick would then count twice.
void SidePanelController::zbuduj(const MiejscaPanelu &miejsca)
{
    m_w = miejsca;
    QWidget *okno = m_okno.okno();
    if (QWidget *panel = m_w.Statystyki.PanelAnaliza) {
        panel->installEventFilter(new UkladStatystyk(m_w.Statystyki));
        // ANL[0] has no button, so the loop meets a null pointer there and passes over it.
        for (QToolButton *przycisk : m_w.Statystyki.ANL)
            if (przycisk)
                connect(przycisk, &QToolButton::clicked, this, [this, przycisk] { ANL1Click(przycisk); });
    }
    connect(m_w.Timer1, &QTimer::timeout, this, [this] { Timer1Timer(m_w.Timer1); });
    connect(m_w.Suwak, &QSplitter::splitterMoved, this, &SidePanelController::SuwakMoved);

    // "Wyrównanie do lewej" / "Wyrównanie do prawej" under "Pokaż panel".
    if (QMenu *menu = m_w.Pokazpanel1) {
        G01x1 = shell::nazwanaAkcja(okno, QStringLiteral("G01x1"), QStringLiteral("Wyrównanie do lewej"));
        G01x2 = shell::nazwanaAkcja(okno, QStringLiteral("G01x2"), QStringLiteral("Wyrównanie do prawej"));
        // An action group is exclusive by default: checking one item unchecks the other, and
        // G01x2Click relies on this when it reads only G01x1.
        auto *grupa = new QActionGroup(okno);
        for (QAction *item : {G01x1, G01x2}) {
            item->setCheckable(true);
            grupa->addAction(item);
            menu->addAction(item);
            connect(item, &QAction::triggered, this, [this, item] { G01x2Click(item); });
        }
        // The pair shows the alignment the settings chose.
        connect(menu, &QMenu::aboutToShow, this,
                [this] { (m_okno.ustawienia().Konf_Wyrownanie ? G01x1 : G01x2)->setChecked(true); });
        (m_okno.ustawienia().Konf_Wyrownanie ? G01x1 : G01x2)->setChecked(true);
    }

    // The "Katalog" tab.
    if (QWidget *zakladka = m_w.ZakladkaKatalog) {
        auto *uklad = new QVBoxLayout(zakladka);
        uklad->setContentsMargins(0, 0, 0, 0);
        PanelKatalogu = shell::Formularz(zakladka).nowy<tools::PanelKatalogu>("PanelKatalogu");
        uklad->addWidget(PanelKatalogu);
        connect(PanelKatalogu, &tools::PanelKatalogu::katalogZmieniony, this,
                [this](const QString &katalog) { m_host->sciezkaOkna(QDir::toNativeSeparators(katalog)); });
        connect(PanelKatalogu, &tools::PanelKatalogu::plikOtwierany, this, &SidePanelController::ListaPlikowDblClick);
        // Comes after the connections, so that the first katalogZmieniony already reaches the
        // host.
        PanelKatalogu->ustawKatalog(QDir::homePath());
    }
}

// A null sender means the call came from ANL1Click: neither working time nor the disk is looked
// at, and a due analysis is asked for through analizaDokumentu instead of analizaZaplanowana.
void SidePanelController::Timer1Timer(QObject *sender)
{
    shell::DocumentList &lista = m_okno.dokumenty().lista();
    TEdytor *aktualny = m_okno.aktualnyDokument();
    if (!aktualny || lista.IloscDokumentow() == 0)
        return;
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodTimer1Timer);
    m_host->pokazReklame();
    if (sender) {
        // Working time grows for each open document, not just for the one in front.
        for (int i = 0; i < lista.IloscDokumentow(); ++i)
            ++lista.Dokument(i)->Czas;
        // Files changed on disk wait while a command (a run) holds the window.
        if (m_pytanieMozliwe && !m_host->oknoZajete())
            sprawdzZmianyNaDysku();
    }
    aktualny = m_okno.aktualnyDokument();  // a reload question ran the event loop
    QWidget *zakladka = m_w.ZakladkaAnal;
    // The fields are written only while the side panel shows the analysis tab. With Czas 90 and
    // IloscZnakow 180 they read "1:30", "120.00" and "2.00".
    if (aktualny && !m_w.Prawy_Pasek->isHidden() && m_w.PageControl2->currentWidget() == zakladka) {
        if (QLineEdit *czas = m_w.Statystyki.pole(7))
            czas->setText(czasPracy(aktualny->Czas));
        const TempoPisania tempo = tempoPisania(aktualny->IloscZnakow, aktualny->Czas);
        if (QLineEdit *naMinute = m_w.Statystyki.pole(8))
            naMinute->setText(tempo.naMinute);
        if (QLineEdit *naSekunde = m_w.Statystyki.pole(9))
            naSekunde->setText(tempo.naSekunde);
        if (QLineEdit *linie = m_w.Statystyki.pole(11); linie && aktualny->Edytor)
            linie->setText(QString::number(aktualny->Edytor->lineCount()));
    }
    // The tick count is kept in the timer's tag between calls, so nothing else may use that tag.
    int tykniecia = shell::tag(m_w.Timer1);
    const KrokTimera1 krok = krokTimera1(tykniecia);
    shell::setTag(m_w.Timer1, tykniecia);
    if (krok.koniecWstrzymania)
        m_host->koniecWstrzymania();
    // The timer's own runs leave an unchanged document alone; ANL1Click's tick asks for one.
    if (krok.analiza) {
        if (sender)
            m_host->analizaZaplanowana();
        else
            m_host->analizaDokumentu();
    }
}

void SidePanelController::sprawdzZmianyNaDysku()
{
    const shell::DocumentList &lista = m_okno.dokumenty().lista();
    try {
        for (int i = 0; i < lista.IloscDokumentow(); ++i) {
            TEdytor *dokument = lista.Dokument(i);
            const QString sciezka = dokument->NazwaPliku;
            const QFileInfo plik(sciezka);
            // Only a document with an absolute path to an existing file has a disk time worth
            // comparing. A deleted file raises no question.
            if (!plik.isAbsolute() || !plik.isFile() || !zmienionyNaDysku(plik.lastModified(), dokument->CzasPliku))
                continue;
            m_pytanieMozliwe = false;
            const platform::Answer odpowiedz = platform::dialogs().ask(
                m_okno.okno(), m_okno.komunikat(shell::SlotUwaga),
                m_okno.komunikat(shell::SlotZmodyfikowany) + sciezka + QStringLiteral("\r\n")
                    + m_okno.komunikat(shell::SlotOdswiezyc),
                platform::Buttons::YesNo, platform::MessageKind::Question);
            // Restored before the check below, because its break would otherwise leave the
            // question switched off for good.
            m_pytanieMozliwe = true;
            // The pointer is compared first: a document closed during the question is no longer at
            // this index, and its name must not be read then.
            if (lista.Dokument(i) != dokument || dokument->NazwaPliku != sciezka)
                break;  // the list changed under the question
            // After a refusal the present disk time is kept, so this change is not asked about at
            // each tick; only a newer one brings the question back.
            if (odpowiedz == platform::Answer::Yes)
                przeladujZDysku(*dokument);
            else
                dokument->CzasPliku = QFileInfo(sciezka).lastModified();
        }
    } catch (...) {
        m_pytanieMozliwe = true;  // the rest waits for the next tick
    }
}

// Replaces the document's text with the file's: bring the document to the front, mark it saved,
// let the host make a new document in reload mode, then load the file. The host acts on the
// current document, so before the destructive steps the current one is compared with the one
// meant.
void SidePanelController::przeladujZDysku(TEdytor &dokument)
{
    const QString sciezka = dokument.NazwaPliku;
    // A file that vanished or cannot be read leaves the document as it is.
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        // The time is kept so that an unreadable file does not bring the question back each
        // second. For a vanished file it is invalid, and zmienionyNaDysku then counts the file as
        // changed once it returns.
        dokument.CzasPliku = QFileInfo(sciezka).lastModified();
        return;
    }
    plik.close();
    m_host->przejdzDoDokumentu(sciezka, true);
    if (m_okno.aktualnyDokument() != &dokument)
        return;
    shell::oznaczZapisany(dokument);
    shell::DocumentList &lista = m_okno.dokumenty().lista();
    // nowyDokument takes no arguments, so the mode and the path have to stand in the list before
    // the call.
    lista.TrybNowego = shell::TrybPrzeladuj;
    lista.NazwaNowego = sciezka;
    m_host->nowyDokument();
    if (m_okno.aktualnyDokument() == &dokument)
        m_host->wczytajPlik(sciezka);
}

void SidePanelController::ANL1Click(QObject *sender)
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    QWidget *zakladka = m_w.ZakladkaAnal;
    if (!dokument || m_w.Prawy_Pasek->isHidden() || m_w.PageControl2->currentWidget() != zakladka)
        return;
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodANL1Click);
    const int tag = shell::tag(sender);
    // Decided by the tag, which is not always the button's number: ANL10 has tag 8, ANL8 has 9 and
    // ANL9 has 10. The two rate buttons clear both counters, since a rate is made of characters
    // and time.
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
        // For these tags the tag and the field number agree, so the tag can be used to find the
        // field.
        if ((tag >= 1 && tag <= 6) || tag == 11)
            if (QLineEdit *cel = m_w.Statystyki.pole(tag))
                cel->setFocus();
        break;
    }
    // Timer1Timer does not write field 10, so the count is shown from here.
    if (QLineEdit *znaki = m_w.Statystyki.pole(10))
        znaki->setText(QString::number(dokument->IloscZnakow));
    // Shows a reset without waiting for the next tick: a cleared time appears as "0:0" and the
    // rates as "--".
    Timer1Timer(nullptr);
}

void SidePanelController::SuwakMoved()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodSuwakMoved);
    // The width is passed on only while the side panel is not hidden, so the host is not told a
    // width nobody sees.
    if (!m_w.Prawy_Pasek->isHidden())
        m_host->szerokoscPaska(m_w.Prawy_Pasek->width());
    if (QWidget *panel = m_w.Statystyki.PanelAnaliza)
        rozlozPanelStatystyk(m_w.Statystyki, panel->width());
    // The tag inspector's rows take the same split.
    m_host->rozmiescWierszeInspektora();
}

void SidePanelController::FormResize()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodFormResize);
    // The trees take the panel's height from its layout; the statistics rows follow the width.
    SuwakMoved();
}

void SidePanelController::G01Click()
{
    m_w.G01->setChecked(!m_w.G01->isChecked());  // the panel and its splitter follow the check
}

void SidePanelController::G01x2Click(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodSuwakMoved);
    // Checks the item by hand, so a direct call has the same effect as a click, which has already
    // checked it.
    if (auto *item = qobject_cast<QAction *>(sender); item && (item == G01x1 || item == G01x2))
        item->setChecked(true);
    // A reference into the settings: the assignment below changes the setting itself. While G01x1
    // is null the result is false, the right side.
    bool &wyrownanie = m_okno.ustawienia().Konf_Wyrownanie;
    wyrownanie = G01x1 && G01x1->isChecked();
    // The splitter moves a widget it already holds, so index 0 puts the side panel left of the
    // documents and index 1 right of them.
    m_w.Suwak->insertWidget(wyrownanie ? 0 : 1, m_w.Prawy_Pasek);
}

void SidePanelController::ListaPlikowDblClick()
{
    if (!PanelKatalogu)
        return;
    const QString plik = PanelKatalogu->wybranyPlik();
    // The file may have gone since the list was filled, so it is looked up again before opening.
    if (plik.isEmpty() || !QFileInfo(plik).isFile())
        return;
    m_host->otworzDokument(plik);
}

void SidePanelController::rozmiarDokumentu(const QString &rozmiar)
{
    if (QLineEdit *wielkosc = m_w.Statystyki.pole(2))
        wielkosc->setText(rozmiar);
}

}  // namespace tools
