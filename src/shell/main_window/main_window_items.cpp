#include "shell/main_window/main_window_items.h"

#include "platform/system/program_folder.h"

namespace shell {

const QList<HelpItem> &helpItems()
{
    // Each page under either name it has been published with.
    static const QList<HelpItem> items = {
        {"MNP1", "Tematy pomocy", "F1", {"VornPomoc/index.html"}},
        {"MNP2", "Kurs HTML", "", {"VornPomoc/html_tutorial/index.htm"}, true},
        {"MNP3", "Kurs WML", "", {"VornPomoc/kurswml/wml.htm", "VornPomoc/kurswml/wstep.htm"}, true},
        {"MNP4", "Kurs PHP", "", {"VornPomoc/kursphp/php.htm"}, true},
        {"MNP5", "Kurs JavaScript", "", {"VornPomoc/kursjs/js.htm"}, true},
        {"MNP10", "Specyfikacja HTML 4.01", "", {"VornPomoc/html_4.01/cover.html"}, true},
        {"MNP11", "Specyfikacja CSS 2.0", "", {"VornPomoc/css2/cover.html"}, true},
        {"MNP6",
         "Manual PHP",
         "",
         {"VornPomoc/php/manual.html", "VornPomoc/php/index.html", "VornPomoc/php/en/manual.html",
          "VornPomoc/php/php_manual_pl.chm"},
         true},
        {"MNP12", "Manual MySQL", "", {"VornPomoc/mysql/manual_toc.html", "VornPomoc/mysql/en/manual_toc.html"}},
    };
    return items;
}

const QList<CompanionProgram> &companionPrograms()
{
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
