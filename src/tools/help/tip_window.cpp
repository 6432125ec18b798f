/*
 * Shows tips from a language's list one at a time in a modal-style dialog. The constructor copies
 * the list, builds the widgets and brings the starting index into range; after that each click on
 * the next button moves the index on, wrapping round at the end. The text on screen comes from
 * pokaz, which has to follow a change of the index.
 */
#include "tools/help/tip_window.h"

#include "shell/forms/form_builder.h"
#include "shell/language/tips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tools {

TOknoTipsow::TOknoTipsow(const shell::TJvTipOfDay &tipsy, bool niePokazuj, int pierwszy, QWidget *parent)
        : QDialog(parent), m_tipsy(tipsy.Tips)
{
    setObjectName(QStringLiteral("JvTip"));
    setWindowTitle(tipsy.Title);
    resize(440, 260);
    const shell::Formularz f(this);
    auto *uklad = new QVBoxLayout(this);
    Naglowek = f.etykieta("Naglowek", tipsy.HeaderText);
    QFont duza = Naglowek->font();
    duza.setBold(true);
    duza.setPointSizeF(duza.pointSizeF() * 1.3);
    Naglowek->setFont(duza);
    uklad->addWidget(Naglowek);
    Tekst = f.nowy<QTextBrowser>("Tekst");
    Tekst->setOpenLinks(false);
    uklad->addWidget(Tekst, 1);
    auto *dol = new QHBoxLayout;
    NiePokazuj = f.pole("NiePokazuj", tipsy.CheckBoxText);
    NiePokazuj->setChecked(niePokazuj);
    dol->addWidget(NiePokazuj, 1);
    Nastepny = f.przycisk("Nastepny", tipsy.ButtonNext);
    Zamknij = f.przyciskDialogu("Zamknij", tipsy.ButtonClose, true);
    dol->addWidget(Nastepny);
    dol->addWidget(Zamknij);
    uklad->addLayout(dol);
    connect(Nastepny, &QPushButton::clicked, this, &TOknoTipsow::NastepnyClick);
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::accept);
    Nastepny->setEnabled(m_tipsy.size() > 1);
    // The double modulo brings a negative start into range too: with 5 tips, 7 gives 2 and -1
    // gives 4. An empty list is kept away from the modulo by zero.
    m_aktualny = m_tipsy.isEmpty() ? 0 : ((pierwszy % m_tipsy.size()) + m_tipsy.size()) % m_tipsy.size();
    pokaz();
}

bool TOknoTipsow::niePokazuj() const { return NiePokazuj->isChecked(); }

void TOknoTipsow::NastepnyClick()
{
    if (m_tipsy.isEmpty())
        return;
    m_aktualny = (m_aktualny + 1) % m_tipsy.size();
    pokaz();
}

// value() yields an empty string for an index outside the list, so an empty list shows a blank
// page.
void TOknoTipsow::pokaz() { Tekst->setPlainText(m_tipsy.value(m_aktualny)); }

}  // namespace tools
