#include "authoring/flash_dialog/tflash.h"

#include "authoring/picture_dialog/image_code.h"
#include "platform/editor/synedit.h"
#include "platform/pictures/swf_header.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/language/component_roles.h"
#include "shell/opening/dropped_markup.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DlugoscAdresu = 300;
const QString Nieznane = QStringLiteral("???");

QLineEdit *pole(QWidget *parent, const char *nazwa, int dlugosc)
{
    return authoring::poleTekstu(parent, nazwa, dlugosc);
}

QLabel *etykieta(QWidget *parent, int numer, const QString &podpis)
{
    auto *l = new QLabel(podpis, parent);
    l->setObjectName(QStringLiteral("Label") + QString::number(numer));
    return l;
}

void kolorTekstu(QLineEdit *e, const QString &kolor) { e->setStyleSheet(QStringLiteral("color: ") + kolor); }

QString wartosc(const QLineEdit *e) { return e->text() == Nieznane ? QString() : e->text(); }

}  // namespace

TFlash::TFlash(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Flash"), QStringLiteral("FLASH"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    Edit1 = pole(this, "Edit1", DlugoscAdresu);
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("..."));
    SpeedButton4->setAutoRaise(kontekst.plaskie);
    shell::ustawKodKlasy(SpeedButton4, 'S');
    Edit4 = pole(this, "Edit4", 5);
    Edit3 = pole(this, "Edit3", 5);
    authoring::tylkoCyfry(Edit4, 5);
    authoring::tylkoCyfry(Edit3, 5);
    Edit2 = pole(this, "Edit2", 30);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(
        {QStringLiteral("high"), QStringLiteral("low"), QStringLiteral("auto low"), QStringLiteral("auto high")});
    CheckBox1 = new QCheckBox(QStringLiteral("Autoodtwarzanie"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Pętla"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    Label7 = etykieta(this, 7, QStringLiteral("--"));
    Label9 = etykieta(this, 9, QStringLiteral("--"));
    Label11 = etykieta(this, 11, QStringLiteral("--"));
    Film = new QLabel(this);
    Film->setObjectName(QStringLiteral("Film"));
    Film->setAlignment(Qt::AlignCenter);
    Film->setWordWrap(true);
    Film->setMinimumHeight(110);
    Film->hide();
    OknoRys = new QObject(this);
    OknoRys->setObjectName(QStringLiteral("OknoRys"));
    OknoRys->setProperty("filter", shell::filtrQt(QStringLiteral("Pliki SWF|*.swf|Wszystkie pliki|*.*")));
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, Edit3, Edit4})
        enterEsc(w);

    auto *siatka = new QGridLayout;
    const struct {
        const char *podpis;
        QWidget *pole;
    } wiersze[] = {{"Adres &rysunku:", Edit1},
                   {"&Szerokość:", Edit4},
                   {"&Wysokość:", Edit3},
                   {"&Tło:", Edit2},
                   {"&Jakość:", ComboBox1}};
    int n = 0;
    for (const auto &w : wiersze) {
        QLabel *l = etykieta(this, n + 1, QString::fromUtf8(w.podpis));
        l->setBuddy(w.pole);
        siatka->addWidget(l, n, 0);
        siatka->addWidget(w.pole, n, 1);
        ++n;
    }
    siatka->addWidget(SpeedButton4, 0, 2);
    auto *fakty = new QGridLayout;
    fakty->addWidget(CheckBox1, 0, 0);
    fakty->addWidget(CheckBox2, 1, 0);
    fakty->addWidget(etykieta(this, 6, QStringLiteral("Wersja:")), 0, 1);
    fakty->addWidget(Label7, 0, 2);
    fakty->addWidget(etykieta(this, 8, QStringLiteral("Klatek")), 1, 1);
    fakty->addWidget(Label9, 1, 2);
    fakty->addWidget(etykieta(this, 10, QStringLiteral("Rate:")), 2, 1);
    fakty->addWidget(Label11, 2, 2);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(fakty);
    uklad->addWidget(Film, 1);
    uklad->addLayout(wierszPrzyciskow());
    resize(420, sizeHint().height());

    connect(SpeedButton4, &QToolButton::clicked, this, &TFlash::SpeedButton4Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TFlash::Edit1Change);

    // A selected text is the address, checked as a typed one.
    const TEdytor *dokument = kontekst.dokument;
    if (dokument && dokument->Edytor) {
        const QByteArray zaznaczenie = dokument->Edytor->selText();
        if (!zaznaczenie.isEmpty())
            Edit1->setText(dokument->Edytor->textOf(zaznaczenie));
    }
}

void TFlash::pokazFilm(const QString &plik)
{
    const platform::NaglowekSwf n = platform::ReadSwfHeader(plik);
    const QString tlo = n.SwfBackground.isEmpty() ? QStringLiteral("white") : n.SwfBackground;
    Film->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid gray")
                            .arg(tlo, n.czerwony + n.zielony + n.niebieski < 384 && !n.SwfBackground.isEmpty()
                                          ? QStringLiteral("white")
                                          : QStringLiteral("black")));
    Film->setText(QStringLiteral("%1 x %2, %3 klatek, %4 na sekundę\nTego filmu nie można tu odtworzyć.")
                      .arg(n.SwfWidth)
                      .arg(n.SwfHeight)
                      .arg(n.SwfFrameCount)
                      .arg(n.SwfFrameRate));
    Film->show();
    resize(width(), std::max(height(), WysokoscZFilmem));
    Edit2->setText(n.SwfBackground);
    kolorTekstu(Edit2, n.SwfBackground.isEmpty() ? QStringLiteral("black") : n.SwfBackground);
    Edit3->setText(QString::number(n.SwfHeight));
    Edit4->setText(QString::number(n.SwfWidth));
    Label7->setText(QString::number(n.SwfVersion));
    Label9->setText(QString::number(n.SwfFrameCount));
    Label11->setText(QString::number(n.SwfFrameRate));
}

void TFlash::SpeedButton4Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = OknoRys->property("filter").toString();
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    pokazFilm(plik);
    const QSignalBlocker cisza(Edit1);
    Edit1->setText(kontekst().sciezka ? kontekst().sciezka(plik) : plik);
    kolorTekstu(Edit1, QStringLiteral("navy"));
}

void TFlash::Edit1Change()
{
    const QString adres = Edit1->text();
    if (adres.size() <= 2)
        return;
    const QString plik = authoring::plikAdresu(adres, katalogDokumentu());
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !plik.toLower().contains(QLatin1String(".swf"))) {
        for (QLineEdit *e : {Edit2, Edit3, Edit4})
            e->setText(Nieznane);
        kolorTekstu(Edit2, QStringLiteral("black"));
        kolorTekstu(Edit1, QStringLiteral("red"));
        return;
    }
    kolorTekstu(Edit1, QStringLiteral("navy"));
    pokazFilm(plik);
}

QString TFlash::kod() const
{
    shell::OpisFilmu film;
    film.adres = Edit1->text();
    film.szerokosc = wartosc(Edit4);
    film.wysokosc = wartosc(Edit3);
    film.jakosc = ComboBox1->currentText();
    film.tlo = wartosc(Edit2);
    film.odtwarzaj = CheckBox1->isChecked();
    film.petla = CheckBox2->isChecked();
    return shell::ZnacznikFilmu(film, kontekst().sufiks);
}

void TFlash::zatwierdz()
{
    wstaw(kod());
    accept();
}
