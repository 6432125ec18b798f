/*
 * Asks for the kind of a new project and leaves the answer in Tag, which the caller reads once the
 * dialog has ended.
 */
#include "tools/projects/tnowyprojekt.h"

#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tools {

TMNowyProjekt::TMNowyProjekt(bool plaskie, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MNowyProjekt"));
    setWindowTitle(QStringLiteral("Nowy projekt"));
    const shell::Formularz f(this, plaskie);
    auto *uklad = new QVBoxLayout(this);
    QGroupBox *grupa = f.grupa("GroupBox1", QStringLiteral(" Strona WWW "));
    const shell::Formularz g = f.w(grupa);
    W1 = g.radio("W1", QStringLiteral("Prosty serwis WWW"));
    W1->setChecked(true);
    W2 = g.radio("W2", QStringLiteral("Serwis WWW w oparciu o system szablonów"));
    shell::doGrupy(grupa, {W1, W2});
    uklad->addWidget(grupa);

    BitBtn2 = f.przyciskDialogu("BitBtn2", QStringLiteral("&OK"), true);
    BitBtn1 = f.przyciskDialogu("BitBtn1", QStringLiteral("&Anuluj"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn2);
    przyciski->addWidget(BitBtn1);
    uklad->addLayout(przyciski);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        // Tag is set before accept(), since that call ends the dialog and the caller may read the
        // answer right after. With W2 checked it becomes 2, otherwise 1.
        Tag = W2->isChecked() ? 2 : 1;
        accept();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Tag = -1;
        reject();
    });
}

void TMNowyProjekt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; the texts are loaded only when the program itself shows the dialog.
    if (!event->spontaneous())
        ZaladujJezyk(this);
}

}  // namespace tools
