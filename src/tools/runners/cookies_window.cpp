/*
 * Shows what a PHP run sent in a read-only grid whose own headers are hidden, so row 0 carries the
 * headings as ordinary cells. Showing a result starts from wyczysc, which restores the headings
 * and the default type, and then fills the rows below.
 */
#include "tools/runners/cookies_window.h"

#include "shell/forms/form_builder.h"
#include "tools/runners/script_output.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace tools {

namespace {

void komorka(QTableWidget *tabela, int wiersz, int kolumna, const QString &tekst)
{
    auto *item = new QTableWidgetItem(tekst);
    // Without Qt::ItemIsEditable the cell can be selected but not changed. setItem hands it to the
    // table, which frees it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    tabela->setItem(wiersz, kolumna, item);
}

}  // namespace

TCiasteczka::TCiasteczka(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ciasteczka"));
    setWindowTitle(QStringLiteral("PHP: Cookies"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Closing the window deletes it, so whoever keeps a pointer needs one that turns null, such as
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    const shell::Formularz f(this);
    auto *uklad = new QGridLayout(this);
    Label1 = f.etykieta("Label1", QStringLiteral("Typ dokumentu:"));
    Label2 = f.etykieta("Label2", QString());
    Label3 = f.etykieta("Label3", QStringLiteral("Cookies:"));
    Tabela = f.nowy<QTableWidget>("Tabela", Wiersze, 3);
    Tabela->horizontalHeader()->hide();
    Tabela->verticalHeader()->hide();
    Tabela->setColumnWidth(0, 12);
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Button1 = f.przyciskDialogu("Button1", QStringLiteral("&OK"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    uklad->addWidget(Label1, 0, 0);
    uklad->addWidget(Label2, 0, 1);
    uklad->addWidget(Label3, 1, 0, 1, 2);
    uklad->addWidget(Tabela, 2, 0, 1, 2);
    uklad->addWidget(Button1, 3, 1, Qt::AlignRight);
    resize(420, 320);
    wyczysc();
}

void TCiasteczka::wyczysc()
{
    Label2->setText(QStringLiteral("Nieznany"));
    // This also deletes the heading cells in row 0, so they are made again below; the bold loop
    // relies on that, as item gives null for an empty cell.
    Tabela->clearContents();
    komorka(Tabela, 0, 1, QStringLiteral("   Nazwa"));
    komorka(Tabela, 0, 2, QStringLiteral("   Wartość"));
    QFont gruba = Tabela->font();
    gruba.setBold(true);
    for (int k = 1; k <= 2; ++k)
        Tabela->item(0, k)->setFont(gruba);
}

void TCiasteczka::pokazWynik(const WynikSkryptu &wynik)
{
    wyczysc();
    if (!wynik.typDokumentu.isEmpty())
        Label2->setText(wynik.typDokumentu);
    int wiersz = 1;
    for (const auto &[nazwa, wartosc] : wynik.ciasteczka) {
        // With row 0 taken, 199 cookies fit; the rest are left out.
        if (wiersz >= Wiersze)
            break;
        komorka(Tabela, wiersz, 1, nazwa);
        komorka(Tabela, wiersz, 2, wartosc);
        ++wiersz;
    }
}

void TCiasteczka::ustawPlaskie(bool plaskie) { Button1->setFlat(plaskie); }

}  // namespace tools
