// "Kreator klas": a PHP class skeleton built in three steps (the class, its variables, its
// methods) and inserted at the start of the caret line.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace authoring {

class TKreatorKlas : public QDialog {
    Q_OBJECT
public:
    // klasy: the analyser's ListaFunkcji, whose entries not beginning with "@" are classes.
    TKreatorKlas(const KontekstWstawiania &kontekst, const QStringList &klasy, QWidget *parent = nullptr);

    QTabWidget *PageControl2 = nullptr;
    QLineEdit *Edit1 = nullptr;  // class name
    QComboBox *ComboBox1 = nullptr;  // base class
    QLineEdit *Edit2 = nullptr;  // author
    QLineEdit *Edit3 = nullptr;  // e-mail
    QPlainTextEdit *Memo1 = nullptr;  // description
    QTableWidget *Tabela1 = nullptr;  // variables: name, value, comment
    QTableWidget *Tabela2 = nullptr;  // methods: name, parameters
    QPushButton *BitBtn4 = nullptr;  // "&WSTECZ"
    QPushButton *BitBtn5 = nullptr;  // "&DALEJ", "&ZAKOŃCZ" on the last page
    QToolButton *SpeedButton2 = nullptr;  // "&Anuluj"

    void Edit1Change();
    void PageControl2Change();
    void BitBtn5Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;  // BezSpacji, Edit2KeyPress
    void keyPressEvent(QKeyEvent *event) override;  // FormKeyPress

private:
    void FormShow();
    bool BezSpacji(QKeyEvent *event);  // true: the key is dropped
    void generuj();

    KontekstWstawiania m_kontekst;
    QStringList m_klasy;
};

}  // namespace authoring
