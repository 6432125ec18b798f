// "Konwerter polskich znaków": converts the Polish letters of the current document, of every
// open document or of the files of a folder between the ten code pages, or only marks the
// current document with another code page.
#pragma once

#include "platform/registry/registry.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
struct TEdytor;

namespace shell {
class CodePagesController;
class OknoGlowne;
}  // namespace shell

struct KontekstKonwertera {
    shell::OknoGlowne *okno = nullptr;
    shell::CodePagesController *kodowania = nullptr;
    platform::RegRoot klucz = platform::RegRoot::CurrentUser;  // the settings root
    QString katalogProgramu;  // with its closing "/"
};

class TKonwerter : public QDialog {
    Q_OBJECT
public:
    explicit TKonwerter(const KontekstKonwertera &kontekst, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;  // source: "-DETEKCJA-" and code pages 1 to 9
    QComboBox *ComboBox2 = nullptr;  // target: code pages 0 to 9
    QCheckBox *CheckBox4 = nullptr;  // the current document
    QCheckBox *CheckBox1 = nullptr;  // mark the current document with the target
    QCheckBox *CheckBox2 = nullptr;  // every open document
    QCheckBox *CheckBox3 = nullptr;  // the files of a folder
    QLineEdit *Edit1 = nullptr;  // folder and mask
    QPushButton *SpeedButton9 = nullptr;  // choose the folder
    QPushButton *SpeedButton1 = nullptr;  // "&OK"
    QPushButton *SpeedButton2 = nullptr;  // "&Anuluj"
    QTimer *Timer1 = nullptr;

    int KodowanieZ = -1;
    int KodowanieDo = 1;
    int Licznik = 0;
    bool Dzialaj = false;

    void Test();
    void CheckBox3Click();
    void SpeedButton9Click();
    void BitBtn2Click();
    void BitBtn1Click();

    static QString kluczRejestru();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void Timer1Timer();
    bool ComboBox1KeyPress(QKeyEvent *event);  // true: the key is taken
    // The converted documents: false when the user declined the loss of characters.
    bool konwertujDokumenty(const QList<TEdytor *> &dokumenty);
    void konwertujDokument(TEdytor &dokument);

    KontekstKonwertera m_kontekst;
    int m_tyk = 0;  // Timer1's Tag
};
