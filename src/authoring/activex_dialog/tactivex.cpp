#include "authoring/activex_dialog/tactivex.h"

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

constexpr int DlugoscWymiaru = 5;

QRadioButton *radio(QWidget *parent, const char *nazwa, const QString &podpis)
{
    auto *r = new QRadioButton(podpis, parent);
    r->setObjectName(QLatin1String(nazwa));
    return r;
}

}  // namespace

TActiveX::TActiveX(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("ActiveX"), QStringLiteral("Kontrolka ActiveX"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Edit1 = new QLabel(QStringLiteral("Trwa wyszukiwanie..."), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setWordWrap(true);
    auto *rodzaj = new QWidget(this);
    RadioButton1 = radio(rodzaj, "RadioButton1", QStringLiteral("<OB&JECT>"));
    RadioButton1->setChecked(true);
    RadioButton2 = radio(rodzaj, "RadioButton2", QStringLiteral("<INSERT>"));
    RadioButton2->setEnabled(false);
    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    RadioButton3 = radio(Panel1, "RadioButton3", QStringLiteral("C&lassID"));
    RadioButton3->setChecked(true);
    RadioButton4 = radio(Panel1, "RadioButton4", QStringLiteral("Pro&gID"));
    Edit2 = authoring::poleTekstu(this, "Edit2", DlugoscWymiaru);
    Edit2->setText(QStringLiteral("200"));
    authoring::tylkoCyfry(Edit2, DlugoscWymiaru);
    Edit3 = authoring::poleTekstu(this, "Edit3", DlugoscWymiaru);
    Edit3->setText(QStringLiteral("100"));
    authoring::tylkoCyfry(Edit3, DlugoscWymiaru);
    Edit4 = authoring::poleTekstu(this, "Edit4", 300);
    Tablica = new QListWidget(this);
    Tablica->setObjectName(QStringLiteral("Tablica"));
    Tablica->hide();
    Tab = new QListWidget(this);
    Tab->setObjectName(QStringLiteral("Tab"));
    Tab->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(25);
    for (QWidget *w : std::initializer_list<QWidget *>{ListBox1, Edit2, Edit3, Edit4})
        enterEsc(w);

    auto *r1 = new QHBoxLayout(rodzaj);
    r1->setContentsMargins(0, 0, 0, 0);
    r1->addWidget(RadioButton1);
    r1->addWidget(RadioButton2);
    auto *r2 = new QHBoxLayout(Panel1);
    r2->setContentsMargins(0, 0, 0, 0);
    r2->addWidget(RadioButton3);
    r2->addWidget(RadioButton4);
    auto *siatka = new QGridLayout;
    const struct {
        const char *nazwa;
        const char *podpis;
        QLineEdit *pole;
    } wiersze[] = {{"Label1", "&Szerokość:", Edit2}, {"Label2", "&Wysokość:", Edit3}, {"Label3", "Code&Base:", Edit4}};
    int n = 0;
    for (const auto &w : wiersze) {
        auto *l = new QLabel(QString::fromUtf8(w.podpis), this);
        l->setObjectName(QLatin1String(w.nazwa));
        l->setBuddy(w.pole);
        siatka->addWidget(l, n, 0);
        siatka->addWidget(w.pole, n, 1);
        ++n;
    }
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Edit1);
    uklad->addWidget(ListBox1, 1);
    uklad->addWidget(rodzaj);
    uklad->addWidget(Panel1);
    uklad->addLayout(siatka);
    uklad->addLayout(wierszPrzyciskow());
    resize(380, 400);

    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { zatwierdz(); });
    connect(Timer1, &QTimer::timeout, this, &TActiveX::Timer1Timer);
    Timer1->start();
}

void TActiveX::Timer1Timer()
{
    Timer1->stop();
    Button1Click();
}

void TActiveX::Button1Click()
{
    m_kontrolki = authoring::szukajKontrolek();
    ListBox1->clear();
    for (const authoring::TypActive &k : m_kontrolki)
        ListBox1->addItem(k.Nazwa);
    m_przeszukano = true;
    if (m_kontrolki.isEmpty())
        Edit1->setText(QString::fromUtf8("Brak zarejestrowanych kontrolek ActiveX: ten system ich nie ma, "
                                         "lista pokazuje tylko klucze zaimportowane do ustawień."));
    else
        Edit1->hide();
}

void TActiveX::zatwierdz()
{
    const int wybrana = ListBox1->currentRow();
    if (wybrana < 0 || wybrana >= m_kontrolki.size() || !ListBox1->currentItem()->isSelected()) {
        reject();
        return;
    }
    authoring::OpisObiektu o;
    o.kontrolka = m_kontrolki[wybrana];
    o.progID = RadioButton4->isChecked();
    o.width = Edit2->text();
    o.height = Edit3->text();
    o.codebase = Edit4->text();
    wstaw(authoring::znacznikObiektu(o));
    accept();
}
