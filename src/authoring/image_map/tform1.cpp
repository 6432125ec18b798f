#include "authoring/image_map/tform1.h"

#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"
#include "shell/language/message_table.h"
#include "shell/services/dialog_filter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char *kFiltrStron = "Wszystkie pliki|*.*|Strony internetowe|*.htm;*.html|Skrypty|*.php;*.js;*.pl;*.cgi|"
                                    "Grafika|*.jpg;*.jpeg;*.gif|Archiwa|*.zip;*.arj;*.rar";
const QStringList kStaleOdnosniki{QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("mailto:")};

QLineEdit *wspolrzedna(QWidget *parent, const char *nazwa)
{
    QLineEdit *e = authoring::poleTekstu(parent, nazwa, 10);
    e->setReadOnly(true);
    return e;
}

}  // namespace

namespace authoring {

QString tekstSlotu(const KontekstWstawiania &kontekst, int slot)
{
    if (kontekst.komunikat)
        return kontekst.komunikat(slot);
    static const shell::TablicaKomunikatow domyslne;
    return domyslne.tekst(slot);
}

}  // namespace authoring

TForm1::TForm1(const authoring::KontekstWstawiania &kontekst, const authoring::KsztaltMapy &ksztalt, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Form1"), QStringLiteral("Parametry:"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_rodzaj(ksztalt.rodzaj)
{
    GroupBox1 = new QGroupBox(QStringLiteral(" Koło: "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Edit1 = wspolrzedna(GroupBox1, "Edit1");
    Edit2 = wspolrzedna(GroupBox1, "Edit2");
    Edit3 = wspolrzedna(GroupBox1, "Edit3");
    Edit4 = wspolrzedna(GroupBox1, "Edit4");
    Edit6 = wspolrzedna(GroupBox1, "Edit6");
    ComboBox2 = authoring::poleListy(this, "ComboBox2", 300);
    ComboBox2->addItems(kStaleOdnosniki);
    ComboBox2->setEditText(QStringLiteral("http://"));
    SpeedButton4 = authoring::przyciskSzybki(this, "SpeedButton4", QStringLiteral("..."), kontekst.plaskie);
    ComboBox1 = authoring::poleListy(this, "ComboBox1", 100);
    ComboBox1->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                         QStringLiteral("_top"), QString()});
    ComboBox1->setEditText({});
    ComboBox3 = authoring::poleListy(this, "ComboBox3", 1);
    for (char c = 'A'; c <= 'Z'; ++c)
        ComboBox3->addItem(QString(QLatin1Char(c)));
    ComboBox3->setEditText({});
    Edit5 = authoring::poleTekstu(this, "Edit5", 300);
    DOtworz = new QObject(this);
    DOtworz->setObjectName(QStringLiteral("DOtworz"));
    DOtworz->setProperty("filter", shell::filtrQt(QString::fromUtf8(kFiltrStron)));

    int numer = 0;
    const auto etykieta = [&](QWidget *rodzic, const char *podpis, QWidget *pole) {
        auto *l = new QLabel(QString::fromUtf8(podpis), rodzic);
        l->setObjectName(QStringLiteral("Label") + QString::number(++numer));
        l->setBuddy(pole);
        return l;
    };
    auto *wspolrzedne = new QGridLayout(GroupBox1);
    const struct {
        const char *podpis;
        QLineEdit *pole;
        int wiersz, kolumna;
    } pola[] = {
        {"X:", Edit1, 0, 0}, {"Y:", Edit2, 0, 2}, {"R:", Edit3, 0, 4}, {"X:", Edit4, 1, 0}, {"Y:", Edit6, 1, 2}};
    for (const auto &p : pola) {
        QLabel *l = etykieta(GroupBox1, p.podpis, p.pole);
        wspolrzedne->addWidget(l, p.wiersz, p.kolumna);
        wspolrzedne->addWidget(p.pole, p.wiersz, p.kolumna + 1);
        const bool widoczne = p.pole == Edit3                        ? ksztalt.rodzaj == authoring::Kolo
                              : (p.pole == Edit4 || p.pole == Edit6) ? ksztalt.rodzaj != authoring::Kolo
                                                                     : true;
        l->setVisible(widoczne);
        p.pole->setVisible(widoczne);
    }
    auto *siatka = new QGridLayout;
    siatka->addWidget(etykieta(this, "Odnośnik:", ComboBox2), 0, 0);
    siatka->addWidget(ComboBox2, 0, 1);
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(etykieta(this, "Okno:", ComboBox1), 1, 0);
    siatka->addWidget(ComboBox1, 1, 1);
    siatka->addWidget(etykieta(this, "Skrót:", ComboBox3), 2, 0);
    siatka->addWidget(ComboBox3, 2, 1);
    siatka->addWidget(etykieta(this, "Podpowiedź nad odnośnikiem:", Edit5), 3, 0);
    siatka->addWidget(Edit5, 3, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addLayout(siatka);
    uklad->addLayout(wierszPrzyciskow());

    const QList<QPoint> &punkty = ksztalt.punkty;
    const QPoint pierwszy = punkty.isEmpty() ? QPoint() : punkty.first();
    const QPoint ostatni = punkty.isEmpty() ? QPoint() : punkty.last();
    Edit1->setText(QString::number(pierwszy.x()));
    Edit2->setText(QString::number(pierwszy.y()));
    if (ksztalt.rodzaj == authoring::Kolo) {
        Edit3->setText(QString::number(authoring::promienKola(pierwszy, ostatni)));
    } else {
        Edit4->setText(QString::number(ostatni.x()));
        Edit6->setText(QString::number(ostatni.y()));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox2->lineEdit(), ComboBox1->lineEdit(), Edit5})
        enterEsc(w);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
}

void TForm1::showEvent(QShowEvent *event)
{
    OknoWstawiania::showEvent(event);
    // The shape's name is the message table's, in the interface language.
    if (m_rodzaj == authoring::Prostokat || m_rodzaj == authoring::Wielobok)
        GroupBox1->setTitle(QLatin1Char(' ')
                            + authoring::tekstSlotu(kontekst(), m_rodzaj == authoring::Prostokat ? shell::SlotProstokat
                                                                                                 : shell::SlotWielobok)
                            + QLatin1Char(' '));
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

void TForm1::FormShow() { authoring::dodajKotwice(ComboBox2, kontekst()); }

QStringList TForm1::kotwice() const { return authoring::pozycjeOd(ComboBox2, int(kStaleOdnosniki.size())); }

authoring::ParametryObszaru TForm1::parametry() const
{
    return {ComboBox2->currentText(), ComboBox1->currentText(), ComboBox3->currentText(), Edit5->text()};
}

void TForm1::SpeedButton4Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = DOtworz->property("filter").toString();
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    ComboBox2->setEditText(kontekst().sciezka ? kontekst().sciezka(pliki.first()) : pliki.first());
}

void TForm1::zatwierdz() { accept(); }
