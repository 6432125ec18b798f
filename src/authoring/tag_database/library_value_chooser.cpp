#include "authoring/tag_database/library_value_chooser.h"

#include "shell/language/component_roles.h"
#include "shell/language/language_loader.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

TZBiblioteki::TZBiblioteki(Wstawianie wstaw, bool plaskie, QWidget *parent) : QDialog(parent), m_wstaw(std::move(wstaw))
{
    setObjectName(QStringLiteral("ZBiblioteki"));
    setWindowTitle(QStringLiteral("Z biblioteki"));
    Label1 = new QLabel(QStringLiteral("&Parametr:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(220);
    Label1->setBuddy(ComboBox1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(plaskie);
    shell::ustawKodKlasy(SpeedButton1, 'S');

    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(ComboBox1, 1);
    wiersz->addWidget(SpeedButton1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    uklad->addLayout(wiersz);
    connect(SpeedButton1, &QToolButton::clicked, this, &TZBiblioteki::SpeedButton1Click);
}

void TZBiblioteki::SpeedButton1Click()
{
    if (m_wstaw)
        m_wstaw(Poczatek + ComboBox1->currentText() + QLatin1Char(';'));
    accept();
}

void TZBiblioteki::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ZaladujJezyk(this);
    if (const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}
