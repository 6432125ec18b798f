/*
 * Runs a three-page wizard that collects the parts of a PHP class and inserts the skeleton
 * kodKlasy makes of them. One button steps through the pages and on the last calls generuj(),
 * which reads the fields and either warns and stays open or inserts the text and accepts the
 * dialog. m_klasy, filled in the constructor, serves the base class list, the colour of the name
 * field and the check for a taken name. Key presses in the name fields pass through eventFilter()
 * before the widgets see them.
 */
#include "authoring/references/tkreatorklas.h"

#include "authoring/insertion/insertion_target.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/references/class_code.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace authoring {

namespace {

constexpr int kWiersze = 99;  // the grids' 100 rows less their header row

// A cell never filled in has no item, so item() gives null; it reads as empty text.
QString komorka(const QTableWidget *t, int wiersz, int kolumna)
{
    const QTableWidgetItem *item = t->item(wiersz, kolumna);
    return item ? item->text() : QString();
}

}  // namespace

TKreatorKlas::TKreatorKlas(const KontekstWstawiania &kontekst, const QStringList &klasy, QWidget *parent)
        : QDialog(parent), m_kontekst(kontekst)
{
    // Names starting with "@" are left out, so they are neither offered as a base class nor count
    // as taken.
    for (const QString &k : klasy)
        if (!k.startsWith(u'@'))
            m_klasy << k;
    shell::nazwany(this, "KreatorKlas");
    setWindowTitle(QStringLiteral("Kreator klas"));
    resize(480, 380);
    const shell::Formularz f(this, m_kontekst.plaskie);
    auto *uklad = new QVBoxLayout(this);
    PageControl2 = f.nowy<QTabWidget>("PageControl2");

    Edit1 = f.edycja("Edit1", 60);
    ComboBox1 = f.listaPisana("ComboBox1");
    Edit2 = f.edycja("Edit2", 100);
    Edit3 = f.edycja("Edit3", 100);
    Memo1 = f.nowy<QPlainTextEdit>("Memo1");
    auto *ogolne = new QFormLayout;
    ogolne->addRow(f.etykieta("Label1", QStringLiteral("&Nazwa klasy:"), Edit1), Edit1);
    ogolne->addRow(f.etykieta("Label2", QStringLiteral("Klasa &bazowa:"), ComboBox1), ComboBox1);
    ogolne->addRow(f.etykieta("Label3", QStringLiteral("A&utor:"), Edit2), Edit2);
    ogolne->addRow(f.etykieta("Label4", QStringLiteral("&E-Mail:"), Edit3), Edit3);
    ogolne->addRow(f.etykieta("Label5", QStringLiteral("&Opis:"), Memo1), Memo1);
    Tabela1 = f.nowy<QTableWidget>("Tabela1", kWiersze, 3);
    Tabela2 = f.nowy<QTableWidget>("Tabela2", kWiersze, 2);
    auto *zmienne = new QVBoxLayout;
    zmienne->addWidget(Tabela1);
    auto *metody = new QVBoxLayout;
    metody->addWidget(Tabela2);
    for (QTableWidget *t : {Tabela1, Tabela2})
        t->horizontalHeader()->setStretchLastSection(true);
    // Each row makes a tab with a group box around one of the layouts built above; setLayout()
    // gives the box the layout and its widgets. The button handlers rely on three pages, the last
    // at index 2.
    const struct {
        const char *nazwa;
        const char *podpis;
        const char *grupa;
        const char *tytul;
        QLayout *zawartosc;
    } etapy[] = {{"TabSheet1", "Etap 1:", "GroupBox1", " Ustawienia ogólne: ", ogolne},
                 {"TabSheet2", "Etap 2:", "GroupBox2", " Właściwości: ", zmienne},
                 {"TabSheet3", "Etap 3:", "GroupBox3", " Prototypy metod: ", metody}};
    for (const auto &e : etapy) {
        QWidget *strona = f.zakladka(PageControl2, e.nazwa, QString::fromUtf8(e.podpis));
        QGroupBox *g = f.w(strona).grupa(e.grupa, QString::fromUtf8(e.tytul), false);
        g->setLayout(e.zawartosc);
        (new QVBoxLayout(strona))->addWidget(g);
    }
    uklad->addWidget(PageControl2, 1);

    // The wizard's steps are plain buttons, flat or not.
    BitBtn4 = shell::Formularz(this).przycisk("BitBtn4", QStringLiteral("&WSTECZ"));
    BitBtn5 = shell::Formularz(this).przycisk("BitBtn5", QStringLiteral("&DALEJ"));
    SpeedButton2 = f.narzedzie("SpeedButton2", QStringLiteral("&Anuluj"));  // FormCreate
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(SpeedButton2);
    przyciski->addStretch();
    przyciski->addWidget(BitBtn4);
    przyciski->addWidget(BitBtn5);
    uklad->addLayout(przyciski);

    Edit1->installEventFilter(this);
    // The combo box and its inner line edit are both watched, so a key is checked whichever of
    // them gets it.
    ComboBox1->installEventFilter(this);
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->installEventFilter(this);
    Edit2->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &TKreatorKlas::Edit1Change);
    connect(PageControl2, &QTabWidget::currentChanged, this, &TKreatorKlas::PageControl2Change);
    connect(BitBtn5, &QPushButton::clicked, this, &TKreatorKlas::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TKreatorKlas::BitBtn4Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::reject);
    // The pages were added before the signals were connected, so both handlers run once by hand to
    // set the first state.
    PageControl2Change();
    Edit1Change();
}

void TKreatorKlas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow empties the base class, so it must not run when the window system merely restores
    // the dialog.
    if (!event->spontaneous())
        FormShow();
}

void TKreatorKlas::FormShow()
{
    ZaladujJezyk(this);
    ComboBox1->clear();
    ComboBox1->addItems(m_klasy);
    // Filling an empty combo box selects its first item; clearing the text keeps that from being
    // taken as the base class.
    ComboBox1->setEditText(QString());
    const QString odstep = QStringLiteral("   ");
    Tabela1->setHorizontalHeaderLabels({odstep + m_kontekst.tekst(shell::SlotNazwa),
                                        odstep + m_kontekst.tekst(shell::SlotWartosc),
                                        odstep + m_kontekst.tekst(shell::SlotKomentarz)});
    Tabela2->setHorizontalHeaderLabels(
        {odstep + m_kontekst.tekst(shell::SlotNazwa), odstep + m_kontekst.tekst(shell::SlotParametry)});
    // The button's caption depends on the page, so it is set again once the language is loaded.
    PageControl2Change();
    Edit1->setFocus();
}

void TKreatorKlas::Edit1Change()
{
    bool zajeta = false;
    // Case is ignored, as in kodKlasy: with "Koszyk" in the list, "koszyk" turns red. The colour
    // is only a hint; the refusal comes in generuj().
    for (const QString &k : m_klasy)
        zajeta = zajeta || k.compare(Edit1->text(), Qt::CaseInsensitive) == 0;
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Text, zajeta ? QColor(Qt::red) : QColor(0, 0, 128));
    Edit1->setPalette(p);
}

void TKreatorKlas::PageControl2Change()
{
    const int strona = PageControl2->currentIndex();
    BitBtn4->setEnabled(strona > 0);
    BitBtn5->setText(m_kontekst.tekst(strona == 2 ? shell::SlotZakoncz : shell::SlotDalej));
    shell::ustawKodKlasy(BitBtn5, 'B');
}

void TKreatorKlas::BitBtn5Click()
{
    const int strona = PageControl2->currentIndex();
    // Changing the page emits currentChanged, through which PageControl2Change updates both
    // buttons.
    if (strona < 2)
        PageControl2->setCurrentIndex(strona + 1);
    else
        generuj();
}

void TKreatorKlas::BitBtn4Click()
{
    if (PageControl2->currentIndex() > 0)
        PageControl2->setCurrentIndex(PageControl2->currentIndex() - 1);
}

void TKreatorKlas::generuj()
{
    OpisKlasy o;
    o.nazwa = Edit1->text();
    o.bazowa = ComboBox1->currentText();
    o.autor = Edit2->text();
    o.email = Edit3->text();
    // Splitting an empty text would give one empty line; the test leaves opis with none.
    if (!Memo1->toPlainText().isEmpty())
        o.opis = Memo1->toPlainText().split(u'\n');
    // All 99 rows are passed on, blank ones too, as kodKlasy skips variables without a name.
    for (int w = 0; w < Tabela1->rowCount(); ++w)
        o.zmienne.append({komorka(Tabela1, w, 0), komorka(Tabela1, w, 1), komorka(Tabela1, w, 2)});
    for (int w = 0; w < Tabela2->rowCount(); ++w)
        o.metody.append({komorka(Tabela2, w, 0), komorka(Tabela2, w, 1)});
    const KodKlasy kod = kodKlasy(o, m_klasy);
    // Takes the message first and the caption second, the reverse of show().
    const auto blad = [this](int tekst, int podpis) {
        platform::dialogs().show(this, m_kontekst.tekst(podpis), m_kontekst.tekst(tekst),
                                 platform::MessageKind::Warning);
    };
    // Each error returns before accept(), so the wizard stays open with its fields as typed.
    switch (kod.blad) {
    case KodKlasy::BrakNazwy:
        return blad(shell::SlotBrakNazwyKlasy, shell::SlotBrakDanych);
    case KodKlasy::KlasaIstnieje:
        return blad(shell::SlotKlasaIstnieje, shell::SlotBlad);
    case KodKlasy::SpacjaWZmiennej:
        return blad(shell::SlotSpacjaWZmiennej, shell::SlotBlad);
    case KodKlasy::SpacjaWFunkcji:
        return blad(shell::SlotSpacjaWFunkcji, shell::SlotBlad);
    case KodKlasy::Brak:
        break;
    }
    if (TSynEdit *edytor = edytorDoWstawiania(m_kontekst.dokument)) {
        // Back to column 1, so that the class does not begin in the middle of a line.
        edytor->setCaretXY({edytor->caretY(), 1});
        wstawBajty(m_kontekst.dokument, edytor->bytesOf(kod.tekst));  // in the document's own letters
    }
    accept();
}

// Returns true when the key is to be swallowed. Only the first character of its text is judged:
// "A" passes, a blank is stopped, and keys without text, such as the arrows, go through.
bool TKreatorKlas::BezSpacji(QKeyEvent *event)
{
    const QString tekst = event->text();
    if (event->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // Tab moves on and Delete deletes: they type no character.
    const int key = event->key();
    // Their text can still hold a character, 9 for Tab or 127 for Delete, which the test below
    // would stop.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return false;
    return !tekst.isEmpty() && !znakNazwyKlasy(tekst[0]);
}

bool TKreatorKlas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // An author's name may hold blanks, so this field gets the Esc handling alone.
        if (watched == Edit2) {
            if (k->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
        } else if (BezSpacji(k)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TKreatorKlas::keyPressEvent(QKeyEvent *event)
{
    // Serves the fields without the filter, whose unused key presses come up to the dialog.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace authoring
