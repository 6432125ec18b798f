#include "authoring/picture_dialog/twstawrysunek.h"

#include "authoring/image_map/tmaparysunku.h"
#include "authoring/picture_dialog/project_copy.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/language/component_roles.h"
#include "shell/language/message_slots.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

constexpr int DlugoscAdresu = 300;
constexpr const char *FiltrRysunkow =
    "Grafika na stronę|*.gif;*.jpeg;*.jpg;*.png;*.wbmp|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|"
    "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp,*.wbmp|*.bmp;*.wbmp|Icons (*.ico)|*.ico|"
    "Wszystkie pliki graficzne|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.wbmp|Wszystkie|*.*|";

QLineEdit *pole(QWidget *parent, const char *nazwa, int dlugosc)
{
    return authoring::poleTekstu(parent, nazwa, dlugosc);
}

QToolButton *przycisk(QWidget *parent, const char *nazwa, const QString &podpis, bool plaski)
{
    return authoring::przyciskSzybki(parent, nazwa, podpis, plaski);
}

QComboBox *liczby(QWidget *parent, const char *nazwa, const QString &tekst)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nazwa));
    authoring::liczbyWLiscie(c, 0, 10, tekst);
    authoring::tylkoCyfry(c, 4);
    return c;
}

void kolorAdresu(QLineEdit *e, bool dobry)
{
    e->setStyleSheet(dobry ? QStringLiteral("color: navy") : QStringLiteral("color: red"));
}

}  // namespace

TWstawRysunek::TWstawRysunek(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("WstawRysunek"), QStringLiteral("Wstaw rysunek"),
                         {QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2")}, parent)
{
    const bool plaskie = kontekst.plaskie;
    Edit1 = pole(this, "Edit1", DlugoscAdresu);
    SpeedButton4 = przycisk(this, "SpeedButton4", QStringLiteral("..."), plaskie);
    Edit2 = pole(this, "Edit2", DlugoscAdresu);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    SpeedButton3 = przycisk(this, "SpeedButton3", QStringLiteral("&Utwórz mapę"), plaskie);
    Edit3 = pole(this, "Edit3", 4);
    Edit4 = pole(this, "Edit4", 4);
    authoring::tylkoCyfry(Edit3, 4);
    authoring::tylkoCyfry(Edit4, 4);
    Edit5 = liczby(this, "Edit5", QStringLiteral("0"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QString(), QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right"),
                         QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom"),
                         QStringLiteral("texttop"), QStringLiteral("baseline")});
    Edit6 = liczby(this, "Edit6", {});
    Edit7 = liczby(this, "Edit7", {});
    Edit8 = pole(this, "Edit8", DlugoscAdresu);
    SpeedButton5 = przycisk(this, "SpeedButton5", QStringLiteral("..."), plaskie);
    Edit9 = pole(this, "Edit9", DlugoscAdresu);
    SpeedButton6 = przycisk(this, "SpeedButton6", QStringLiteral("..."), plaskie);
    Edit10 = pole(this, "Edit10", DlugoscAdresu);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(160, 120);
    Image1->setAlignment(Qt::AlignCenter);
    OknoRys = new QObject(this);
    OknoRys->setObjectName(QStringLiteral("OknoRys"));
    OknoRys->setProperty("filter", shell::filtrQt(QString::fromUtf8(FiltrRysunkow)));
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, ComboBox2})
        enterEsc(w);

    auto *siatka = new QGridLayout;
    const struct {
        const char *podpis;
        QWidget *pole;
        QWidget *przycisk;
    } wiersze[] = {{"Adres &rysunku:", Edit1, SpeedButton4}, {"Tekst a&lternatywny:", Edit2, nullptr},
                   {"Ma&pa:", ComboBox2, SpeedButton3},      {"&Wysokość:", Edit3, nullptr},
                   {"&Szerokość:", Edit4, nullptr},          {"O&bramowanie:", Edit5, nullptr},
                   {"W&yrównanie:", ComboBox1, nullptr},     {"W pozio&mie:", Edit6, nullptr},
                   {"W pio&nie:", Edit7, nullptr},           {"Styl:", Edit8, SpeedButton5},
                   {"Klasa:", Edit9, SpeedButton6},          {"ID:", Edit10, nullptr}};
    int n = 0;
    for (const auto &w : wiersze) {
        auto *etykieta = new QLabel(QString::fromUtf8(w.podpis), this);
        etykieta->setObjectName(QStringLiteral("Label") + QString::number(n + 1));
        etykieta->setBuddy(w.pole);
        siatka->addWidget(etykieta, n, 0);
        siatka->addWidget(w.pole, n, 1);
        if (w.przycisk)
            siatka->addWidget(w.przycisk, n, 2);
        ++n;
    }
    auto *gora = new QHBoxLayout;
    gora->addLayout(siatka, 1);
    gora->addWidget(Image1, 0, Qt::AlignTop);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(wierszPrzyciskow());

    connect(SpeedButton4, &QToolButton::clicked, this, &TWstawRysunek::BitBtn1Click);
    connect(Edit1, &QLineEdit::textEdited, this, &TWstawRysunek::Edit1Change);
    connect(SpeedButton3, &QToolButton::clicked, this, &TWstawRysunek::SpeedButton3Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TWstawRysunek::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TWstawRysunek::SpeedButton6Click);
}

void TWstawRysunek::showEvent(QShowEvent *event)
{
    OknoWstawiania::showEvent(event);
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

void TWstawRysunek::FormShow()
{
    const TEdytor *dokument = kontekst().dokument;
    if (!dokument || !dokument->Edytor || dokument->Edytor->text().isEmpty())
        return;
    const QByteArray zaznaczenie = dokument->Edytor->selText();
    if (!zaznaczenie.isEmpty())
        Edit2->setText(dokument->Edytor->textOf(zaznaczenie));
    ComboBox2->clear();
    ComboBox2->addItems(authoring::mapyDokumentu(dokument->Edytor->text()));
    ComboBox2->setEditText({});
}

void TWstawRysunek::pokaz(const QString &plik)
{
    QImage obraz;
    // A WBMP goes through its bitmap; one that is no WBMP shows as the empty bitmap it gives.
    const bool wbmp = plik.toLower().contains(QLatin1String(".wbmp"));
    if (!wbmp)
        obraz = authoring::wczytajRysunek(plik);
    if (wbmp ? !authoring::wczytajWbmp(plik, obraz) : obraz.isNull()) {
        // No size is known (EMF, WMF, a damaged file): the last picture's size must not stay.
        Image1->clear();
        Edit3->clear();
        Edit4->clear();
        return;
    }
    if (obraz.isNull())
        Image1->clear();
    else
        Image1->setPixmap(
            QPixmap::fromImage(obraz).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Edit3->setText(QString::number(obraz.height()));
    Edit4->setText(QString::number(obraz.width()));
}

void TWstawRysunek::BitBtn1Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = OknoRys->property("filter").toString();
    request.folder = kontekst().katalogObrazkow;
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    pokaz(plik);
    Edit1->setText(kontekst().sciezka ? kontekst().sciezka(plik) : plik);
    kolorAdresu(Edit1, true);
}

void TWstawRysunek::Edit1Change()
{
    const QString adres = Edit1->text();
    if (adres.size() <= 2)
        return;
    const QString plik = authoring::plikAdresu(adres, katalogDokumentu());
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !authoring::nazwaRysunku(plik)) {
        Edit3->setText(QStringLiteral("???"));
        Edit4->setText(QStringLiteral("???"));
        kolorAdresu(Edit1, false);
        Image1->clear();
        return;
    }
    kolorAdresu(Edit1, true);
    pokaz(plik);
}

authoring::OpisRysunku TWstawRysunek::opis() const
{
    authoring::OpisRysunku o;
    o.src = Edit1->text();
    o.alt = Edit2->text();
    // "???" is no size.
    o.width = Edit4->text() == QLatin1String("???") ? QString() : Edit4->text();
    o.height = Edit3->text() == QLatin1String("???") ? QString() : Edit3->text();
    o.border = Edit5->currentText();
    o.align = ComboBox1->currentText();
    o.hspace = Edit6->currentText();
    o.vspace = Edit7->currentText();
    o.style = Edit8->text();
    o.klasa = Edit9->text();
    o.id = Edit10->text();
    if (!ComboBox2->currentText().isEmpty())
        o.usemap = authoring::nazwaMapy(ComboBox2->currentText());
    return o;
}

void TWstawRysunek::zatwierdz()
{
    Edit1->setText(authoring::kopiaDoProjektu(this, kontekst(), Edit1->text()));
    wstaw(authoring::kodRysunku(opis(), kontekst().sufiks));
    accept();
}

void TWstawRysunek::SpeedButton5Click() { authoring::stylDoPola(Edit8, kontekst(), this, QStringLiteral("img"), 1); }

void TWstawRysunek::SpeedButton6Click() { authoring::stylDoPola(Edit9, kontekst(), this, QStringLiteral("img"), 2); }

void TWstawRysunek::SpeedButton3Click()
{
    try {
        TMapaRysunku mapa(kontekst(), this);
        const QString nazwa = ComboBox2->currentText();
        if (!nazwa.isEmpty() && ComboBox2->findText(nazwa, Qt::MatchFixedString) < 0)
            mapa.Edit1->setText(nazwa);
        mapa.CheckBox1->setChecked(false);
        mapa.CheckBox1->setEnabled(false);
        const QString adres = Edit1->text();
        if (!adres.isEmpty()) {
            mapa.OtworzPlik(authoring::plikAdresu(adres, katalogDokumentu()));
            mapa.SpeedButton3->setEnabled(false);
        }
        if (mapa.exec() != QDialog::Accepted)
            return;
        ComboBox2->setEditText(mapa.Edit1->text());
        // The address stays as it was given; a picture loaded in the editor comes as a link.
        if (adres.isEmpty() && !mapa.plikRysunku().isEmpty())
            Edit1->setText(kontekst().sciezka ? kontekst().sciezka(mapa.plikRysunku()) : mapa.plikRysunku());
        Edit1Change();
    } catch (const std::exception &) {
        platform::dialogs().show(this, kontekst().tekst(shell::SlotBlad), kontekst().tekst(shell::SlotBrakPamieci),
                                 platform::MessageKind::Error);
    }
}
