// The settings dialog TMUstawienia ("Ustawienia..."): the settings on nine pages. Showing fills
// every control from the settings, the registry and the desktop; OK takes them back, saves and
// reloads them, and sets autostart, the shortcuts and the file associations.
#pragma once

#include "platform/desktop/tlink.h"
#include "shell/highlighting/highlighters.h"
#include "shell/settings_dialog/program_search.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TSynEdit;

namespace shell {

class OknoGlowne;
class ObserwatorWyszukiwania;
class SettingsDialogHost;

class TMUstawienia : public QDialog {
    Q_OBJECT
public:
    TMUstawienia(OknoGlowne &okno, SettingsDialogHost &host, QWidget *parent);
    ~TMUstawienia() override;

    void FormCreate();  // fills the lists, once
    // Fills every control; throws platform::Error when the associations cannot be read.
    void FormShow();
    // OK; false when saving the settings or removing an association failed (reported), the
    // dialog then stays open.
    bool SpeedButton1Click();
    void SpeedButton2Click();  // Cancel
    void Klikniete();  // enables the dependent controls
    void SpeedButton3Click(QPushButton *przycisk);  // a colour button of the editor page

    // The colouring page: each acts on the window at once, and Cancel does not undo it.
    void ComboBox12Change();  // the font and size (ComboBox15) to the current document and DemoEdit
    void ComboBox13Change();  // the highlighter chosen: its sample and attributes in DemoEdit
    void ReloadAttributes();
    void ComboBox14Change();  // the attribute chosen: its colours and style
    void CheckBox40Click();  // the four style boxes
    void SpeedButton17Click();  // the attribute's foreground
    void SpeedButton18Click();  // the attribute's background

    // The auto-close switch of the optional closing tag chosen, acting at once.
    void ComboBox10Change();
    void CheckBox26Click();

    // The searches: each returns when it has ended. While one runs, OK, Cancel, Esc, the close
    // box and the other search are refused.
    void SpeedButton13Click();  // "Autolokalizacja": the interpreter and server folders
    void SzukajPRG();
    void SpeedButton14Click();  // "Wyszukaj narzędzia": the tools' files
    void SzukajDOD();
    bool szukanieTrwa() const { return m_szukanie; }

    // The program buttons: a file from the open dialog, which must be executable.
    void SpeedButton9Click();  // PHP
    void SpeedButton10Click();  // Perl
    void SpeedButton11Click();  // Apache
    void SpeedButton12Click();  // MySQL
    void SpeedButton15Click();  // own program 1
    void SpeedButton16Click();  // own program 2

    QTabWidget *PageControl1 = nullptr;  // its "Tag" names the page shown
    QPushButton *SpeedButton1 = nullptr;  // OK
    QPushButton *SpeedButton2 = nullptr;  // Cancel
    // The controls other handlers work on.
    QCheckBox *CheckBox63 = nullptr;  // start with the desktop session
    QCheckBox *CheckBox70 = nullptr, *CheckBox71 = nullptr;  // the start sound; no tips window
    QCheckBox *CheckBox22 = nullptr, *CheckBox37 = nullptr;  // shortcuts: desktop, task bar
    QCheckBox *CheckBox38 = nullptr, *CheckBox39 = nullptr;  // favourites, Send To: none on Linux
    QComboBox *ComboBox10 = nullptr;  // the optional closing tags
    QCheckBox *CheckBox26 = nullptr;  // "ZAMYKAJ": the chosen tag's switch
    QComboBox *ComboBox12 = nullptr, *ComboBox13 = nullptr, *ComboBox14 = nullptr, *ComboBox15 = nullptr;
    QCheckBox *CheckBox40 = nullptr, *CheckBox41 = nullptr, *CheckBox46 = nullptr, *CheckBox47 = nullptr;
    QPushButton *SpeedButton17 = nullptr, *SpeedButton18 = nullptr;
    QLabel *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr;
    TSynEdit *DemoEdit = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr;
    // The folder box of a server program: Edit1, Edit7, Edit2, Edit3.
    QLineEdit *poleProgramu(ProgramSerwera program) const;
    QPushButton *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr;
    QPushButton *SpeedButton12 = nullptr, *SpeedButton13 = nullptr, *SpeedButton14 = nullptr;
    QPushButton *SpeedButton15 = nullptr, *SpeedButton16 = nullptr;
    platform::desktop::TLink Link;  // the shortcuts, "Vornik"

    // Where the searches look; no roots: PATH's folders, then /usr and /opt.
    QList<KorzenSzukania> KorzenieSzukania;
    ListowanieFolderu ListowanieSzukania = listujFolder;
    // The first-run wizard while it drives this dialog.
    ObserwatorWyszukiwania *ObserwatorKreatora = nullptr;

protected:
    void done(int wynik) override;
    void closeEvent(QCloseEvent *zdarzenie) override;

private:
    void zbudujStrony();
    void zbudujFiltry();
    void czytajTipsy();
    void zapiszTipsy();
    void pokazSkojarzenia();
    bool skojarz();
    void polaczKolorowanie();
    void polaczZamykanie();
    void polaczSzukanie();
    void polaczProgramy();
    void wlaczAtrybuty(bool wlaczone);
    void pokazKolorAtrybutu(QPushButton *przycisk, const QColor &kolor);
    void zmienKolorAtrybutu(bool tlo);
    // Runs a search in the frame both share; returns at its end.
    void szukaj(const std::function<void()> &przygotuj, void (TMUstawienia::*wyszukiwanie)());
    void przeszukaj(const std::function<void(int, const QString &)> &naZnalezisko, bool narzedzia);
    void wybierzProgramSerwera(ProgramSerwera program);
    void wybierzProgramWlasny(QString &sciezka, QLineEdit *pole);
    QString wybierzProgram(const QString &obecny);

    OknoGlowne &m_okno;
    SettingsDialogHost &m_host;
    bool m_utworzone = false;
    highlighting::Kolorowanie m_kolorowanie = highlighting::Kolorowanie::Brak;  // shown in DemoEdit
    bool m_szukanie = false;
    bool m_skojarzeniaNieczytelne = false;  // shown as none: OK leaves them alone
};

}  // namespace shell
