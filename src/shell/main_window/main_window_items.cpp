/*
 * Keeps two fixed tables, one of help pages and one of companion programs, and answers which entry
 * fits a name or a tag and which of its files exist below the program folder. Each table is a
 * function-local static, built on the first call and then handed out by reference, so a pointer
 * returned by a lookup stays valid for the rest of the run. The menu is built from these tables,
 * and the same entries are consulted again when an action fires.
 */
#include "shell/main_window/main_window_items.h"

#include "platform/system/program_folder.h"

namespace shell {

// Row order is the order of the items in the menu. Within files the order matters too, because
// existingHelpFile() takes the first hit: for MNP6 manual.html wins over the .chm when both exist.
const QList<HelpItem> &helpItems()
{
    // Each page under either name it has been published with.
    static const QList<HelpItem> items = {
        {"MNP1", "Tematy pomocy", "F1", {"VornPomoc/index.html"}, false, "Vornik", "", "", ""},
        {"MNP2", "Kurs HTML", "", {"VornPomoc/html_tutorial/index.htm"}, true, "html", "", "", ""},
        {"MNP3",
         "Kurs WML",
         "",
         {"VornPomoc/kurswml/wml.htm", "VornPomoc/kurswml/wstep.htm"},
         true,
         "kurswml",
         "",
         "",
         ""},
        {"MNP4", "Kurs PHP", "", {"VornPomoc/kursphp/php.htm"}, true, "kursphp", "", "", ""},
        {"MNP5", "Kurs JavaScript", "", {"VornPomoc/kursjs/js.htm"}, true, "kursjs", "", "", ""},
        {"MNP10", "Specyfikacja HTML 4.01", "", {"VornPomoc/html_4.01/cover.html"}, true, "spechtml", "", "", ""},
        {"MNP11", "Specyfikacja CSS 2.0", "", {"VornPomoc/css2/cover.html"}, true, "speccss", "", "", ""},
        {"MNP6",
         "Manual PHP",
         "",
         {"VornPomoc/php/manual.html", "VornPomoc/php/index.html", "VornPomoc/php/en/manual.html",
          "VornPomoc/php/php_manual_pl.chm"},
         true,
         "manual",
         "manual-en",
         "VornPomoc/php/en/manual.html",
         "VornPomoc/php/php_manual_pl.chm"},
        {"MNP12",
         "Manual MySQL",
         "",
         {"VornPomoc/mysql/manual_toc.html", "VornPomoc/mysql/en/manual_toc.html"},
         false,
         "mysql",
         "mysql-en",
         "VornPomoc/mysql/en/manual_toc.html",
         ""},
    };
    return items;
}

const HelpItem *helpItem(const QString &name)
{
    for (const HelpItem &item : helpItems())
        if (item.name == name)
            return &item;
    return nullptr;
}

HelpChoice helpChoice(const HelpItem &item, bool polish, bool (*exists)(const QString &))
{
    if (!exists)
        exists = platform::programFileExists;
    HelpChoice choice;
    // Just one field of the choice is filled, so a non-empty desktopFile tells the caller to leave
    // the help window out.
    if (polish && !item.polishChm.isEmpty() && exists(item.polishChm)) {
        choice.desktopFile = item.polishChm;
        return choice;
    }
    // The English keyword needs both a keywordEn and its page. For MNP12 outside Polish that gives
    // "mysql-en" when the English page exists, else "mysql".
    choice.keyword = !polish && !item.keywordEn.isEmpty() && exists(item.englishPage) ? item.keywordEn : item.keyword;
    return choice;
}

const QList<CompanionProgram> &companionPrograms()
{
    // Tags must be unique and not 0, since shell::tag() gives 0 for an object without one.
    static const QList<CompanionProgram> programs = {
        {"Morlik", "Morlik", 1, "Ctrl+F1", "Morlik.exe", false},
        {"Galerie", "VornGaleria", 2, "Ctrl+F2", "VornGaleria.exe", false},
        {"VornFTP", "VornFTP", 3, "Ctrl+F3", "VornFTP.exe", false},
        {"VornUpdate1", "VornUpdate", 4, "", "VornUpdate.exe", true},
    };
    return programs;
}

QString existingHelpFile(const HelpItem &item)
{
    for (const QString &file : item.files) {
        const QString found = platform::findInProgramFolder(file);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

const CompanionProgram *companionByTag(int tag)
{
    for (const CompanionProgram &program : companionPrograms()) {
        if (program.tag == tag)
            return &program;
    }
    return nullptr;
}

}  // namespace shell
