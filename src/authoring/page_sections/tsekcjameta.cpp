#include "authoring/page_sections/tsekcjameta.h"

#include "authoring/dialogs/typing_limit.h"
#include "authoring/insertion/dispatcher.h"
#include "authoring/page_sections/head_lines.h"
#include "authoring/page_sections/meta_refresh.h"
#include "authoring/page_sections/section_writing.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QComboBox *lista(QWidget *parent, const char *nazwa, const QStringList &pozycje, int dlugosc)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nazwa));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(pozycje);
    c->setEditText({});
    authoring::ograniczPisanie(c->lineEdit(), dlugosc);
    return c;
}

QLineEdit *pole(QWidget *parent, const char *nazwa, int dlugosc)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nazwa));
    authoring::ograniczPisanie(e, dlugosc);
    return e;
}

QGroupBox *grupa(QWidget *parent, const char *nazwa, const QString &tytul)
{
    auto *g = new QGroupBox(tytul, parent);
    g->setObjectName(QLatin1String(nazwa));
    return g;
}

}  // namespace

TSekcjaMETA::TSekcjaMETA(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("SekcjaMETA"), QStringLiteral("Sekcja META"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    auto *podstawowe = grupa(this, "GroupBox1", QStringLiteral(" Informacje podstawowe: "));
    auto *dodatkowe = grupa(this, "GroupBox2", QStringLiteral(" Informacje dodatkowe: "));
    auto *odswiez = grupa(this, "GroupBox3", QStringLiteral(" Odśwież: "));
    auto *dolacz = grupa(this, "GroupBox4", QStringLiteral(" Dołącz: "));

    ComboBox1 = lista(podstawowe, "ComboBox1",
                      {"ISO-8859-2", "WINDOWS-1250", "UTF-8", "ISO-8859-1", "ISO-8859-2", "ISO-8859-3", "ISO-8859-4",
                       "ISO-8859-5", "ISO-8859-6", "ISO-8859-7", "ISO-8859-8", "ISO-8859-9"},
                      50);
    Edit1 = pole(podstawowe, "Edit1", 50);
    Edit2 = pole(podstawowe, "Edit2", 50);
    Edit3 = pole(podstawowe, "Edit3", 200);
    Edit4 = pole(podstawowe, "Edit4", 200);
    ComboBox2 = lista(
        dodatkowe, "ComboBox2",
        {"pl", "ar", "de", "el", "en", "en-us", "es", "fr", "he", "hi", "it", "ja", "nl", "pt", "ru", "sa", "ur", "zh"},
        20);
    ComboBox3 = lista(dodatkowe, "ComboBox3", {"ALL", "INDEX", "NOINDEX", "NOFOLLOW"}, 50);
    ComboBox5 = lista(dodatkowe, "ComboBox5", {"GLOBAL", "LOCAL"}, 50);
    Edit6 = pole(dodatkowe, "Edit6", 200);
    QStringList sekundy;
    for (int i = 1; i <= 10; ++i)
        sekundy << QString::number(i);
    ComboBox4 = lista(odswiez, "ComboBox4", sekundy, 3);
    ComboBox4->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ComboBox4));
    Edit5 = pole(odswiez, "Edit5", 50);
    CheckBox1 = new QCheckBox(QStringLiteral("Da&ta utworzenia"), dolacz);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("&Nie przechowywuj w CACHE"), dolacz);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("&Informacje o Vornik"), dolacz);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));

    int numer = 0;
    auto wiersz = [this, &numer](QGroupBox *g, QGridLayout *siatka, const QString &tekst, QWidget *w) {
        auto *etykieta = new QLabel(tekst, g);
        etykieta->setObjectName(QStringLiteral("Label") + QString::number(++numer));
        etykieta->setBuddy(w);
        const int r = siatka->rowCount();
        siatka->addWidget(etykieta, r, 0);
        siatka->addWidget(w, r, 1);
        enterEsc(w);
    };
    auto *s1 = new QGridLayout(podstawowe);
    wiersz(podstawowe, s1, QStringLiteral("&Kodowanie:"), ComboBox1);
    wiersz(podstawowe, s1, QStringLiteral("A&utor: "), Edit1);
    wiersz(podstawowe, s1, QStringLiteral("&E-mail:"), Edit2);
    wiersz(podstawowe, s1, QStringLiteral("O&pis:"), Edit3);
    wiersz(podstawowe, s1, QStringLiteral("Sło&wa k.:"), Edit4);
    auto *s2 = new QGridLayout(dodatkowe);
    wiersz(dodatkowe, s2, QStringLiteral("&Język:"), ComboBox2);
    wiersz(dodatkowe, s2, QStringLiteral("&Roboty:"), ComboBox3);
    wiersz(dodatkowe, s2, QStringLiteral("&Dystrybucja:"), ComboBox5);
    wiersz(dodatkowe, s2, QStringLiteral("&Copyright:"), Edit6);
    auto *s3 = new QGridLayout(odswiez);
    wiersz(odswiez, s3, QStringLiteral("C&zas:"), ComboBox4);
    wiersz(odswiez, s3, QStringLiteral("Adre&s:"), Edit5);
    auto *s4 = new QVBoxLayout(dolacz);
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3}) {
        s4->addWidget(c);
        enterEsc(c);
    }
    for (QComboBox *c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5})
        enterEsc(c->lineEdit());

    auto *prawa = new QVBoxLayout;
    prawa->addWidget(odswiez);
    prawa->addWidget(dolacz);
    prawa->addStretch(1);
    auto *gora = new QHBoxLayout;
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(podstawowe);
    lewa->addWidget(dodatkowe);
    gora->addLayout(lewa, 2);
    gora->addLayout(prawa, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addLayout(wierszPrzyciskow());
    resize(600, 420);
}

void TSekcjaMETA::pierwszePokazanie()
{
    // The page as the design page holds it, then the project's data, then what the page says:
    // all before the first key reaches the dialog.
    oddajStroneProjektu();
    authoring::ustawCalosc(Edit1, kontekst().autorProjektu);
    authoring::ustawCalosc(Edit2, kontekst().emailProjektu);
    Testuj();
}

void TSekcjaMETA::wypelnij(const authoring::PolaMETA &p)
{
    using authoring::ustawCalosc;
    auto jesli = [](auto *pole, const QString &tekst) {
        if (!tekst.isEmpty())
            ustawCalosc(pole, tekst);
    };
    jesli(ComboBox1, p.kodowanie);
    jesli(Edit1, p.autor);
    jesli(Edit2, p.email);
    jesli(Edit3, p.opis);
    jesli(Edit4, p.slowa);
    jesli(ComboBox2, p.jezyk);
    jesli(ComboBox3, p.roboty);
    jesli(ComboBox4, p.czas);
    jesli(Edit5, p.adres);
    jesli(ComboBox5, p.dystrybucja);
    jesli(Edit6, p.copyright);
    if (p.data)
        CheckBox1->setChecked(true);
    if (p.pragma)
        CheckBox2->setChecked(true);
    if (p.generator)
        CheckBox3->setChecked(true);
}

void TSekcjaMETA::Testuj()
{
    Znaleziono = false;
    if (!m_edytor)
        return;
    const BufferCoord kursor = m_edytor->caretXY();
    KursorX = kursor.column;
    KursorY = kursor.line;
    // The editor's own first lines: no copy in the save code page, no " />" to drop.
    const authoring::PoczatekTekstu poczatek = authoring::pierwszeLinie(*m_edytor, authoring::LinieMETA);
    if (poczatek.tekst.isEmpty())
        return;
    TSynEdit *edytor = m_edytor;
    const authoring::OdczytMETA odczyt = authoring::odczytajMETA(
        poczatek.tekst, [edytor](const QByteArray &b) { return edytor->textOf(b); });
    Znaleziono = odczyt.znaleziono;
    if (Znaleziono)
        wypelnij(odczyt.pola);
}

authoring::PolaMETA TSekcjaMETA::pola() const
{
    authoring::PolaMETA p;
    p.kodowanie = ComboBox1->currentText();
    p.autor = Edit1->text();
    p.email = Edit2->text();
    p.opis = Edit3->text();
    p.slowa = Edit4->text();
    p.jezyk = ComboBox2->currentText();
    p.roboty = ComboBox3->currentText();
    p.czas = ComboBox4->currentText();
    p.adres = Edit5->text();
    p.dystrybucja = ComboBox5->currentText();
    p.copyright = Edit6->text();
    p.data = CheckBox1->isChecked();
    p.pragma = CheckBox2->isChecked();
    p.generator = CheckBox3->isChecked();
    return p;
}

void TSekcjaMETA::BitBtn2Click()
{
    if (m_edytor) {
        const authoring::StylKodu styl{kontekst().wielkosc, kontekst().wciecie, kontekst().sufiks};
        authoring::zapiszSekcjeMETA(*m_edytor, pola(), Znaleziono, styl,
                                    platform::cp1250::decode(authoring::dataIGodzina()));
    }
    accept();
}
