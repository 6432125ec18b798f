/*
 * Lays out three labelled line edits, for style, class and id, and opens the style editor from the
 * buttons beside the first two. Both click handlers pass their edit, the insertion context, the
 * top-level window and the element name to stylDoPola, and a number tells it which field is meant:
 * 1 for the style, 2 for the class.
 */
#include "authoring/dialogs/style_group.h"

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/style_editor/tstyle.h"
#include "shell/forms/form_builder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace authoring {

namespace {

constexpr int DlugoscPola = 300;

}  // namespace

// The context is kept by reference, not copied, so it has to outlive the group.
GrupaStylu::GrupaStylu(const KontekstWstawiania &kontekst, const QString &element, int pierwsza,
                       std::function<QString()> kod, QWidget *parent)
        : QGroupBox(QStringLiteral(" Style: "), parent), m_kontekst(kontekst), m_element(element), m_kod(std::move(kod))
{
    const shell::Formularz f(this, kontekst.plaskie);
    Edit8 = f.edycja("Edit8", DlugoscPola);
    SpeedButton5 = f.narzedzie("SpeedButton5", QStringLiteral("..."));
    Edit9 = f.edycja("Edit9", DlugoscPola);
    SpeedButton6 = f.narzedzie("SpeedButton6", QStringLiteral("..."));
    Edit10 = f.edycja("Edit10", DlugoscPola);
    // The labels go on from the dialog's own numbers.
    const QString etykieta = QStringLiteral("Label%1");
    auto *siatka = new QGridLayout(this);
    // With pierwsza = 5 the labels are named Label5, Label6 and Label7.
    shell::paryEtykiet(
        siatka, {{shell::nazwany(f.etykieta("", QStringLiteral("Styl:"), Edit8), etykieta.arg(pierwsza)), Edit8},
                 {shell::nazwany(f.etykieta("", QStringLiteral("Klasa:"), Edit9), etykieta.arg(pierwsza + 1)), Edit9},
                 {shell::nazwany(f.etykieta("", QStringLiteral("ID:"), Edit10), etykieta.arg(pierwsza + 2)), Edit10}});
    siatka->addWidget(SpeedButton5, 0, 2);
    siatka->addWidget(SpeedButton6, 1, 2);
    connect(SpeedButton5, &QToolButton::clicked, this, &GrupaStylu::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &GrupaStylu::SpeedButton6Click);
}

void GrupaStylu::SpeedButton5Click()
{
    // m_kod runs at the click, so the editor gets the text as it is then. Calling an empty
    // std::function would throw, hence the test.
    stylDoPola(Edit8, m_kontekst, window(), m_element, 1, m_kod ? m_kod() : QString());
}

void GrupaStylu::SpeedButton6Click() { stylDoPola(Edit9, m_kontekst, window(), m_element, 2); }

}  // namespace authoring
