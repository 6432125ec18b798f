#include "authoring/dialogs/style_group.h"

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/style_editor/tstyle.h"
#include "shell/language/component_roles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace authoring {

namespace {

constexpr int DlugoscPola = 300;

QLineEdit *pole(QWidget *parent, const char *nazwa)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nazwa));
    e->setMaxLength(DlugoscPola);
    return e;
}

QToolButton *przycisk(QWidget *parent, const char *nazwa, bool plaskie)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QStringLiteral("..."));
    b->setAutoRaise(plaskie);
    shell::ustawKodKlasy(b, 'S');
    return b;
}

}  // namespace

GrupaStylu::GrupaStylu(const KontekstWstawiania &kontekst, const QString &element, int pierwsza, QWidget *parent,
                       std::function<QString()> kod)
        : QGroupBox(QStringLiteral(" Style: "), parent), m_kontekst(kontekst), m_element(element), m_kod(std::move(kod))
{
    setObjectName(QStringLiteral("GroupBox2"));
    Edit8 = pole(this, "Edit8");
    SpeedButton5 = przycisk(this, "SpeedButton5", kontekst.plaskie);
    Edit9 = pole(this, "Edit9");
    SpeedButton6 = przycisk(this, "SpeedButton6", kontekst.plaskie);
    Edit10 = pole(this, "Edit10");
    auto *siatka = new QGridLayout(this);
    const struct {
        const char *podpis;
        QLineEdit *pole;
        QToolButton *przycisk;
    } wiersze[] = {{"Styl:", Edit8, SpeedButton5}, {"Klasa:", Edit9, SpeedButton6}, {"ID:", Edit10, nullptr}};
    int n = 0;
    for (const auto &w : wiersze) {
        auto *l = new QLabel(QString::fromUtf8(w.podpis), this);
        l->setObjectName(QStringLiteral("Label") + QString::number(pierwsza + n));
        l->setBuddy(w.pole);
        siatka->addWidget(l, n, 0);
        siatka->addWidget(w.pole, n, 1);
        if (w.przycisk)
            siatka->addWidget(w.przycisk, n, 2);
        ++n;
    }
    connect(SpeedButton5, &QToolButton::clicked, this, &GrupaStylu::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &GrupaStylu::SpeedButton6Click);
}

void GrupaStylu::SpeedButton5Click()
{
    stylDoPola(Edit8, m_kontekst, window(), m_element, 1, m_kod ? m_kod() : QString());
}

void GrupaStylu::SpeedButton6Click() { stylDoPola(Edit9, m_kontekst, window(), m_element, 2); }

}  // namespace authoring
