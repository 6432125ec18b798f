// Menu items of the main window whose presence depends on files in the program folder:
// the help pages and the companion programs.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

struct HelpItem {
    QString name;
    QString caption;
    QString shortcut;
    QStringList files;  // any one of them makes the item visible
    bool refreshed = false;  // the Tools refresh enables it by its files too
};

struct CompanionProgram {
    QString name;
    QString caption;
    int tag;
    QString shortcut;
    QString program;  // file in the program folder
    bool inHelpMenu;
};

const QList<HelpItem> &helpItems();
const QList<CompanionProgram> &companionPrograms();
// The first existing file of the item below the program folder; empty when none exists.
QString existingHelpFile(const HelpItem &item);
// The companion program of a Tag; nullptr for a Tag no item carries.
const CompanionProgram *companionByTag(int tag);

}  // namespace shell
