/*
 * Runs the converter window, which works on open documents, on a folder's files, or on both in one
 * go. Showing it restores the stored choices and starts a timer, whose fourth tick fills the code
 * page lists. OK then takes the two code pages from the lists, converts the documents, marks the
 * current one if asked, walks the folder, stores the choices and closes. Event processing goes on
 * during the question and the folder walk, so Dzialaj carries a cancel into the walk and documents
 * are checked again after the question.
 */
#include "tools/code_page_converter/tkonwerter.h"

#include "platform/editor/editor_guards.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/browse_for_folder.h"
#include "shell/code_pages/charset_declaration.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/code_pages/editor_declaration.h"
#include "shell/code_pages/utf8_conversion.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_format.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "tools/code_page_converter/converter_choices.h"
#include "tools/code_page_converter/folder_conversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace cp = shell::codepages;

namespace {

// The order is that of the pola arrays in FormShow and BitBtn2Click: CheckBox4, CheckBox2,
// CheckBox3, CheckBox1. Changing one alone would store a choice under another's name.
const char *const kWartosci[] = {"KonwerAkt", "KonwerWszy", "KonwerPli", "KonwerZmien"};

}  // namespace

TKonwerter::TKonwerter(const KontekstKonwertera &kontekst, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_kontekst(kontekst)
{
    setObjectName(QStringLiteral("Konwerter"));
    setWindowTitle(QStringLiteral("Konwerter polskich znaków"));
    const bool plaskie = kontekst.okno && kontekst.okno->ustawienia().Konf_PlaskieIkony;
    const shell::Formularz f(this, plaskie);
    auto *uklad = new QVBoxLayout(this);
    auto *listy = new QGridLayout;
    auto *label1 = f.etykieta("Label1", QStringLiteral("Konwertuj z:"));
    auto *label2 = f.etykieta("Label2", QStringLiteral("Konwertuj do:"));
    ComboBox1 = f.lista("ComboBox1");
    ComboBox2 = f.lista("ComboBox2");
    listy->addWidget(label1, 0, 0);
    listy->addWidget(ComboBox1, 0, 1);
    listy->addWidget(label2, 1, 0);
    listy->addWidget(ComboBox2, 1, 1);
    uklad->addLayout(listy);
    CheckBox4 = f.pole("CheckBox4", QStringLiteral("Konweruj aktualny dokument"));
    CheckBox4->setChecked(true);
    CheckBox1 = f.pole("CheckBox1", QStringLiteral("Zmień kodowanie dokumentu"));
    CheckBox2 = f.pole("CheckBox2", QStringLiteral("Konwertuj we wszystkich otwartych"));
    CheckBox3 = f.pole("CheckBox3", QStringLiteral("Pliki w katalogu"));
    for (QCheckBox *c : {CheckBox4, CheckBox1, CheckBox2, CheckBox3})
        uklad->addWidget(c);
    auto *sciezka = new QHBoxLayout;
    Edit1 = f.edycja("Edit1");
    SpeedButton9 = shell::Formularz(this).przyciskSzybki("SpeedButton9", QStringLiteral("..."));
    sciezka->addWidget(Edit1, 1);
    sciezka->addWidget(SpeedButton9);
    uklad->addLayout(sciezka);
    auto *przyciski = new QHBoxLayout;
    SpeedButton1 = f.przyciskSzybki("SpeedButton1", QStringLiteral("&OK"));
    SpeedButton2 = f.przyciskSzybki("SpeedButton2", QStringLiteral("&Anuluj"));
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    uklad->addLayout(przyciski);
    Timer1 = f.zegar("Timer1", 200);
    connect(Timer1, &QTimer::timeout, this, &TKonwerter::Timer1Timer);
    connect(CheckBox3, &QCheckBox::clicked, this, &TKonwerter::CheckBox3Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &TKonwerter::SpeedButton9Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TKonwerter::BitBtn2Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TKonwerter::BitBtn1Click);
    // The filter sees a key before the widget does, so Escape and Enter act on the window even
    // while a list or CheckBox1 has the focus.
    for (QWidget *w :
         {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(ComboBox2), static_cast<QWidget *>(CheckBox1)})
        w->installEventFilter(this);
    // Comes last because it writes into Edit1, which must exist by then.
    FormCreate();
}

QString TKonwerter::kluczRejestru() { return shell::settingsKey() + QStringLiteral("Konwerter\\"); }

void TKonwerter::FormCreate()
{
    const TEdytor *dokument = m_kontekst.okno ? m_kontekst.okno->aktualnyDokument() : nullptr;
    QString katalog = m_kontekst.katalogProgramu;
    if (dokument && !shell::bezNazwy(dokument->NazwaPliku, m_kontekst.okno->komunikat(shell::SlotBezNazwy)))
        katalog = QFileInfo(dokument->NazwaPliku).absolutePath() + QLatin1Char('/');
    Edit1->setText(katalog + QStringLiteral("*.htm"));
    Licznik = 0;
}

void TKonwerter::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // they must not reset the user's choices or restart the timer.
    if (!event->spontaneous())
        FormShow();
}

void TKonwerter::FormShow()
{
    ZaladujJezyk(this);
    platform::Registry rejestr(m_kontekst.klucz);
    QCheckBox *pola[] = {CheckBox4, CheckBox2, CheckBox3, CheckBox1};
    if (rejestr.openKeyReadOnly(kluczRejestru()))
        for (int i = 0; i < 4; ++i) {
            qint32 w = 0;
            // A value that cannot be read leaves its box as it was, which on the first show means
            // CheckBox4 ticked and the others clear.
            if (rejestr.tryReadInteger(QLatin1String(kWartosci[i]), w) == platform::RegRead::Ok)
                pola[i]->setChecked(w != 0);
        }
    // Follows the registry read so that stored ticks cannot survive when there is no document to
    // act on.
    if (!m_kontekst.okno || !m_kontekst.okno->aktualnyDokument())
        for (QCheckBox *c : {CheckBox4, CheckBox2, CheckBox1}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    // setChecked does not emit clicked, so the path field is brought in line with the restored
    // tick here.
    CheckBox3Click();
    Dzialaj = true;
    m_tyk = 0;
    Timer1->start();
}

// The first three ticks raise m_tyk from 0 to 3 and the fourth calls Test. m_tyk is then 500,
// above the limit of 400, so a further tick would do nothing until FormShow sets it back to 0.
void TKonwerter::Timer1Timer()
{
    if (m_tyk >= 400)
        return;
    if (m_tyk == 3) {
        m_tyk = 500;
        Timer1->stop();
        Test();
        return;
    }
    ++m_tyk;
}

void TKonwerter::Test()
{
    // Both lists are emptied first, so calling Test again does not double the entries.
    ComboBox1->clear();
    ComboBox1->addItems(tools::pozycjeZrodla());
    ComboBox2->clear();
    ComboBox2->addItems(tools::pozycjeCelu());
    // The code pages in their order, the first named in the language shown.
    if (m_kontekst.okno)
        ComboBox2->setItemText(0, m_kontekst.okno->komunikat(shell::SlotBezPolskich));
    const bool aktualny = CheckBox4->isChecked() && CheckBox4->isEnabled();
    // Stays -1 when there is nothing to detect from, and wyboryPoczatkowe then shows "-DETEKCJA-".
    int wykryte = -1;
    if (aktualny && m_kontekst.kodowania && m_kontekst.okno->aktualnyDokument()
        && m_kontekst.okno->aktualnyDokument()->Edytor)
        wykryte = m_kontekst.kodowania->RozpoznajKodowanie(m_kontekst.okno->aktualnyDokument()->Edytor->text());
    const tools::WyboryPoczatkowe w = tools::wyboryPoczatkowe(aktualny, wykryte);
    ComboBox1->setCurrentIndex(ComboBox1->findText(w.zrodlo));
    ComboBox2->setCurrentIndex(ComboBox2->findText(w.cel));
}

void TKonwerter::CheckBox3Click()
{
    Edit1->setEnabled(CheckBox3->isChecked());
    SpeedButton9->setEnabled(CheckBox3->isChecked());
}

void TKonwerter::SpeedButton9Click()
{
    platform::TBrowseForFolder browser;
    browser.Caption = QStringLiteral("Wybór katalogu");
    browser.StatusText = QStringLiteral("Wybierz katalog");
    browser.FolderName = tools::rozdzielSciezke(Edit1->text()).katalog;
    // Only the folder is chosen here: a mask typed before is replaced by "*.htm", while a
    // cancelled choice leaves the field alone.
    if (browser.Execute(this))
        Edit1->setText(browser.FolderName + QStringLiteral("/*.htm"));
}

// Needs an editor in the document and KodowanieZ and KodowanieDo already set. A UTF-8 document
// ignores KodowanieZ, since its form already tells how to read it.
void TKonwerter::konwertujDokument(TEdytor &dokument)
{
    TSynEdit &edytor = *dokument.Edytor;
    const QByteArray tekst = edytor.text();
    if (edytor.byteForm() == TSynEdit::ByteForm::Utf8) {
        // A UTF-8 text becomes the target's bytes; its undo history cannot span the change of form.
        const BufferCoord kursor = edytor.caretXY();
        const int gora = edytor.topLine();
        // The UTF-8 bytes were copied into tekst beforehand, so the change of form does not touch
        // what ZUtf8 converts.
        edytor.setByteForm(TSynEdit::ByteForm::Windows1250);
        edytor.loadText(cp::ZDeklaracja(cp::ZUtf8(tekst, KodowanieDo), {KodowanieDo, false}));
        edytor.setCaretXY(kursor);
        edytor.setTopLine(gora);
        dokument.UTF8 = false;
    } else {
        // The charset the page declares follows its new code page.
        const QByteArray nowy = cp::ZDeklaracja(cp::Konwertuj(KodowanieZ, KodowanieDo, tekst), {KodowanieDo, false});
        // An equal text is not set again, which spares the undo history an empty step; the
        // document is still marked as changed below.
        if (nowy != tekst) {
            // Both guards last to the end of this block, so they cover the new text and the return
            // of the caret and top line.
            platform::WstrzymaneRysowanie rysowanie(edytor);
            platform::BlokCofania cofanie(edytor);
            const BufferCoord kursor = edytor.caretXY();
            const int gora = edytor.topLine();
            edytor.setText(nowy);
            edytor.setCaretXY(kursor);
            edytor.setTopLine(gora);
        }
    }
    dokument.Kodowanie = cp::KodowanieWZakresie(KodowanieDo);
    dokument.OryginalneKodowanie = TEdytor::NigdyNieWczytany;
    shell::oznaczZmieniony(dokument);
    edytor.setModified(true);
}

// Works in two passes, first counting losses and then converting, so that a refusal leaves every
// document untouched. Only UTF-8 documents are counted.
bool TKonwerter::konwertujDokumenty(const QList<TEdytor *> &dokumenty)
{
    // What the target cannot hold of the UTF-8 documents is asked about before anything changes.
    int ile = 0;
    int linia = 0;
    for (TEdytor *d : dokumenty) {
        if (!d->Edytor || d->Edytor->byteForm() != TSynEdit::ByteForm::Utf8)
            continue;
        const cp::ZnakiPozaKodowaniem poza = cp::PozaKodowaniem(d->Edytor->text(), KodowanieDo);
        if (poza.ile > 0 && ile == 0)
            linia = poza.pierwszaLinia;
        ile += poza.ile;
    }
    // The window must exist here; BitBtn2Click calls this only with documents that came from it.
    shell::OknoGlowne &okno = *m_kontekst.okno;
    if (ile > 0) {
        const QString pytanie = shell::PodstawKomunikat(
            okno.komunikat(shell::SlotPozaKodowaniem),
            {cp::NazwaKodowania(KodowanieDo), QString::number(ile), QString::number(linia)});
        if (platform::dialogs().ask(this, okno.komunikat(shell::SlotUwaga), pytanie, platform::Buttons::OkCancel,
                                    platform::MessageKind::Warning)
            != platform::Answer::Ok)
            return false;
    }
    for (TEdytor *d : dokumenty)
        if (okno.dokumenty().lista().indeks(d) >= 0 && d->Edytor)  // the question ran the event loop
            konwertujDokument(*d);
    return true;
}

void TKonwerter::BitBtn2Click()
{
    // Events are processed while the work runs, so the controls are locked against a second start
    // or a changed choice. SpeedButton2 stays enabled to let the user cancel.
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox4, CheckBox1, CheckBox2, CheckBox3, Edit1, SpeedButton9,
                                                       SpeedButton1, ComboBox1, ComboBox2})
        w->setEnabled(false);
    QApplication::processEvents();
    // Looked up by name because "-DETEKCJA-" has to give -1, whereas its index in the list is 0.
    KodowanieZ = tools::kodowanieZNazwy(ComboBox1->currentText());
    KodowanieDo = cp::KodowanieWZakresie(ComboBox2->currentIndex());
    shell::OknoGlowne *okno = m_kontekst.okno;
    TEdytor *aktualny = okno ? okno->aktualnyDokument() : nullptr;
    // The boxes are disabled by now, so only the tick and the presence of a document count.
    const bool wAktualnym = CheckBox4->isChecked() && aktualny;
    const bool weWszystkich = CheckBox2->isChecked() && aktualny;
    QList<TEdytor *> dokumenty;
    if (wAktualnym)
        dokumenty << aktualny;
    if (weWszystkich)  // the current document once, even when it is converted alone too
        for (int i = 0; i < okno->dokumenty().lista().IloscDokumentow(); ++i)
            if (TEdytor *d = okno->dokumenty().lista().Dokument(i); d && d != aktualny)
                dokumenty << d;
    // Stays true when no document is to be converted, so CheckBox1 can mark the current document
    // on its own.
    bool konwertowane = true;
    if (!dokumenty.isEmpty())
        konwertowane = konwertujDokumenty(dokumenty);
    // Read again because the question processed events and the current document may have changed
    // or gone.
    aktualny = okno ? okno->aktualnyDokument() : nullptr;
    // Marking is skipped after a refusal. The other branch then passes on the code page the
    // document really has, converted or not.
    if (konwertowane && CheckBox1->isChecked() && aktualny && m_kontekst.kodowania) {
        m_kontekst.kodowania->Zmien_Kodowanie(KodowanieDo);
        // The declaration is adjusted only in a document that is not UTF-8, and the document
        // counts as changed only when that call reports true.
        if (!aktualny->UTF8 && aktualny->Edytor
            && shell::DeklaracjaZaKodowaniem(*aktualny->Edytor, {aktualny->Kodowanie, false}))
            shell::oznaczZmieniony(*aktualny);
    } else if (aktualny && m_kontekst.kodowania && !dokumenty.isEmpty())
        m_kontekst.kodowania->Zmien_Kodowanie(aktualny->Kodowanie);  // the status panel and letters
    // Does not depend on konwertowane: refusing the question spares the open documents, but the
    // folder is still converted.
    if (CheckBox3->isChecked()) {
        const tools::KatalogIMaska km = tools::rozdzielSciezke(Edit1->text());
        tools::KonwersjaKatalogu k;
        k.zrodlo = KodowanieZ;
        k.cel = KodowanieDo;
        // Reads the member anew at each folder, so a cancel during the walk takes effect at the
        // next one.
        k.dzialaj = [this] { return Dzialaj; };
        k.naPlik = [this](const QString &plik) {
            setWindowTitle(QStringLiteral("Proces: ") + plik);
            // Lets the caption repaint and a click on SpeedButton2 arrive between files; without
            // it Dzialaj could not change during the walk.
            QApplication::processEvents();
        };
        tools::WynikKatalogu wynik;
        tools::SzukajPRG(km.katalog, km.maska, k, wynik);
        // Adds to the total since the window was created, as only FormCreate sets it to 0.
        Licznik += wynik.licznik;
        QString tekst = (okno ? okno->komunikat(shell::SlotKonwertowanieZakonczone) : QString())
                        + QString::number(Licznik);
        if (wynik.utf8 > 0 && okno)
            tekst += QStringLiteral("\n") + okno->komunikat(shell::SlotKonwerterUtf8).arg(wynik.utf8);
        if (!wynik.bledy.isEmpty() && okno)
            tekst += QStringLiteral("\n") + okno->komunikat(shell::SlotKonwerterBledy).arg(wynik.bledy.size())
                     + QStringLiteral("\n") + wynik.bledy.join(QLatin1Char('\n'));
        platform::dialogs().show(this, windowTitle(), tekst,
                                 wynik.bledy.isEmpty() ? platform::MessageKind::Information
                                                       : platform::MessageKind::Warning);
    }
    platform::Registry rejestr(m_kontekst.klucz);
    // The key is opened for writing and created when absent, so the first use has somewhere to
    // store the choices.
    if (rejestr.openKey(kluczRejestru(), true)) {
        const QCheckBox *pola[] = {CheckBox4, CheckBox2, CheckBox3, CheckBox1};
        for (int i = 0; i < 4; ++i)
            rejestr.writeBool(QLatin1String(kWartosci[i]), pola[i]->isChecked());
    }
    accept();
}

void TKonwerter::BitBtn1Click()
{
    // Cleared before closing because SzukajPRG may still be running further up the call stack, and
    // closing the window does not end it.
    Dzialaj = false;
    reject();
}

bool TKonwerter::ComboBox1KeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        BitBtn1Click();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter can arrive while a conversion processes events; the disabled button keeps it from
        // starting another.
        if (SpeedButton1->isEnabled())
            BitBtn2Click();
        return true;
    }
    return true;  // the lists cannot be typed into
}

bool TKonwerter::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return ComboBox1KeyPress(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(obj, event);
}

// QDialog's own handler is not called, since its Escape would close the window without clearing
// Dzialaj.
void TKonwerter::keyPressEvent(QKeyEvent *event) { ComboBox1KeyPress(event); }
