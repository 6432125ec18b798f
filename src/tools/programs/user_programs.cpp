/*
 * Holds the fixed table of the programs menu and turns an item's Tag into a path from the
 * settings, then starts that path. The Tag is the only link between an item and its setting, so
 * the table and sciezkaProgramu must change together.
 */
#include "tools/programs/user_programs.h"

#include "platform/services/launcher.h"
#include "platform/system/program_search.h"
#include "shell/settings/settings_record.h"

namespace tools {

namespace {

// Captions are UTF-8 bytes and must be decoded as such, as "Wiersz poleceń" shows.
const PozycjaDodatkow kPozycje[] = {
    {"MN_O1", "Wiersz poleceń", 5},
    {"MN_O2", "Windows Commander", 6},
    {"MN_O3", "", 0},
    {"MN_O4", "Photoshop", 7},
    {"MN_O5", "GIF Animator", 8},
    {"MN_O6", "Xara 3D", 9},
    {"MN_O7", "Xara WebStyle", 10},
    {"MN_O8", "Flash", 11},
    {"MN_O9", "", 0},
    {"MN_O10", "Teleport", 12},
    {"MN_O11", "", 0},
    {"MN_O12", "Notatnik", 13},
    {"MN_O13", "WordPad", 14},
    {"MN_O14", "Kalkulator", 15},
    {"MN_O15", "", 0},
    {"MN_O16", "MS Word", 16},
    {"MN_O17", "MS Excel", 17},
    {"MN_O18", "", 0},
    {"MN_USER1", "", -1},
    {"MN_USER2", "", -2},
};

}  // namespace

std::span<const PozycjaDodatkow> pozycjeDodatkow() { return kPozycje; }

QString sciezkaProgramu(const shell::Ustawienia &u, int tag)
{
    if (tag == 5)
        return u.Konf_PRGP[3].isEmpty() ? u.Konf_PRGP[4] : u.Konf_PRGP[3];
    // The array counts from 0 and the settings' names from 1: Tag 6 reads index 5, Tag 18 index
    // 17.
    if (tag >= 6 && tag <= 18)
        return u.Konf_PRGP[std::size_t(tag - 1)];
    if (tag == -1)
        return u.Konf_Wlasne1Path;
    if (tag == -2)
        return u.Konf_Wlasne2Path;
    return QString();
}

bool uruchomProgramUzytkownika(const QString &sciezka)
{
    if (sciezka.trimmed().isEmpty())
        return false;
    const QString program = platform::findProgram(QString(), sciezka);
    if (!program.isEmpty())
        return platform::launcher().start(program, {}, QString());
    // Reached when no executable was found, as for a document or an address.
    return platform::launcher().open(sciezka);
}

}  // namespace tools
