#include "tools/runners/cookies_window.h"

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
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    tabela->setItem(wiersz, kolumna, item);
}

}  // namespace

TCiasteczka::TCiasteczka(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ciasteczka"));
    setWindowTitle(QStringLiteral("PHP: Cookies"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *uklad = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("Typ dokumentu:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Cookies:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Tabela = new QTableWidget(Wiersze, 3, this);
    Tabela->setObjectName(QStringLiteral("Tabela"));
    Tabela->horizontalHeader()->hide();
    Tabela->verticalHeader()->hide();
    Tabela->setColumnWidth(0, 12);
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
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
        if (wiersz >= Wiersze)
            break;
        komorka(Tabela, wiersz, 1, nazwa);
        komorka(Tabela, wiersz, 2, wartosc);
        ++wiersz;
    }
}

void TCiasteczka::ustawPlaskie(bool plaskie) { Button1->setFlat(plaskie); }

}  // namespace tools
