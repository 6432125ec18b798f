// The cookies window "Ciasteczka": the content type and the cookies a PHP run sent.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tools {

struct WynikSkryptu;

class TCiasteczka : public QDialog {
    Q_OBJECT
public:
    static constexpr int Wiersze = 200;  // row 0 holds the headings

    explicit TCiasteczka(QWidget *parent = nullptr);

    // The grid back to empty rows, the content type "Nieznany".
    void wyczysc();
    // The run's content type and its cookies, one a row from row 1.
    void pokazWynik(const WynikSkryptu &wynik);
    void ustawPlaskie(bool plaskie);

    QLabel *Label1 = nullptr;  // "Typ dokumentu:"
    QLabel *Label2 = nullptr;  // the content type
    QLabel *Label3 = nullptr;  // "Cookies:"
    QTableWidget *Tabela = nullptr;
    QPushButton *Button1 = nullptr;  // "&OK"
};

}  // namespace tools
