/*
 * Lets the user choose layout options, runs the layout over a copy of the document's text and, for
 * some file types, a second rewrite for letter case and quoting, then puts the result into the
 * editor in one go. The settings are read when the window is first shown and written whenever it
 * finishes, by OK or by cancel. In XHTML mode the case and quoting boxes are forced and locked.
 * The controls are switched over before the pass and back after it, since events are processed
 * while it runs.
 */
#include "tools/formatter/tformatuj.h"

#include "authoring/insertion/whole_document_case.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "tools/formatter/html_formatter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFormatuj::TFormatuj(const tools::KontekstPrzebiegu &kontekst, QWidget *parent)
        : tools::OknoPrzebiegu(kontekst, QStringLiteral("Formatuj"), QStringLiteral("Formatuj HTML"), parent)
{
    const shell::Formularz f(this);
    QGroupBox *grupa = f.grupa("GroupBox1", QStringLiteral(" Ustawienia: "), false);
    const shell::Formularz g = f.w(grupa);
    CheckBox1 = g.pole("CheckBox1", QStringLiteral("Znaczniki pisane wielkimi literami"));
    CheckBox2 = g.pole("CheckBox2", QStringLiteral("Atrybuty wielkimi literami"));
    CheckBox3 = g.pole("CheckBox3", QStringLiteral("Atrybuty w cudzysłowach"));
    CheckBox4 = g.pole("CheckBox4", QStringLiteral("Łam wiersze, po:"));
    for (QCheckBox *p : {CheckBox1, CheckBox2, CheckBox3})
        p->setChecked(true);
    QStringList szerokosci;
    for (int szerokosc : {20, 30, 40, 50, 60, 70, 80, 90, 110, 120, 130, 140, 150, 160, 170, 180})
        szerokosci << QString::number(szerokosc);
    ComboBox1 = g.listaPisana("ComboBox1", szerokosci, 3);
    ComboBox1->setCurrentText(QStringLiteral("80"));
    shell::tylkoCyfry(ComboBox1, 3);
    Label2 = g.etykieta("Label2", QStringLiteral("znakach."));
    auto *ukladGrupy = new QVBoxLayout(grupa);
    for (QCheckBox *p : {CheckBox1, CheckBox2, CheckBox3})
        ukladGrupy->addWidget(p);
    auto *lamanie = new QHBoxLayout;
    lamanie->addWidget(CheckBox4);
    lamanie->addWidget(ComboBox1);
    lamanie->addWidget(Label2);
    lamanie->addStretch(1);
    ukladGrupy->addLayout(lamanie);

    Label1 = f.etykieta("Label1", QStringLiteral("Postęp:"));
    Postep = f.nowy<QProgressBar>("Postep");
    Postep->setRange(0, 1000);
    Postep->setValue(0);
    Label1->setEnabled(false);
    Postep->setEnabled(false);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(Label1);
    uklad->addWidget(Postep);
    uklad->addLayout(wierszPrzyciskow());

    for (QWidget *w :
         {static_cast<QWidget *>(CheckBox1), static_cast<QWidget *>(CheckBox2), static_cast<QWidget *>(CheckBox3),
          static_cast<QWidget *>(CheckBox4), static_cast<QWidget *>(ComboBox1)})
        enterEsc(w);
    // The direct call sets the width box to match at once, since the signal comes only when the
    // check mark changes.
    connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    CheckBox4Click();
}

void TFormatuj::CheckBox4Click() { ComboBox1->setEnabled(CheckBox4->isChecked()); }

// The saved values are read first and the XHTML ones set afterwards, so XHTML wins over what was
// saved.
void TFormatuj::FormShow()
{
    czytajPola("Formatuj", pola(), [this](platform::Registry &rejestr) {
        QString tekst;
        if (rejestr.tryReadString(QStringLiteral("LamCo"), tekst) == platform::RegRead::Ok)
            ComboBox1->setCurrentText(tekst);
    });
    CheckBox4Click();
    if (m_przebieg.xhtml) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(true);
    }
    wlaczUstawienia(true);
}

// Settings and progress are enabled in turn: while a pass runs the bar is active and OK is not.
// Under XHTML the first three boxes stay disabled even between passes.
void TFormatuj::wlaczUstawienia(bool wlaczone)
{
    const bool przypadek = wlaczone && !m_przebieg.xhtml;
    CheckBox1->setEnabled(przypadek);
    CheckBox2->setEnabled(przypadek);
    CheckBox3->setEnabled(przypadek);
    PrzyciskOK->setEnabled(wlaczone);
    Label1->setEnabled(!wlaczone);
    Postep->setEnabled(!wlaczone);
}

void TFormatuj::BitBtn2Click()
{
    // Events processed during a pass can bring a second OK here, for example from the Enter key.
    if (trwa())
        return;
    const std::optional<QByteArray> tekst = tekstDoPrzebiegu();
    if (!tekst)
        return;
    wlaczUstawienia(false);
    Postep->setValue(0);
    QApplication::processEvents();
    zacznij();
    // An empty width converts to 0, which means no wrapping, the same as the unchecked box.
    const int szerokosc = CheckBox4->isChecked() ? ComboBox1->currentText().toInt() : 0;
    bool zaDlugi = false;
    // The division by n needs a text that is not empty, which tekstDoPrzebiegu() ensures. The bar
    // runs to 1000: position 16384 of 65536 gives 250.
    std::optional<QByteArray> wynik = tools::formatujHTML(
        *tekst, {szerokosc}, postep([this](qsizetype p, qsizetype n) { Postep->setValue(int(p * 1000 / n)); }),
        &zaDlugi);
    skoncz();
    wlaczUstawienia(true);
    Postep->setValue(0);
    // A stopped pass also has no result but needs no message, as the user asked for it.
    if (zaDlugi)
        wynikZaDlugi();
    if (!wynik)
        return;
    // A result exists only if the last progress call still found the editor; the use of the
    // document here rests on that.
    const TEdytor *dokument = m_przebieg.wstawianie.dokument;
    if (dokument->TypPliku >= 1 && dokument->TypPliku <= 4) {
        // Filled by position: quoting (box 3) comes before attribute case (box 2).
        const authoring::OpcjeWielkosci opcje{CheckBox1->isChecked(), CheckBox3->isChecked(), CheckBox2->isChecked()};
        // If the second rewrite gives nothing, the laid-out text is used as it is.
        if (std::optional<QByteArray> wielkosc = authoring::przepiszZnacznikiWKawalkach(*wynik, opcje))
            wynik = std::move(wielkosc);
    }
    // When the text could not be replaced the window stays open.
    if (zastap(*wynik))
        accept();
}

// Both accept() and reject() end here, so cancelled choices are remembered too.
void TFormatuj::done(int wynik)
{
    zapiszPola("Formatuj", pola(), [this](platform::Registry &rejestr) {
        rejestr.writeString(QStringLiteral("LamCo"), ComboBox1->currentText());
    });
    tools::OknoPrzebiegu::done(wynik);
}
