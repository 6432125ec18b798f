#include "tools/projects/tnowyprojekt.h"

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
    auto *uklad = new QVBoxLayout(this);
    auto *grupa = new QGroupBox(QStringLiteral(" Strona WWW "), this);
    grupa->setObjectName(QStringLiteral("GroupBox1"));
    auto *wybor = new QVBoxLayout(grupa);
    W1 = new QRadioButton(QStringLiteral("Prosty serwis WWW"), grupa);
    W1->setObjectName(QStringLiteral("W1"));
    W1->setChecked(true);
    W2 = new QRadioButton(QStringLiteral("Serwis WWW w oparciu o system szablonów"), grupa);
    W2->setObjectName(QStringLiteral("W2"));
    wybor->addWidget(W1);
    wybor->addWidget(W2);
    uklad->addWidget(grupa);

    auto *przyciski = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("&Anuluj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    for (QPushButton *b : {BitBtn2, BitBtn1}) {
        b->setFlat(plaskie);
        przyciski->addWidget(b);
    }
    uklad->addLayout(przyciski);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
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
    if (!event->spontaneous())
        ZaladujJezyk(this);
}

}  // namespace tools
