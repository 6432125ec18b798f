/*
 * Shows an editable list with one button and passes the finished text to a callback. The
 * constructor sets neither Poczatek nor the choices; both are read only when the button is
 * clicked, so they must be filled in before that.
 */
#include "authoring/tag_database/library_value_chooser.h"

#include "shell/forms/form_builder.h"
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
    shell::nazwany(this, "ZBiblioteki");
    setWindowTitle(QStringLiteral("Z biblioteki"));
    const shell::Formularz f(this, plaskie);
    ComboBox1 = f.listaPisana("ComboBox1");
    ComboBox1->setMinimumWidth(220);
    Label1 = f.etykieta("Label1", QStringLiteral("&Parametr:"), ComboBox1);
    SpeedButton1 = f.narzedzie("SpeedButton1", QStringLiteral("&OK"));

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
    // Calling an empty std::function throws; without one, OK just closes the dialog.
    if (m_wstaw)
        m_wstaw(Poczatek + ComboBox1->currentText() + QLatin1Char(';'));
    accept();
}

void TZBiblioteki::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ZaladujJezyk(this);
    // Subtracting the dialog's own centre turns a centre into a top left corner: screen centre
    // (960, 540) and a 300 by 100 dialog give (811, 491).
    if (const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}
