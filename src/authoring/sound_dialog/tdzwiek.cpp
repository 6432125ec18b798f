#include "authoring/sound_dialog/tdzwiek.h"

#include "platform/services/dialogs.h"
#include "shell/language/component_roles.h"
#include "shell/services/dialog_filter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DlugoscSciezki = 300;
constexpr int DlugoscPowtorzen = 3;

QToolButton *przyciskGracza(QWidget *parent, const char *nazwa, QStyle::StandardPixmap ikona, const char *podpowiedz)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nazwa));
    b->setIcon(parent->style()->standardIcon(ikona));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    return b;
}

void kolorTekstu(QLineEdit *e, const char *kolor)
{
    e->setStyleSheet(QStringLiteral("color: ") + QLatin1String(kolor));
}

}  // namespace

TDzwiek::TDzwiek(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Dzwiek"), QString::fromUtf8("Dźwięk"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_gracz(authoring::fabrykaOdtwarzacza()())
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(DlugoscSciezki);
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("..."));
    SpeedButton4->setAutoRaise(kontekst.plaskie);
    shell::ustawKodKlasy(SpeedButton4, 'S');
    OpenDialog1 = new QObject(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setProperty("filter", shell::filtrQt(QString::fromUtf8(
                                           "Pliki dźwiękowe|*.wav;*.mid;*.au|Inne dźwięki|*.mp3|Wszystkie pliki|*.*")));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    authoring::tylkoCyfry(ComboBox1, DlugoscPowtorzen);
    ComboBox1->lineEdit()->setMaxLength(8);  // "INFINITE" comes from the list; typing takes 3 digits
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItem(QStringLiteral("INFINITE"));
    for (int i = 1; i <= 10; ++i)
        ComboBox1->addItem(QString::number(i));
    ComboBox1->setCurrentIndex(1);
    RadioButton1 = new QRadioButton(QStringLiteral("Użyj &BGSOUND"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Użyj &EMBED"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    MediaPlayer1 = new QWidget(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    Graj = przyciskGracza(MediaPlayer1, "Graj", QStyle::SP_MediaPlay, "Graj");
    Pauza = przyciskGracza(MediaPlayer1, "Pauza", QStyle::SP_MediaPause, "Pauza");
    Zatrzymaj = przyciskGracza(MediaPlayer1, "Zatrzymaj", QStyle::SP_MediaStop, "Zatrzymaj");
    auto *gracz = new QHBoxLayout(MediaPlayer1);
    gracz->setContentsMargins(0, 0, 0, 0);
    for (QToolButton *b : {Graj, Pauza, Zatrzymaj})
        gracz->addWidget(b);
    gracz->addStretch(1);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, ComboBox1, ComboBox1->lineEdit(), RadioButton1,
                                                       RadioButton2, SpeedButton4, Graj, Pauza, Zatrzymaj})
        enterEsc(w);

    auto *siatka = new QGridLayout;
    auto *l1 = new QLabel(QString::fromUtf8("Ścież&ka:"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->setBuddy(Edit1);
    auto *l2 = new QLabel(QStringLiteral("&Powtarzaj:"), this);
    l2->setObjectName(QStringLiteral("Label2"));
    l2->setBuddy(ComboBox1);
    siatka->addWidget(l1, 0, 0);
    siatka->addWidget(Edit1, 0, 1);
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(l2, 1, 0);
    siatka->addWidget(ComboBox1, 1, 1);
    siatka->addWidget(RadioButton1, 2, 1);
    siatka->addWidget(RadioButton2, 3, 1);
    siatka->addWidget(MediaPlayer1, 4, 0, 1, 3);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(wierszPrzyciskow());
    resize(400, sizeHint().height());

    m_gracz->przyBledzie([this] { odrzuc(); });
    connect(SpeedButton4, &QToolButton::clicked, this, &TDzwiek::SpeedButton4Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TDzwiek::Edit1Change);
    connect(Graj, &QToolButton::clicked, this, [this] { m_gracz->graj(); });
    connect(Pauza, &QToolButton::clicked, this, [this] { m_gracz->pauza(); });
    connect(Zatrzymaj, &QToolButton::clicked, this, [this] { m_gracz->stop(); });
}

TDzwiek::~TDzwiek()
{
    m_gracz->przyBledzie({});
    m_gracz->zamknij();
}

void TDzwiek::odrzuc()
{
    kolorTekstu(Edit1, "red");
    m_gracz->zamknij();
}

void TDzwiek::SpeedButton4Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.folder = kontekst().katalogObrazkow;
    request.filter = OpenDialog1->property("filter").toString();
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    Edit1->setText(kontekst().sciezka ? kontekst().sciezka(plik) : plik);
}

void TDzwiek::Edit1Change()
{
    const QString adres = Edit1->text();
    if (adres.size() <= 2)
        return;
    const QString plik = authoring::plikDzwieku(adres, katalogDokumentu());
    if (plik.isEmpty()) {
        odrzuc();
        return;
    }
    kolorTekstu(Edit1, "black");
    m_gracz->otworz(plik);
}

authoring::OpisDzwieku TDzwiek::opis() const
{
    return {Edit1->text(), ComboBox1->currentText(), RadioButton2->isChecked()};
}

void TDzwiek::zatwierdz()
{
    wstaw(authoring::znacznikDzwieku(opis(), kontekst().sufiks));
    accept();
}
