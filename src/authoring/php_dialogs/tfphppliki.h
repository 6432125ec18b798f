// "Kreator obsługi pliku" (command 3004): PHP code that opens a file, optionally locks it,
// leaves a place for its operations, closes it and handles the failure to open it.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/php_dialogs/php_code.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

class TFPHPPliki : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TFPHPPliki(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;  // the path
    QLineEdit *Edit2 = nullptr;  // error message
    QLineEdit *Edit3 = nullptr;  // error function
    QLineEdit *Edit4 = nullptr;  // file variable
    QToolButton *SpeedButton4 = nullptr;  // browse
    QRadioButton *RadioButton1 = nullptr;  // open modes r, w, a, r+, w+, a+
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QCheckBox *CheckBox1 = nullptr;  // binary
    QCheckBox *CheckBox2 = nullptr;  // lock
    QCheckBox *CheckBox3 = nullptr;  // inside a condition
    QCheckBox *CheckBox4 = nullptr;  // hide errors
    QCheckBox *CheckBox5 = nullptr;  // stop on failure

    authoring::OpcjePliku opcje() const;  // what the fields say

    void SpeedButton4Click();  // browse

protected:
    void zatwierdz() override;  // SpeedButton1Click
};
