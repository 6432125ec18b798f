#include "authoring/page_sections/tsekcjabody.h"

#include "authoring/dialogs/typing_limit.h"
#include "authoring/page_sections/section_writing.h"
#include "authoring/picture_dialog/image_code.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int Zdarzenia = 11;  // the first event's slot in Wartosci
constexpr int WysokoscZPodgladem = 520;

const char kFiltrRysunkow[] = "Rysunki (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.wmf *.emf);;Wszystkie pliki (*)";

QPushButton *przyciskKoloru(QWidget *parent, const char *nazwa, const QString &podpis)
{
    auto *b = new QPushButton(podpis, parent);
    b->setObjectName(QLatin1String(nazwa));
    b->setFlat(true);
    b->setAutoDefault(false);
    return b;
}

QComboBox *margines(QWidget *parent, const char *nazwa)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nazwa));
    authoring::liczbyWLiscie(c, 0, 10);
    c->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c));
    authoring::ograniczPisanie(c->lineEdit(), 5);
    c->setMinimumContentsLength(5);  // room for every digit the field takes
    return c;
}

// "#RRGGBB" or "RRGGBB" as a colour; invalid otherwise.
QColor kolorWartosci(const QString &wartosc)
{
    const QString hex = wartosc.startsWith(QLatin1Char('#')) ? wartosc.mid(1) : wartosc;
    static const QRegularExpression szesc(QStringLiteral("^[0-9A-Fa-f]{6}"));
    if (!szesc.match(hex).hasMatch())
        return {};
    return QColor(QLatin1Char('#') + hex.left(6));
}

}  // namespace

TSekcjaBODY::TSekcjaBODY(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("SekcjaBODY"), QStringLiteral("Sekcja BODY"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    auto grupa = [this](const char *nazwa, const QString &tytul) {
        auto *g = new QGroupBox(tytul, this);
        g->setObjectName(QLatin1String(nazwa));
        return g;
    };
    auto *tlo = grupa("GroupBox1", QStringLiteral(" Tło: "));
    auto *odnosniki = grupa("GroupBox2", QStringLiteral("Kolory odnośników: "));
    auto *ie = grupa("GroupBox3", QStringLiteral("(IE) Marginesy: "));
    auto *nn = grupa("GroupBox4", QStringLiteral("(NN) Marginesy: "));
    GroupBox5 = grupa("GroupBox5", QStringLiteral("Podgląd: "));

    BitBtn2 = przyciskKoloru(tlo, "BitBtn2", QStringLiteral("&KOLOR"));
    BitBtn1 = przyciskKoloru(tlo, "BitBtn1", QStringLiteral("&RYSUNEK"));
    CheckBox1 = new QCheckBox(QStringLiteral("&Znak wodny (IE)"), tlo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn5 = przyciskKoloru(odnosniki, "BitBtn5", QStringLiteral("ZWYKŁY &TEKST"));
    BitBtn6 = przyciskKoloru(odnosniki, "BitBtn6", QStringLiteral("OD&NOŚNIK"));
    BitBtn7 = przyciskKoloru(odnosniki, "BitBtn7", QStringLiteral("AKT&YWNY ODNOŚNIK"));
    BitBtn8 = przyciskKoloru(odnosniki, "BitBtn8", QStringLiteral("ODWI&EDZONY ODNOŚNIK"));
    m_przyciski = {BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7, BitBtn8};
    ComboBox1 = margines(ie, "ComboBox1");
    ComboBox2 = margines(ie, "ComboBox2");
    ComboBox4 = margines(ie, "ComboBox4");
    ComboBox3 = margines(ie, "ComboBox3");
    ComboBox5 = margines(nn, "ComboBox5");
    ComboBox6 = margines(nn, "ComboBox6");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(authoring::zdarzeniaBODY());
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    authoring::ograniczPisanie(Edit1, 30);
    Image4 = new QLabel(GroupBox5);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setMinimumSize(200, 180);

    int numer = 0;
    auto etykieta = [&numer](QWidget *rodzic, const QString &tekst, QWidget *w) {
        auto *l = new QLabel(tekst, rodzic);
        l->setObjectName(QStringLiteral("Label") + QString::number(++numer));
        l->setBuddy(w);
        return l;
    };
    auto *s1 = new QVBoxLayout(tlo);
    s1->addWidget(BitBtn2);
    s1->addWidget(BitBtn1);
    s1->addWidget(CheckBox1);
    auto *s2 = new QVBoxLayout(odnosniki);
    for (QPushButton *b : {BitBtn5, BitBtn6, BitBtn7, BitBtn8})
        s2->addWidget(b);
    auto *s3 = new QGridLayout(ie);
    s3->addWidget(etykieta(ie, QStringLiteral("&Lewy:"), ComboBox1), 0, 0);
    s3->addWidget(ComboBox1, 0, 1);
    s3->addWidget(etykieta(ie, QStringLiteral("&Prawy:"), ComboBox2), 1, 0);
    s3->addWidget(ComboBox2, 1, 1);
    s3->addWidget(etykieta(ie, QStringLiteral("&Górny:"), ComboBox4), 2, 0);
    s3->addWidget(ComboBox4, 2, 1);
    s3->addWidget(etykieta(ie, QStringLiteral("&Dolny:"), ComboBox3), 3, 0);
    s3->addWidget(ComboBox3, 3, 1);
    auto *s4 = new QGridLayout(nn);
    s4->addWidget(etykieta(nn, QStringLiteral("&Szerokość:"), ComboBox5), 0, 0);
    s4->addWidget(ComboBox5, 0, 1);
    s4->addWidget(etykieta(nn, QStringLiteral("&Wysokość:"), ComboBox6), 1, 0);
    s4->addWidget(ComboBox6, 1, 1);
    auto *s5 = new QVBoxLayout(GroupBox5);
    s5->addWidget(Image4);
    GroupBox5->hide();

    auto *zdarzenia = new QVBoxLayout;
    zdarzenia->addWidget(etykieta(this, QStringLiteral("Zdarzen&ia:"), ListBox1));
    zdarzenia->addWidget(ListBox1, 1);
    zdarzenia->addWidget(etykieta(this, QStringLiteral("Procedura o&bsługi:"), Edit1));
    zdarzenia->addWidget(Edit1);
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(tlo);
    lewa->addWidget(odnosniki);
    auto *srodek = new QVBoxLayout;
    srodek->addWidget(ie);
    srodek->addWidget(nn);
    auto *gora = new QHBoxLayout;
    gora->addLayout(lewa);
    gora->addLayout(srodek);
    gora->addLayout(zdarzenia, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addWidget(GroupBox5);
    uklad->addLayout(wierszPrzyciskow());
    resize(517, 287);

    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, ListBox1, Edit1, BitBtn1, BitBtn2, BitBtn5, BitBtn6,
                                                       BitBtn7, BitBtn8})
        enterEsc(w);
    for (QComboBox *c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6})
        enterEsc(c->lineEdit());
    connect(BitBtn1, &QPushButton::clicked, this, &TSekcjaBODY::BitBtn1Click);
    for (int tag = 1; tag <= 5; ++tag)
        connect(m_przyciski[size_t(tag)], &QPushButton::clicked, this, [this, tag] { KolorClick(tag); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TSekcjaBODY::ListBox1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TSekcjaBODY::Edit1Change);
    ListBox1->setCurrentRow(0);
}

void TSekcjaBODY::pierwszePokazanie()
{
    oddajStroneProjektu();
    if (m_edytor) {
        const BufferCoord kursor = m_edytor->caretXY();
        KursorX = kursor.column;
        KursorY = kursor.line;
    }
    ListBox1->setFocus();
    // Before the first key reaches the dialog: an Enter at once rewrites the tag it found.
    Testuj();
}

void TSekcjaBODY::pokoloruj(int tag, const QString &wartosc)
{
    const QColor kolor = kolorWartosci(wartosc);
    if (kolor.isValid())
        przycisk(tag)->setStyleSheet(QStringLiteral("color: ") + kolor.name());
}

void TSekcjaBODY::Testuj()
{
    Znaleziono = false;
    if (!m_edytor)
        return;
    const QByteArray tekst = m_edytor->text();
    if (tekst.isEmpty())
        return;
    TSynEdit *edytor = m_edytor;
    const authoring::OdczytBODY odczyt = authoring::odczytajBODY(
        tekst, [edytor](const QByteArray &b) { return edytor->textOf(b); });
    if (!odczyt.znaleziono)
        return;
    Znaleziono = true;
    const authoring::PolaBODY &p = odczyt.pola;
    for (size_t i = 0; i < Wartosci.size(); ++i)
        if (!p.wartosci[i].isEmpty())
            Wartosci[i] = p.wartosci[i];
    for (int tag = 1; tag <= 5; ++tag)
        pokoloruj(tag, Wartosci[size_t(tag)]);
    if (!Wartosci[0].isEmpty())
        BitBtn1->setStyleSheet(QStringLiteral("color: blue"));
    if (p.znakWodny)
        CheckBox1->setChecked(true);
    QComboBox *const marginesy[] = {ComboBox1, ComboBox2, ComboBox4, ComboBox3, ComboBox5, ComboBox6};
    for (size_t i = 0; i < 6; ++i)
        if (!p.marginesy[i].isEmpty())
            authoring::ustawCalosc(marginesy[i], p.marginesy[i]);
    m_reszta = p.reszta;
    ListBox1->setCurrentRow(0);
    ListBox1Click();
}

void TSekcjaBODY::ListBox1Click()
{
    const int n = ListBox1->currentRow();
    if (n < 0)
        return;
    m_wypelnianie = true;
    authoring::ustawCalosc(Edit1, Wartosci[size_t(Zdarzenia + n)]);
    m_wypelnianie = false;
}

void TSekcjaBODY::Edit1Change()
{
    const int n = ListBox1->currentRow();
    if (m_wypelnianie || n < 0)
        return;
    Wartosci[size_t(Zdarzenia + n)] = Edit1->text();
}

void TSekcjaBODY::KolorClick(int tag)
{
    const QString kolor = kontekst().paleta ? kontekst().paleta() : QString();
    if (!kolor.isEmpty()) {
        Wartosci[size_t(tag)] = kolor;
        pokoloruj(tag, kolor);
    }
    ComboBox1->setFocus();
}

void TSekcjaBODY::BitBtn1Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = QString::fromLatin1(kFiltrRysunkow);
    request.folder = kontekst().katalogObrazkow;
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    const QImage obraz = authoring::wczytajRysunek(plik);
    if (obraz.isNull()) {
        // Not a picture: its path is not taken.
        platform::showError(this, kontekst().tekst(shell::SlotTylkoRysunki));
        return;
    }
    BitBtn1->setStyleSheet(QStringLiteral("color: blue"));
    GroupBox5->show();
    resize(width(), WysokoscZPodgladem);
    Image4->setPixmap(QPixmap::fromImage(obraz).scaled(Image4->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Wartosci[0] = kontekst().sciezka ? kontekst().sciezka(plik) : plik;
    ComboBox1->setFocus();
}

authoring::PolaBODY TSekcjaBODY::pola() const
{
    authoring::PolaBODY p;
    p.wartosci = Wartosci;
    p.znakWodny = CheckBox1->isChecked();
    p.marginesy = {ComboBox1->currentText(), ComboBox2->currentText(), ComboBox4->currentText(),
                   ComboBox3->currentText(), ComboBox5->currentText(), ComboBox6->currentText()};
    p.reszta = m_reszta;
    return p;
}

void TSekcjaBODY::BitBtn4Click()
{
    if (m_edytor)
        authoring::zapiszSekcjeBODY(*m_edytor, pola(), Znaleziono, kontekst().wielkosc);
    accept();
}

void TSekcjaBODY::reject()
{
    if (m_edytor)
        m_edytor->setCaretXY({KursorY, KursorX});
    OknoWstawiania::reject();
}
