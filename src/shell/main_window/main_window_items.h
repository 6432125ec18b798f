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
    QString keyword;  // what the help window is asked for
    QString keywordEn;  // instead, for another language than Polish, when englishPage exists
    QString englishPage;
    QString polishChm;  // opened by the desktop instead, in Polish, when it exists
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
const HelpItem *helpItem(const QString &name);  // nullptr for a name no item has

// What a help item opens: a keyword for the help window, or a file the desktop opens.
struct HelpChoice {
    QString keyword;
    QString desktopFile;  // below the program folder
};
// polish: the language is the built-in Polish; exists: whether a file below the program folder
// exists (a test may give its own).
HelpChoice helpChoice(const HelpItem &item, bool polish, bool (*exists)(const QString &) = nullptr);
const QList<CompanionProgram> &companionPrograms();
// The first existing file of the item below the program folder; empty when none exists.
QString existingHelpFile(const HelpItem &item);
// The companion program of a Tag; nullptr for a Tag no item carries.
const CompanionProgram *companionByTag(int tag);

}  // namespace shell
