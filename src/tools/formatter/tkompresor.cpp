#include "tools/formatter/tkompresor.h"

#include "platform/services/dialogs.h"
#include "tools/formatter/html_compressor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int SlotUsuniecieZnacznikow = 61;
constexpr int SlotKompresuje = 125;

}  // namespace

TKompresor::TKompresor(const tools::KontekstPrzebiegu &kontekst, QWidget *parent)
        : tools::OknoPrzebiegu(kontekst, QStringLiteral("Kompresor"), QStringLiteral("Kompresor HTML"), parent)
{
    auto *grupa = new QGroupBox(QStringLiteral(" Ustawienia: "), this);
    grupa->setObjectName(QStringLiteral("GroupBox1"));
    auto *ukladGrupy = new QVBoxLayout(grupa);
    auto pole = [grupa, ukladGrupy, this](const char *nazwa, const char *podpis) {
        auto *p = new QCheckBox(QString::fromUtf8(podpis), grupa);
        p->setObjectName(QLatin1String(nazwa));
        p->setChecked(true);
        ukladGrupy->addWidget(p);
        enterEsc(p);
        return p;
    };
    O_SPACJE = pole("O_SPACJE", "Usuwaj zbędne SPACJE");
    O_LINIA = pole("O_LINIA", "Usuwaj zbędne przejścia do nowej linii");
    O_KOMENTARZ = pole("O_KOMENTARZ", "Usuwaj komentarze");
    O_LI = pole("O_LI", "Usuwaj zbędne znaczniki HTML");
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(wierszPrzyciskow());
}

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
    if (trwa() || !tekstDoPrzebiegu())
        return;
    if (O_LI->isChecked()
        && platform::dialogs().ask(this, platform::captionWarning(), kontekst().tekst(SlotUsuniecieZnacznikow),
                                   platform::Buttons::YesNo, platform::MessageKind::Warning)
               != platform::Answer::Yes)
        return;
    const std::optional<QByteArray> tekst = tekstDoPrzebiegu();
    if (!tekst)
        return;
    const QString podpis = windowTitle();
    wlaczUstawienia(false);
    zacznij();
    const QString kompresuje = kontekst().tekst(SlotKompresuje);
    const tools::OpcjeKompresji opcje{O_SPACJE->isChecked(), O_LINIA->isChecked(), O_KOMENTARZ->isChecked(),
                                      O_LI->isChecked()};
    const std::optional<QByteArray> wynik = tools::kompresujHTML(
        *tekst, opcje, postep([this, kompresuje](qsizetype p, qsizetype n) {
            setWindowTitle(kompresuje + QLatin1Char(' ') + QString::number(p * 100 / n) + QLatin1Char('%'));
        }));
    skoncz();
    wlaczUstawienia(true);
    setWindowTitle(podpis);
    if (!wynik || !zastap(*wynik))
        return;
    zapiszPola("Kompresor", pola());
    accept();
}
