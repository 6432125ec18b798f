// The first-run wizard TInstall ("Instalator"): the language and a few choices in three steps,
// the searches for interpreters, servers and tools, and on OK the whole configuration, built
// through a hidden settings dialog: the defaults, the standard profile, the choices, then the
// dialog's own OK.
#pragma once

#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/tmustawienia.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace shell {

class FirstRunHost;

class TInstall : public QDialog {
    Q_OBJECT
public:
    TInstall(FirstRunHost &host, bool systemPolski, QWidget *parent = nullptr);
    ~TInstall() override;

    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void ComboBox1Change();
    void CheckBox1Click();
    void SpeedButton13Click();  // "Autolokalizacja"
    void SpeedButton14Click();  // "Wyszukaj narzędzia"
    void SpeedButton1Click();  // OK
    bool FormCloseQuery() const { return Tag == 0; }

    // The hidden settings dialog, created with the wizard.
    TMUstawienia *ustawienia() const { return m_ustawienia; }

    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBox59 = nullptr, *CheckBox64 = nullptr, *CheckBox63 = nullptr;
    QCheckBox *CheckBox14 = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox10 = nullptr;
    QCheckBox *CheckBox57 = nullptr, *CheckBox6 = nullptr;
    QCheckBox *CheckBox38 = nullptr, *CheckBox39 = nullptr;
    QCheckBox *W2 = nullptr, *W3 = nullptr, *W4 = nullptr, *W5 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton13 = nullptr, *SpeedButton14 = nullptr;
    QLineEdit *Tlum1 = nullptr, *Tlum2 = nullptr, *Tlum3 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;
    int Tag = 0;  // the search lock: 1 while a search runs

    // The folder and the program paths a search made in the wizard found, until OK.
    std::array<QString, kIloscProgramowSerwera> FolderyPRG{};
    std::array<QString, kIloscPRG> SciezkiDOD{};
    bool SzukanoPRG = false, SzukanoDOD = false;

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    void closeEvent(QCloseEvent *zdarzenie) override;
    void done(int wynik) override;

private:
    class Obserwator;
    void FormCreate(bool systemPolski);
    void zbuduj();
    void przyciski(bool wlaczone);
    void szukaj(bool narzedzia);
    bool zapytaj(const QString &tekst, bool narzedzia);
    void ustawPole(const char *nazwa, bool zaznaczone);

    FirstRunHost &m_host;
    QPointer<TMUstawienia> m_ustawienia;
    std::unique_ptr<Obserwator> m_obserwator;
    bool m_pokazane = false;
};

}  // namespace shell
