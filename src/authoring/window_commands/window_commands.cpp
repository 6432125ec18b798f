/*
 * Turns a command Tag into its action. wykonajPolecenieOkna finds the Tag's table row, checks that
 * a needed document is there, does the small in-place jobs, and otherwise opens a window in the
 * way row->pokaz names. A modeless window comes back from pokazNiemodalne unshown, and
 * przygotujNiemodalne then sets its mode and brings it to the front.
 */
#include "authoring/window_commands/window_commands.h"

#include "authoring/window_commands/command_table.h"
#include "authoring/window_commands/skeleton_wizard.h"
#include "authoring/window_commands/style_sheet_link.h"
#include "authoring/window_commands/wbmp_command.h"
#include "authoring/window_commands/window_show.h"
#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/tag.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace authoring {

namespace {

constexpr int Konwerter = 3014;
constexpr int PlikZeStylami = 3023;
constexpr int KonwerterWbmp = 3024;
constexpr int Sortowanie = 3029;
constexpr int Interpreter = 3043;

// 3017 to 3020: upper or lower case, with or without quotes.
bool wielkoscTagow(KontekstOkien &k, int tag)
{
    if (tag < 3017 || tag > 3020)
        return false;
    // 3017 gives upper case with quotes, 3018 upper without, 3019 lower with, 3020 lower without.
    k.wielkoscTagow(tag <= 3018, tag == 3017 || tag == 3019);
    return true;
}

// What the single modeless windows get on every call.
void przygotujNiemodalne(QWidget &okno, const PolecenieOkna &row, bool nowe)
{
    if (row.oknoTagu == Sortowanie) {
        if (nowe)
            shell::setTag(&okno, row.tag == Sortowanie ? 0 : 1);  // keeps its direction
    } else if (row.oknoTagu == 3032) {
        // Set on every call, unlike the sorting window's, so a window already open switches to the
        // mode of the Tag just used.
        shell::setTag(&okno, row.tag == 3032 ? 0 : row.tag == 3033 ? 1 : 2);
        if (QWidget *edit = okno.findChild<QWidget *>(QStringLiteral("Edit1")))
            edit->setVisible(true);
        if (QTimer *timer = okno.findChild<QTimer *>(QStringLiteral("Timer1")))
            timer->start();
    }
    okno.show();
    okno.raise();
    okno.activateWindow();
    // Comes after the activation, so that typing goes straight into the script editor.
    if (row.oknoTagu == Interpreter)
        if (QWidget *edytor = okno.findChild<QWidget *>(QStringLiteral("SynEdit1")))
            edytor->setFocus();
}

}  // namespace

void bladOtwarciaOkna(KontekstOkien &k)
{
    QApplication::beep();
    platform::dialogs().show(k.wlasciciel(), QGuiApplication::applicationDisplayName(),
                             k.komunikat(shell::SlotBrakPamieci), platform::MessageKind::Information);
}

bool wykonajPolecenieOkna(KontekstOkien &k, int tag, bool zNadawca)
{
    const PolecenieOkna *row = polecenieOkna(tag);
    if (!row)
        return true;  // a number no command uses
    // The one way to return false; unknown Tags and windows that fail to open still give true.
    if (row->dokument && !k.dokument())
        return false;
    // These Tags need a table row too, since a Tag without one has already returned.
    if (wielkoscTagow(k, tag))
        return true;
    switch (tag) {
    case Konwerter:
        // A visible preview is only reloaded; without one the command goes on to the window its
        // row names.
        if (k.podgladWidoczny()) {
            k.odswiezPodglad();
            return true;
        }
        break;
    case PlikZeStylami:
        // Relies on this command's row asking for a document: the check above is what keeps the
        // pointer from being null here.
        wstawPlikZeStylami(k, *k.dokument());
        return true;
    case KonwerterWbmp:
        konwertujBmpNaWbmp(k);
        return true;
    default:
        break;
    }
    switch (row->pokaz) {
    case Pokaz::Modalne:
        pokazModalne(k, *row);
        break;
    case Pokaz::ModalneStale:
        pokazStale(k, *row);
        break;
    case Pokaz::Niemodalne: {
        QWidget *okno = nullptr;
        bool nowe = false;
        // For any other result okno is still nullptr, so it must not be dereferenced.
        if (pokazNiemodalne(k, *row, &okno, &nowe) == WynikOkna::Pokazane)
            przygotujNiemodalne(*okno, *row, nowe);
        break;
    }
    case Pokaz::Przegladarka:
        pokazPrzegladarke(k, *row);
        break;
    case Pokaz::Kreator:
        kreatorDokumentu(k, zNadawca);
        break;
    case Pokaz::WMiejscu:
        break;
    }
    return true;
}

}  // namespace authoring
