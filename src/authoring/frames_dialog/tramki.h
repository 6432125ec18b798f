// "Ramki" (command 3042): a frameset opening, a frame or an inline frame from the fields of
// its page, or one of four ready layouts with a "noframes" block by double click.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

class TRamki : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TRamki(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;  // <FRAMESET>
    QWidget *TabSheet2 = nullptr;  // <FRAME>
    QWidget *TabSheet3 = nullptr;  // <IFRAME>

    QComboBox *ComboBox1 = nullptr;  // COLS or ROWS
    QLabel *Label2 = nullptr;  // "Ilość kolumn:" or "Ilość wierszy:"
    QComboBox *ComboBox2 = nullptr;  // frame count
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;  // style, class, id
    QToolButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;

    QLineEdit *Edit1 = nullptr;  // name
    QLineEdit *Edit2 = nullptr;  // src
    QToolButton *SpeedButton4 = nullptr;  // browse
    QComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr;  // margins
    QComboBox *ComboBox3 = nullptr;  // scrolling
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;  // style, class, id
    QToolButton *SpeedButton3 = nullptr, *SpeedButton7 = nullptr;
    QCheckBox *CheckBox1 = nullptr;  // border
    QCheckBox *CheckBox2 = nullptr;  // no resize

    QLineEdit *Edit13 = nullptr;  // name
    QLineEdit *Edit12 = nullptr;  // src
    QToolButton *SpeedButton10 = nullptr;  // browse
    QComboBox *ComboBox6 = nullptr, *ComboBox7 = nullptr;  // margins
    QComboBox *ComboBox8 = nullptr;  // scrolling
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit11 = nullptr;  // style, class, id
    QToolButton *SpeedButton8 = nullptr, *SpeedButton9 = nullptr;
    QCheckBox *CheckBox4 = nullptr;  // border
    QCheckBox *CheckBox3 = nullptr;  // no resize

    QObject *OknoRys = nullptr;  // the open dialog's settings: property "filter" (Qt form)

    // What OK would insert on the page shown, before the tag case; false when the frame count
    // is no number or below 1.
    bool kod(QString &wynik) const;
    // A ready layout (1 to 4) with its "noframes" block, in the tag case.
    QString uklad(int numer) const;

    void Image1DblClick(int numer);
    void ComboBox1Change();
    void SpeedButton4Click();
    void SpeedButton10Click();

protected:
    void zatwierdz() override;  // SpeedButton1Click
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString Sciezka();
};
