// "Wstaw tabelę" (command 3016): a table from a small grid and its attributes.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/table_dialog/table_code.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TTabelaO : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TTabelaO(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QTableWidget *Tab = nullptr;
    QComboBox *ComboBox1 = nullptr;  // align
    QComboBox *ComboBox2 = nullptr;  // valign
    QComboBox *ComboBox3 = nullptr;  // width
    QComboBox *ComboBox4 = nullptr;  // height
    QComboBox *ComboBox5 = nullptr;  // rows
    QComboBox *ComboBox6 = nullptr;  // columns
    QComboBox *ComboBox7 = nullptr;  // border
    QComboBox *ComboBox8 = nullptr;  // cellspacing
    QComboBox *ComboBox9 = nullptr;  // cellpadding
    QLineEdit *Edit5 = nullptr;  // caption
    QPlainTextEdit *Memo1 = nullptr;  // the caption as it will show
    QCheckBox *CheckBox1 = nullptr;  // header row
    QCheckBox *CheckBox2 = nullptr;  // indentation
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr,
                *BitBtn7 = nullptr;  // the colour and picture buttons, Tags 0 to 4
    QLabel *Image4 = nullptr;  // the background picture

    std::array<QString, 5> Wartosci;

    authoring::OpisTabeli opis() const;  // what OK would insert

    void ComboBox5Change();
    void ComboBox6Change();
    void CheckBox1Click();
    void Edit5Change();
    void BitBtn3Click(int tag);  // the four colour buttons
    void BitBtn4Click();  // background picture

protected:
    void zatwierdz() override;  // BitBtn1Click
};
