/*
 * Shows a dialog that lists the controls found in the registry and inserts an object element for
 * the chosen one. The constructor builds the widgets and starts a short timer, whose first tick
 * runs the search and fills the list. The list rows and m_kontrolki share their order, so a row
 * number is also the index of the control. On OK, zatwierdz() gathers the control and the fields
 * into an OpisObiektu and passes the markup to the base class for insertion.
 */
#include "authoring/activex_dialog/tactivex.h"

#include "shell/forms/form_builder.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The length limit given to both size fields, width and height.
constexpr int DlugoscWymiaru = 5;

}  // namespace

TActiveX::TActiveX(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("ActiveX"), QStringLiteral("Kontrolka ActiveX"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    const shell::Formularz f = formularz();
    ListBox1 = f.enterEsc(f.nowy<QListWidget>("ListBox1"));
    Edit1 = f.etykieta("Edit1", QStringLiteral("Trwa wyszukiwanie..."));
    Edit1->setWordWrap(true);
    QWidget *rodzaj = f.panel();
    RadioButton1 = f.w(rodzaj).radio("RadioButton1", QStringLiteral("<OB&JECT>"));
    // The first choice of each pair is checked from the start; without further input the element
    // is written with a classid.
    RadioButton1->setChecked(true);
    RadioButton2 = f.w(rodzaj).radio("RadioButton2", QStringLiteral("<INSERT>"));
    RadioButton2->setEnabled(false);
    QWidget *Panel1 = f.panel("Panel1");
    RadioButton3 = f.w(Panel1).radio("RadioButton3", QStringLiteral("C&lassID"));
    RadioButton3->setChecked(true);
    RadioButton4 = f.w(Panel1).radio("RadioButton4", QStringLiteral("Pro&gID"));
    Edit2 = f.enterEsc(f.cyfry("Edit2", DlugoscWymiaru));
    Edit2->setText(QStringLiteral("200"));
    Edit3 = f.enterEsc(f.cyfry("Edit3", DlugoscWymiaru));
    Edit3->setText(QStringLiteral("100"));
    Edit4 = f.enterEsc(f.edycja("Edit4", 300));
    Tablica = f.nowy<QListWidget>("Tablica");
    Tablica->hide();
    Tab = f.nowy<QListWidget>("Tab");
    Tab->hide();
    Timer1 = f.nowy<QTimer>("Timer1");
    // The search runs in the interface thread and blocks it. The delay of 25 ms gives the dialog a
    // chance to appear with its waiting text first.
    Timer1->setInterval(25);

    shell::wierszPanelu(rodzaj, {RadioButton1, RadioButton2});
    shell::wierszPanelu(Panel1, {RadioButton3, RadioButton4});
    auto *siatka = new QGridLayout;
    shell::paryEtykiet(siatka, {{f.etykieta("Label1", QStringLiteral("&Szerokość:"), Edit2), Edit2},
                                {f.etykieta("Label2", QStringLiteral("&Wysokość:"), Edit3), Edit3},
                                {f.etykieta("Label3", QStringLiteral("Code&Base:"), Edit4), Edit4}});
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Edit1);
    uklad->addWidget(ListBox1, 1);
    uklad->addWidget(rodzaj);
    uklad->addWidget(Panel1);
    uklad->addLayout(siatka);
    uklad->addLayout(wierszPrzyciskow());
    resize(380, 400);

    // A double click takes the same way as OK, including its test of the selection.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { zatwierdz(); });
    connect(Timer1, &QTimer::timeout, this, &TActiveX::Timer1Timer);
    Timer1->start();
}

void TActiveX::Timer1Timer()
{
    // A QTimer repeats until it is stopped; stopping it before the search keeps this to a single
    // run.
    Timer1->stop();
    Button1Click();
}

void TActiveX::Button1Click()
{
    // The controls and the rows are replaced together and in the same order, which zatwierdz()
    // depends on. Sorting or filtering only the list widget would make it insert the wrong
    // control.
    m_kontrolki = authoring::szukajKontrolek();
    ListBox1->clear();
    for (const authoring::TypActive &k : m_kontrolki)
        ListBox1->addItem(k.Nazwa);
    m_przeszukano = true;
    // The label has done its work once there are rows to show; with none it stays and explains the
    // empty list.
    if (m_kontrolki.isEmpty())
        Edit1->setText(QString::fromUtf8("Brak zarejestrowanych kontrolek ActiveX: ten system ich nie ma, "
                                         "lista pokazuje tylko klucze zaimportowane do ustawień."));
    else
        Edit1->hide();
}

void TActiveX::zatwierdz()
{
    const int wybrana = ListBox1->currentRow();
    // A current row may exist without being selected, and currentRow() is -1 when there is none.
    // Either way nothing was chosen, so OK closes the dialog like Cancel. The index is tested
    // first, so currentItem() is used only for a row that exists.
    if (wybrana < 0 || wybrana >= m_kontrolki.size() || !ListBox1->currentItem()->isSelected()) {
        reject();
        return;
    }
    authoring::OpisObiektu o;
    o.kontrolka = m_kontrolki[wybrana];
    o.progID = RadioButton4->isChecked();
    // The sizes are passed on as text, so the starting values give width="200" and height="100".
    o.width = Edit2->text();
    o.height = Edit3->text();
    o.codebase = Edit4->text();
    wstaw(authoring::znacznikObiektu(o));
    accept();
}
