#include "authoring/window_commands/skeleton_wizard.h"

#include "authoring/window_commands/command_table.h"
#include "authoring/window_commands/window_commands.h"
#include "authoring/window_commands/window_show.h"
#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"

#include <QDir>
#include <QFileInfo>

namespace authoring {

namespace {

constexpr int Kreator = 3012;
constexpr int SekcjaMETA = 3011;
constexpr int SekcjaBODY = 3010;

// False when the dialog was cancelled (or failed to open).
bool dialogSekcji(KontekstOkien &k, int tag)
{
    return k.dokument() && pokazModalne(k, *polecenieOkna(tag)) == WynikOkna::Pokazane;
}

// The new page as index.html of the open project; an index.html there is replaced only when
// the user agrees.
void zapiszWProjekcie(KontekstOkien &k)
{
    const ProjektOkien projekt = k.projekt();
    TEdytor *dokument = k.dokument();
    if (projekt.nazwa.isEmpty() || projekt.katalog.isEmpty() || !dokument)
        return;
    QString katalog = projekt.katalogStron.isEmpty() ? projekt.katalog : projekt.katalogStron;
    katalog.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString sciezka = QDir(katalog).filePath(QStringLiteral("index.html"));
    if (QFileInfo::exists(sciezka)
        && platform::askYesNo(k.wlasciciel(), sciezka + QLatin1Char(' ') + k.komunikat(shell::SlotNadpisac))
               != platform::Answer::Yes)
        return;
    if (k.dokument() != dokument)
        return;
    if (k.zapiszDokument(*dokument, sciezka))
        k.dodajDoProjektu();
}

}  // namespace

void kreatorDokumentu(KontekstOkien &k, bool zNadawca)
{
    const WynikOkna kreator = pokazModalne(k, *polecenieOkna(Kreator));
    if (kreator == WynikOkna::Brak)
        return;
    // Cancelling a step ends the wizard; the skeleton's own cancel has closed its new page. A
    // confirmed skeleton is the new project's page whether or not the later steps were finished.
    if (kreator == WynikOkna::Pokazane) {
        if (dialogSekcji(k, SekcjaMETA))
            dialogSekcji(k, SekcjaBODY);
        if (!zNadawca)
            zapiszWProjekcie(k);
    }
    k.ulozWkrotce();
}

}  // namespace authoring
