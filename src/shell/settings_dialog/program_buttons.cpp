// The program buttons of the "Programy" page: a file chosen in the open dialog. Linux marks a
// program by its execute permission, not by its name, so the dialog shows every file and the
// chosen one must be executable. The interpreters and servers keep the file's folder.
#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/tmustawienia.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

void TMUstawienia::polaczProgramy()
{
    connect(SpeedButton9, &QPushButton::clicked, this, &TMUstawienia::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &TMUstawienia::SpeedButton10Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &TMUstawienia::SpeedButton11Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &TMUstawienia::SpeedButton12Click);
    connect(SpeedButton15, &QPushButton::clicked, this, &TMUstawienia::SpeedButton15Click);
    connect(SpeedButton16, &QPushButton::clicked, this, &TMUstawienia::SpeedButton16Click);
}

// OpenDialog: an existing file that may be executed; empty when none was chosen.
QString TMUstawienia::wybierzProgram(const QString &obecny)
{
    platform::FileDialogRequest zadanie;
    zadanie.filter = filtrQt(QStringLiteral("Wszystkie pliki|*.*"));
    // Starts the dialog in the folder that contains the path in the box; with an empty box no
    // start folder is asked for.
    if (!obecny.isEmpty())
        zadanie.folder = QFileInfo(obecny).absolutePath();
    const QStringList pliki = platform::dialogs().openFiles(this, zadanie);
    if (pliki.isEmpty())
        return QString();
    const QString plik = QFileInfo(pliki.first()).absoluteFilePath();
    // A file that may not be executed is reported here and then returned as empty, just like a
    // cancelled dialog, so the callers need a single test.
    if (!plikWykonywalny(plik)) {
        platform::dialogs().show(this, m_okno.komunikat(SlotBlad), m_okno.komunikat(SlotNieProgram).arg(plik),
                                 platform::MessageKind::Error);
        return QString();
    }
    return plik;
}

// The array is indexed by the ProgramSerwera value, so its order must follow that enum. Edit7
// comes second here although its number is the highest. The search in SzukajPRG uses this mapping
// as well.
QLineEdit *TMUstawienia::poleProgramu(ProgramSerwera program) const
{
    QLineEdit *const pola[kIloscProgramowSerwera] = {Edit1, Edit7, Edit2, Edit3};
    return pola[program];
}

void TMUstawienia::wybierzProgramSerwera(ProgramSerwera program)
{
    Ustawienia &u = m_okno.ustawienia();
    // Indexed in the same order as the boxes in poleProgramu; a program added to the enum needs an
    // entry in both arrays.
    QString *const ustawienia[kIloscProgramowSerwera] = {&u.Konf_PathPHP, &u.Konf_PathPERL, &u.Konf_PathAPACHE,
                                                         &u.Konf_PathMYSQL};
    QLineEdit *pole = poleProgramu(program);
    const QString plik = wybierzProgram(pole->text());
    if (plik.isEmpty())
        return;
    const QString folder = folderPliku(plik);
    *ustawienia[program] = folder;
    // Any executable passes wybierzProgram, so the folder is checked for the server program
    // itself. Picking some other tool in a folder without PHP for the PHP button ends in the error
    // message, and the box keeps its old text.
    if (folderMaProgram(folder, program)) {
        pole->setText(folder);
    } else {
        // A program may go by several file names; the message gives the first of them.
        platform::dialogs().show(this, m_okno.komunikat(SlotBlad),
                                 m_okno.komunikat(SlotNieZnalezionoPliku) + QStringLiteral(": ")
                                     + QLatin1String(nazwyProgramu(program).front()) + u'.',
                                 platform::MessageKind::Error);
    }
}

// Keeps the full path of the file, not its folder, and accepts any executable. sciezka refers
// straight into the window's settings and must stay valid while the dialog is open; when nothing
// is chosen, both it and the box are left alone.
void TMUstawienia::wybierzProgramWlasny(QString &sciezka, QLineEdit *pole)
{
    const QString plik = wybierzProgram(pole->text());
    if (plik.isEmpty())
        return;
    sciezka = plik;
    pole->setText(plik);
}

// Buttons 9 to 12 each pass on their program, which selects both the setting and the edit box.
void TMUstawienia::SpeedButton9Click() { wybierzProgramSerwera(ProgramPHP); }

void TMUstawienia::SpeedButton10Click() { wybierzProgramSerwera(ProgramPERL); }

void TMUstawienia::SpeedButton11Click() { wybierzProgramSerwera(ProgramAPACHE); }

void TMUstawienia::SpeedButton12Click() { wybierzProgramSerwera(ProgramMYSQL); }

// The setting and the box are passed as a pair and must belong together: Konf_Wlasne1Path with
// Edit5, Konf_Wlasne2Path with Edit6.
void TMUstawienia::SpeedButton15Click() { wybierzProgramWlasny(m_okno.ustawienia().Konf_Wlasne1Path, Edit5); }

void TMUstawienia::SpeedButton16Click() { wybierzProgramWlasny(m_okno.ustawienia().Konf_Wlasne2Path, Edit6); }

}  // namespace shell
