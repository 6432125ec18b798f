/*
 * Builds the analyser window, then fills it once from a short timer, so that the window can appear
 * before the work starts. `Testuj` has the document saved to a temporary copy, parses that copy,
 * passes the items to `analizujStrone` and spreads the result over the fields and the grid's
 * model. If there is nothing to analyse or the copy can't be loaded, the dialog closes itself with
 * `reject`. Key presses in the child widgets pass through `eventFilter`, where a key set to 0
 * means "taken".
 */
#include "tools/page_analyser/tanalizator.h"

#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/tag.h"
#include "tools/page_analyser/page_report.h"
#include "tools/page_analyser/report_table.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int KolumnaSzerokosc = 100;
constexpr int WierszWysokosc = 15;

}  // namespace

TAnalizator::TAnalizator(const tools::KontekstAnalizatora &kontekst, QWidget *parent)
        : QDialog(parent), m_kontekst(kontekst), m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    setObjectName(QStringLiteral("Analizator"));
    setWindowTitle(QStringLiteral("Analizator dokumentu"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    const shell::Formularz f(this);
    QGroupBox *grupa = f.grupa("GroupBox1", QStringLiteral(" Informacje podstawowe: "), false);
    const shell::Formularz g = f.w(grupa);
    auto *siatka = new QGridLayout(grupa);
    // Each field with its label, by row and column pair of the group's grid.
    struct Miejsce {
        // A reference to the member pointer, so that the loop below sets Edit1 and the others
        // themselves.
        QLineEdit *&pole;
        const char *nazwa;
        const char *etykieta;
        const char *podpis;
        int wiersz;
        int para;
    };
    const Miejsce miejsca[] = {
        {Edit1, "Edit1", "Label1", "Nazwa pliku:", 0, 0}, {Edit2, "Edit2", "Label2", "Wielkość:", 1, 0},
        {Edit6, "Edit6", "Label3", "Całość:", 1, 1},      {Edit3, "Edit3", "Label4", "Odnośników:", 2, 0},
        {Edit7, "Edit7", "Label6", "Zakładek:", 2, 1},    {Edit8, "Edit8", "Label7", "Błędów:", 2, 2},
        {Edit4, "Edit4", "Label8", "Rysunków:", 3, 0},    {Edit5, "Edit5", "Label9", "Wielkość:", 3, 1},
        {Edit9, "Edit9", "Label10", "Błędów:", 3, 2},     {Edit10, "Edit10", "Label11", "Modem 33.6K:", 4, 0},
        {Edit11, "Edit11", "Label12", "Modem 56K", 4, 1},
    };
    for (const Miejsce &m : miejsca) {
        m.pole = g.edycja(m.nazwa);
        m.pole->setReadOnly(true);
        if (m.wiersz > 0)
            m.pole->setFixedWidth(90);
        siatka->addWidget(g.etykieta(m.etykieta, QString::fromUtf8(m.podpis)), m.wiersz, 2 * m.para);
        // Pair 1 takes columns 2 and 3. The file name in row 0 spans columns 1 to 5, beside all
        // three pairs, and for that reason gets no fixed width.
        siatka->addWidget(m.pole, m.wiersz, 2 * m.para + 1, 1, m.wiersz == 0 ? 5 : 1);
    }
    for (QLineEdit *p : {Edit8, Edit9, Edit10, Edit11})
        p->setText(QStringLiteral("0"));

    Label5 = f.etykieta("Label5", QStringLiteral("Odnośniki, zakładki i rysunki:"));
    m_tabela = new tools::TabelaRaportu(this);
    Tabela = f.nowy<QTableView>("Tabela");
    Tabela->setModel(m_tabela);
    Tabela->verticalHeader()->hide();
    Tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as high as the grid's lines of text, never lower than 15.
    Tabela->verticalHeader()->setDefaultSectionSize(std::max(WierszWysokosc, Tabela->fontMetrics().height() + 2));
    Tabela->horizontalHeader()->setDefaultSectionSize(KolumnaSzerokosc);
    Tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->setWordWrap(false);
    Tabela->setMinimumHeight(180);

    BitBtn1 = f.przyciskDialogu("BitBtn1", QStringLiteral("&OK"), true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(Label5);
    uklad->addWidget(Tabela, 1);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addStretch();
    uklad->addLayout(przyciski);

    // Must come after all the widgets are made: one added later would not pass its keys through
    // `eventFilter`.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    Timer1 = f.zegar("Timer1", 200);
    connect(Timer1, &QTimer::timeout, this, &TAnalizator::Timer1Timer);
    Timer1->start();
}

// Defined where `THTMLParser` is a complete type, which deleting `m_parser` needs.
TAnalizator::~TAnalizator() = default;

QString TAnalizator::komunikat(int slot) const { return m_kontekst.komunikat ? m_kontekst.komunikat(slot) : QString(); }

void TAnalizator::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TAnalizator::FormShow() { ZaladujJezyk(this); }

// The timer's tag counts the ticks. From a tag of 0 the third tick, about 600 ms after the start,
// runs the analysis.
void TAnalizator::Timer1Timer()
{
    const int tyki = shell::tag(Timer1);
    if (tyki == 2) {
        // Done before `Testuj`, so that a tick arriving during the analysis can't start a second
        // one: 500 matches neither branch.
        shell::setTag(Timer1, 500);
        Timer1->stop();
        Testuj();
    } else if (tyki < 100) {
        shell::setTag(Timer1, tyki + 1);
    }
}

void TAnalizator::pokazCzasy(qint64 bajty)
{
    Edit10->setText(tools::czasPobierania(bajty, tools::Modem33));
    Edit11->setText(tools::czasPobierania(bajty, tools::Modem56));
}

// Needs an editor, more than 9 characters of text and a `zapiszTemp` callback; otherwise the
// dialog closes without a report.
void TAnalizator::Testuj()
{
    TEdytor *dokument = m_edytor ? m_kontekst.dokument : nullptr;
    if (!dokument || m_edytor->characterCount() <= 9 || !m_kontekst.zapiszTemp) {
        reject();
        return;
    }
    // The analysis reads this copy, not the file at NazwaPliku. The copy's name is taken after the
    // save, so that a name set by the save is seen.
    m_kontekst.zapiszTemp(*dokument);
    const QString kopia = dokument->NazwaTemp;
    const QString bezNazwy = komunikat(shell::SlotBezNazwy);
    // A document whose name is empty or begins with the "no name" message has no folder of its
    // own, so its relative addresses are looked up beside the temporary copy.
    const bool zNazwa = !dokument->NazwaPliku.isEmpty() && !dokument->NazwaPliku.startsWith(bezNazwy);
    // Addresses are looked up from here; the process's current folder stays as it is.
    tools::WejscieRaportu wejscie;
    wejscie.katalog = QFileInfo(zNazwa ? dokument->NazwaPliku : kopia).absolutePath();
    wejscie.utf8 = dokument->UTF8;
    wejscie.komunikat = m_kontekst.komunikat;

    Tabela->setEnabled(false);
    Edit1->setText(dokument->NazwaPliku.isEmpty() ? bezNazwy : dokument->NazwaPliku);
    const QFileInfo plik(kopia);
    const qint64 rozmiar = !kopia.isEmpty() && plik.isFile() ? plik.size() : -1;
    Edit2->setText(tools::tekstRozmiaru(rozmiar, wejscie.locale));
    // The page alone for now; the total and the times are written again once the pictures are
    // known.
    Edit6->setText(Edit2->text());
    pokazCzasy(rozmiar);
    m_tabela->ustawNaglowek({komunikat(shell::SlotNazwa), komunikat(shell::SlotWielkosc), QStringLiteral("Status")});

    // Made at the first analysis and kept by the dialog.
    if (!m_parser)
        m_parser = std::make_unique<authoring::THTMLParser>();
    if (kopia.isEmpty() || !m_parser->LoadFromFile(kopia)) {
        reject();
        return;
    }
    m_parser->Parse();
    tools::RaportStrony raport = tools::analizujStrone(*m_parser, wejscie);
    // Only after the report is built, since `analizujStrone` reads the items. The report holds its
    // own strings and doesn't need them any more.
    m_parser->ClearItems();

    Edit3->setText(QString::number(raport.odnosniki));
    Edit7->setText(QString::number(raport.zakladki));
    Edit8->setText(QString::number(raport.zleOdnosniki));
    Edit4->setText(QString::number(raport.rysunki));
    Edit5->setText(tools::tekstRozmiaru(raport.rozmiarRysunkow, wejscie.locale));
    Edit9->setText(QString::number(raport.zleRysunki));
    // A page of 20000 bytes with 64000 bytes of pictures makes 84000: "82.03 KB" with a point as
    // separator, "20 s" at 33600 and "12 s" at 56000.
    Edit6->setText(tools::tekstRozmiaru(rozmiar + raport.rozmiarRysunkow, wejscie.locale));
    pokazCzasy(rozmiar + raport.rozmiarRysunkow);
    m_tabela->ustawWiersze(std::move(raport.wiersze));
    // The names column as wide as its longest name, the others as the table gives them.
    Tabela->resizeColumnToContents(0);
    // Short names still get 100 pixels; a column that needs 240 keeps them.
    Tabela->setColumnWidth(0, std::max(Tabela->columnWidth(0), KolumnaSzerokosc));
    Tabela->setEnabled(true);
}

// Takes every key by setting it to 0, so nothing typed reaches the field; Escape (27) closes the
// window as well.
void TAnalizator::Edit1KeyPress(char &key)
{
    if (key == 27)
        close();
    key = 0;
}

void TAnalizator::Edit4KeyPress(char &key) { Edit1KeyPress(key); }

// Takes Escape alone; other keys go on to the button or the grid.
void TAnalizator::FormKeyPress(char &key)
{
    if (key == 27) {
        close();
        key = 0;
    }
}

bool TAnalizator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *klawisz = static_cast<QKeyEvent *>(event);
    const QString tekst = klawisz->text();
    // Escape's text is not printable, so it needs its own test to get past this check.
    if (klawisz->key() != Qt::Key_Escape && (tekst.isEmpty() || !tekst[0].isPrint()))
        return false;  // moves and shortcuts stay the controls'
    char key = klawisz->key() == Qt::Key_Escape ? char(27) : char(tekst[0].unicode() & 0x7f);
    // 0 is kept for "taken". A character whose low seven bits are zero, such as U+0100, would
    // otherwise look taken before any handler saw it.
    if (key == 0)
        key = '?';
    if (watched == Edit1 || watched == Edit2 || watched == Edit3 || watched == Edit6 || watched == Edit7)
        Edit1KeyPress(key);
    else if (qobject_cast<QLineEdit *>(watched))
        Edit4KeyPress(key);
    else
        FormKeyPress(key);
    // True stops the event here, so the control never receives it.
    return key == 0;
}

// For keys that reach the dialog itself, on which the filter is not installed. Others keep
// `QDialog`'s handling, such as Enter for the default button.
void TAnalizator::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
