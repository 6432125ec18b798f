/*
 * Lays out the dialog for a PHP include or require statement and inserts the statement on OK. The
 * browse button fills the path field through wybierzSciezke. kod() builds the text from the
 * widgets at each call, so it follows their current state.
 */
#include "authoring/php_dialogs/tfphpdolacz.h"

#include "authoring/php_dialogs/browse_path.h"
#include "authoring/php_dialogs/php_code.h"
#include "shell/services/dialog_filter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFPHPDolacz::TFPHPDolacz(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("FPHPDolacz"), QString::fromUtf8("Dołącz plik"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    const shell::Formularz f = formularz();
    Edit1 = f.enterEsc(f.edycja("Edit1", 300));
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("..."));
    // A plain QObject that only carries the filter as a property. SpeedButton4Click reads it at
    // each click, so a changed property applies to the next file dialog.
    OpenDialog1 = f.nowy<QObject>("OpenDialog1");
    OpenDialog1->setProperty("filter", shell::filtrQt(QStringLiteral(
                                           "Pliki internetowe|*.php;*.php3;*.phtml;*.htm;*.html|Wszystkie pliki|*.*")));
    RadioButton1 = f.enterEsc(f.radio("RadioButton1", QStringLiteral("Użyj INCLUDE")));
    // One choice is set from the start and the two buttons exclude each other, so kod() needs to
    // ask only RadioButton2.
    RadioButton1->setChecked(true);
    RadioButton2 = f.enterEsc(f.radio("RadioButton2", QStringLiteral("Użyj REQUIRE")));

    QLabel *l1 = f.etykieta("Label1", QStringLiteral("Ścież&ka:"), Edit1);
    auto *siatka = new QGridLayout;
    siatka->addWidget(l1, 0, 0);
    siatka->addWidget(Edit1, 0, 1);
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(RadioButton1, 1, 1);
    siatka->addWidget(RadioButton2, 2, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(wierszPrzyciskow());
    // The size hint counts the rows in the layout, so this comes after the last of them is added.
    resize(400, sizeHint().height());

    connect(SpeedButton4, &QToolButton::clicked, this, &TFPHPDolacz::SpeedButton4Click);
}

void TFPHPDolacz::SpeedButton4Click()
{
    authoring::wybierzSciezke(this, kontekst(), OpenDialog1->property("filter").toString(), Edit1);
}

// With a.php in the field the result is include("a.php"); or require("a.php");
QString TFPHPDolacz::kod() const { return authoring::dolaczeniePHP(Edit1->text(), RadioButton2->isChecked()); }

void TFPHPDolacz::zatwierdz()
{
    wstawKod(kod());
    accept();
}
