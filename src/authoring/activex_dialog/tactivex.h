// "Kontrolka ActiveX" (command 3000): the controls the settings store lists, and an object
// element for the chosen one. No control runs on Linux: the dialog writes the markup only.
#pragma once

#include "authoring/activex_dialog/activex_controls.h"
#include "authoring/dialogs/insertion_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;

class TActiveX : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TActiveX(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;  // the names found
    QLabel *Edit1 = nullptr;  // "Trwa wyszukiwanie...", or the note that none are registered
    QRadioButton *RadioButton1 = nullptr;  // <OBJECT>
    QRadioButton *RadioButton2 = nullptr;  // <INSERT>, disabled
    QRadioButton *RadioButton3 = nullptr;  // ClassID
    QRadioButton *RadioButton4 = nullptr;  // ProgID
    QLineEdit *Edit2 = nullptr;  // width
    QLineEdit *Edit3 = nullptr;  // height
    QLineEdit *Edit4 = nullptr;  // codebase
    QListWidget *Tablica = nullptr;  // working lists of the scan, hidden
    QListWidget *Tab = nullptr;
    QTimer *Timer1 = nullptr;  // starts the scan

    const QVector<authoring::TypActive> &Kontrolki() const { return m_kontrolki; }
    int IloscKontrolek() const { return int(m_kontrolki.size()); }
    bool przeszukano() const { return m_przeszukano; }

    void Button1Click();  // the scan
    void Timer1Timer();

protected:
    void zatwierdz() override;  // SpeedButton1Click

private:
    QVector<authoring::TypActive> m_kontrolki;
    bool m_przeszukano = false;
};
