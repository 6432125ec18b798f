// "Dołącz plik" (command 3003): a PHP include or require of a chosen file.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"

class QLineEdit;
class QRadioButton;
class QToolButton;

class TFPHPDolacz : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TFPHPDolacz(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;  // the path
    QToolButton *SpeedButton4 = nullptr;  // browse
    QObject *OpenDialog1 = nullptr;  // the open dialog's settings: property "filter" (Qt form)
    QRadioButton *RadioButton1 = nullptr;  // include
    QRadioButton *RadioButton2 = nullptr;  // require

    QString kod() const;  // what OK would insert

    void SpeedButton4Click();  // browse

protected:
    void zatwierdz() override;  // SpeedButton1Click
};
