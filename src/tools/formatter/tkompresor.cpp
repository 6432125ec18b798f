/*
 * Runs the compressing pass with the chosen options over a copy of the document's text and writes
 * the result back, showing the percentage in the window's title. Removing end tags needs a
 * confirmation first and is not offered for XHTML. The settings are saved only after the text has
 * been replaced, so a cancelled or failed run leaves the stored ones alone.
 */
#include "tools/formatter/tkompresor.h"

#include "platform/services/dialogs.h"
#include "shell/forms/form_builder.h"
#include "tools/formatter/html_compressor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Message asked before end tags are removed.
constexpr int SlotUsuniecieZnacznikow = 61;
// Text put before the percentage in the title.
constexpr int SlotKompresuje = 125;

}  // namespace

TKompresor::TKompresor(const tools::KontekstPrzebiegu &kontekst, QWidget *parent)
        : tools::OknoPrzebiegu(kontekst, QStringLiteral("Kompresor"), QStringLiteral("Kompresor HTML"), parent)
{
    const shell::Formularz f(this);
    QGroupBox *grupa = f.grupa("GroupBox1", QStringLiteral(" Ustawienia: "));
    const shell::Formularz g = f.w(grupa);
    O_SPACJE = g.pole("O_SPACJE", QStringLiteral("Usuwaj zbędne SPACJE"));
    O_LINIA = g.pole("O_LINIA", QStringLiteral("Usuwaj zbędne przejścia do nowej linii"));
    O_KOMENTARZ = g.pole("O_KOMENTARZ", QStringLiteral("Usuwaj komentarze"));
    O_LI = g.pole("O_LI", QStringLiteral("Usuwaj zbędne znaczniki HTML"));
    for (QCheckBox *p : {O_SPACJE, O_LINIA, O_KOMENTARZ, O_LI}) {
        p->setChecked(true);
        enterEsc(p);
    }
    shell::doGrupy(grupa, {O_SPACJE, O_LINIA, O_KOMENTARZ, O_LI});
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(wierszPrzyciskow());
}

// The XHTML rule is applied after reading, so a saved check mark cannot bring the end-tag option
// back.
void TKompresor::FormShow()
{
    czytajPola("Kompresor", pola());
    if (m_przebieg.xhtml)
        O_LI->setChecked(false);
    wlaczUstawienia(true);
}

void TKompresor::wlaczUstawienia(bool wlaczone)
{
    O_SPACJE->setEnabled(wlaczone);
    O_LINIA->setEnabled(wlaczone);
    O_KOMENTARZ->setEnabled(wlaczone);
    O_LI->setEnabled(wlaczone && !m_przebieg.xhtml);
    PrzyciskOK->setEnabled(wlaczone);
}

void TKompresor::BitBtn2Click()
{
    // The first fetch only tests that there is a text to rewrite, so the question is not asked for
    // nothing.
    if (trwa() || !tekstDoPrzebiegu())
        return;
    if (O_LI->isChecked()
        && platform::dialogs().ask(this, platform::captionWarning(), kontekst().tekst(SlotUsuniecieZnacznikow),
                                   platform::Buttons::YesNo, platform::MessageKind::Warning)
               != platform::Answer::Yes)
        return;
    // Fetched again because the document may have changed while the question was open; this also
    // renews the change count that zastap() checks.
    const std::optional<QByteArray> tekst = tekstDoPrzebiegu();
    if (!tekst)
        return;
    // Kept because the progress overwrites the title; it is put back whether or not the pass
    // finished.
    const QString podpis = windowTitle();
    wlaczUstawienia(false);
    zacznij();
    const QString kompresuje = kontekst().tekst(SlotKompresuje);
    const tools::OpcjeKompresji opcje{O_SPACJE->isChecked(), O_LINIA->isChecked(), O_KOMENTARZ->isChecked(),
                                      O_LI->isChecked()};
    const std::optional<QByteArray> wynik = tools::kompresujHTML(
        *tekst, opcje, postep([this, kompresuje](qsizetype p, qsizetype n) {
            // The text is known not to be empty, so n is above 0. Position 32768 of 65536 shows
            // 50%.
            setWindowTitle(kompresuje + QLatin1Char(' ') + QString::number(p * 100 / n) + QLatin1Char('%'));
        }));
    skoncz();
    wlaczUstawienia(true);
    setWindowTitle(podpis);
    // A stopped pass or a refused replacement keeps the window open with its settings unsaved.
    if (!wynik || !zastap(*wynik))
        return;
    zapiszPola("Kompresor", pola());
    accept();
}
