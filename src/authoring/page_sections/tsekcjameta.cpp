/*
 * Edits the META tags at the top of a page through a form. When the dialog is shown, the project's
 * author and e-mail go in first, then Testuj reads the page's first lines and wypelnij lays the
 * values found there over them. Between opening and OK the controls themselves hold the data, and
 * nothing is written to the editor. On OK, pola collects the controls into one record, which
 * zapiszSekcjeMETA turns into a block that replaces the old tags or goes in as a new one,
 * depending on Znaleziono.
 */
#include "authoring/page_sections/tsekcjameta.h"

#include "authoring/dialogs/typing_limit.h"
#include "authoring/insertion/dispatcher.h"
#include "authoring/page_sections/head_lines.h"
#include "authoring/page_sections/meta_refresh.h"
#include "authoring/page_sections/section_writing.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// A missing document gives a null editor; the form then still shows the project's data, but Testuj
// finds nothing and OK writes nothing.
TSekcjaMETA::TSekcjaMETA(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("SekcjaMETA"), QStringLiteral("Sekcja META"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    const shell::Formularz f = formularz();
    QGroupBox *podstawowe = f.grupa("GroupBox1", QStringLiteral(" Informacje podstawowe: "), false);
    QGroupBox *dodatkowe = f.grupa("GroupBox2", QStringLiteral(" Informacje dodatkowe: "), false);
    QGroupBox *odswiez = f.grupa("GroupBox3", QStringLiteral(" Odśwież: "), false);
    QGroupBox *dolacz = f.grupa("GroupBox4", QStringLiteral(" Dołącz: "), false);

    const shell::Formularz p = f.w(podstawowe);
    ComboBox1 = p.listaPisana("ComboBox1",
                              {"ISO-8859-2", "WINDOWS-1250", "UTF-8", "ISO-8859-1", "ISO-8859-2", "ISO-8859-3",
                               "ISO-8859-4", "ISO-8859-5", "ISO-8859-6", "ISO-8859-7", "ISO-8859-8", "ISO-8859-9"});
    Edit1 = p.edycja("Edit1");
    Edit2 = p.edycja("Edit2");
    Edit3 = p.edycja("Edit3");
    Edit4 = p.edycja("Edit4");
    const shell::Formularz d = f.w(dodatkowe);
    ComboBox2 = d.listaPisana("ComboBox2", {"pl", "ar", "de", "el", "en", "en-us", "es", "fr", "he", "hi", "it", "ja",
                                            "nl", "pt", "ru", "sa", "ur", "zh"});
    ComboBox3 = d.listaPisana("ComboBox3", {"ALL", "INDEX", "NOINDEX", "NOFOLLOW"});
    ComboBox5 = d.listaPisana("ComboBox5", {"GLOBAL", "LOCAL"});
    Edit6 = d.edycja("Edit6");
    const shell::Formularz o = f.w(odswiez);
    ComboBox4 = o.listaLiczb("ComboBox4", 1, 10);
    // The star also accepts an empty field, so the refresh time can be left out; anything but
    // digits is refused while typing.
    ComboBox4->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ComboBox4));
    Edit5 = o.edycja("Edit5");
    const shell::Formularz w = f.w(dolacz);
    CheckBox1 = w.pole("CheckBox1", QStringLiteral("Da&ta utworzenia"));
    CheckBox2 = w.pole("CheckBox2", QStringLiteral("&Nie przechowywuj w CACHE"));
    CheckBox3 = w.pole("CheckBox3", QStringLiteral("&Informacje o Vornik"));
    // The limits hold for typing; a longer value read from the page stays whole.
    for (const auto &[pole, dlugosc] : {std::pair{ComboBox1->lineEdit(), 50},
                                        {Edit1, 50},
                                        {Edit2, 50},
                                        {Edit3, 200},
                                        {Edit4, 200},
                                        {ComboBox2->lineEdit(), 20},
                                        {ComboBox3->lineEdit(), 50},
                                        {ComboBox5->lineEdit(), 50},
                                        {Edit6, 200},
                                        {ComboBox4->lineEdit(), 3},
                                        {Edit5, 50}})
        authoring::ograniczPisanie(pole, dlugosc);

    shell::paryEtykiet(new QGridLayout(podstawowe),
                       {{p.etykieta("Label1", QStringLiteral("&Kodowanie:"), ComboBox1), ComboBox1},
                        {p.etykieta("Label2", QStringLiteral("A&utor: "), Edit1), Edit1},
                        {p.etykieta("Label3", QStringLiteral("&E-mail:"), Edit2), Edit2},
                        {p.etykieta("Label4", QStringLiteral("O&pis:"), Edit3), Edit3},
                        {p.etykieta("Label5", QStringLiteral("Sło&wa k.:"), Edit4), Edit4}});
    shell::paryEtykiet(new QGridLayout(dodatkowe),
                       {{d.etykieta("Label6", QStringLiteral("&Język:"), ComboBox2), ComboBox2},
                        {d.etykieta("Label7", QStringLiteral("&Roboty:"), ComboBox3), ComboBox3},
                        {d.etykieta("Label8", QStringLiteral("&Dystrybucja:"), ComboBox5), ComboBox5},
                        {d.etykieta("Label9", QStringLiteral("&Copyright:"), Edit6), Edit6}});
    shell::paryEtykiet(new QGridLayout(odswiez),
                       {{o.etykieta("Label10", QStringLiteral("C&zas:"), ComboBox4), ComboBox4},
                        {o.etykieta("Label11", QStringLiteral("Adre&s:"), Edit5), Edit5}});
    auto *s4 = new QVBoxLayout(dolacz);
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        s4->addWidget(c);
    // An editable combo box takes its keys in an inner line edit, so both the combo boxes and
    // their line edits are passed to enterEsc. A field added to the form has to be added here too.
    for (QWidget *pole : std::initializer_list<QWidget *>{
             ComboBox1, Edit1, Edit2, Edit3, Edit4, ComboBox2, ComboBox3, ComboBox5, Edit6, ComboBox4, Edit5, CheckBox1,
             CheckBox2, CheckBox3, ComboBox1->lineEdit(), ComboBox2->lineEdit(), ComboBox3->lineEdit(),
             ComboBox4->lineEdit(), ComboBox5->lineEdit()})
        f.enterEsc(pole);

    auto *prawa = new QVBoxLayout;
    prawa->addWidget(odswiez);
    prawa->addWidget(dolacz);
    prawa->addStretch(1);
    auto *gora = new QHBoxLayout;
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(podstawowe);
    lewa->addWidget(dodatkowe);
    // Stretch factors 2 and 1 give the column with the text fields about two thirds of the width.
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
    // These two must precede Testuj. A page that names its author replaces the project's author,
    // while a page that has META tags but no author keeps it, because wypelnij skips empty values.
    // In the other order the project's data would cover what the page says.
    authoring::ustawCalosc(Edit1, kontekst().autorProjektu);
    authoring::ustawCalosc(Edit2, kontekst().emailProjektu);
    Testuj();
}

// Lays the page's values over the form without clearing anything: an empty text or a false flag
// means the page had nothing to say, and the control keeps its content.
void TSekcjaMETA::wypelnij(const authoring::PolaMETA &p)
{
    using authoring::ustawCalosc;
    // The auto parameter lets one lambda serve both the combo boxes and the line edits, as
    // ustawCalosc is called with either kind.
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
    // The three flags can only add a tick; a box that is already ticked stays so when the page
    // lacks the tag.
    if (p.data)
        CheckBox1->setChecked(true);
    if (p.pragma)
        CheckBox2->setChecked(true);
    if (p.generator)
        CheckBox3->setChecked(true);
}

void TSekcjaMETA::Testuj()
{
    // Cleared first, so that a missing editor or an empty text cannot leave the answer of an
    // earlier run standing.
    Znaleziono = false;
    if (!m_edytor)
        return;
    // Taken before the check for empty text, so the caret is recorded whenever there is an editor.
    const BufferCoord kursor = m_edytor->caretXY();
    KursorX = kursor.column;
    KursorY = kursor.line;
    // The editor's own first lines: no copy in the save code page, no " />" to drop.
    const authoring::PoczatekTekstu poczatek = authoring::pierwszeLinie(*m_edytor, authoring::LinieMETA);
    if (poczatek.tekst.isEmpty())
        return;
    TSynEdit *edytor = m_edytor;
    // The reader works on the editor's raw bytes and gets textOf to decode the values; on the way
    // back the block passes through bytesOf of the same editor.
    const authoring::OdczytMETA odczyt = authoring::odczytajMETA(
        poczatek.tekst, [edytor](const QByteArray &b) { return edytor->textOf(b); });
    Znaleziono = odczyt.znaleziono;
    // With no tag found the form is left alone and keeps the project's author and e-mail.
    if (Znaleziono)
        wypelnij(odczyt.pola);
}

// The counterpart of wypelnij. The tags that were read are replaced by a block built from this
// record alone, so a field filled there but left out here would vanish from the page on OK.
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
    // The time is passed on as text, so an empty field stays distinct from a zero.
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
        // The members are filled by position: letter case, indent, suffix. The order has to match
        // the declaration of StylKodu.
        const authoring::StylKodu styl{kontekst().wielkosc, kontekst().wciecie, kontekst().sufiks};
        // Znaleziono tells only what was there at opening; the tags are looked up again during the
        // write. The date arrives as bytes in code page 1250 and is decoded because the block is
        // built from QString values.
        authoring::zapiszSekcjeMETA(*m_edytor, pola(), Znaleziono, styl,
                                    platform::cp1250::decode(authoring::dataIGodzina()));
    }
    // Closes the dialog whether or not anything was written.
    accept();
}
