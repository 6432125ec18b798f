/*
 * Holds the fixed tables behind the file-association settings and turns an extension into a MIME
 * type name. The groups only view the extension arrays, which live as long as the program, so a
 * caller may keep the returned span. An extension found in kOwn gets a name built from a fixed
 * prefix; the others are looked up in Qt's MIME database.
 */
#include "platform/desktop/association_groups.h"

#include <QMimeDatabase>

namespace platform::desktop {

namespace {

constexpr Extension kW1[] = {{"HTM", 1}, {"HTML", 1}, {"SHTML", 1}};
constexpr Extension kW2[] = {{"PHP", 6}, {"PHP3", 6}, {"PHP4", 6}, {"PHTML", 6}};
constexpr Extension kW3[] = {{"CGI", 4}, {"PL", 7}, {"JS", 2}, {"VBS", 8}};
constexpr Extension kW4[] = {{"CSS", 9}};
constexpr Extension kW5[] = {{"SQL", 12}};
constexpr Extension kW6[] = {{"PAS", 13}, {"DPR", 13}};
constexpr Extension kW7[] = {{"CPP", 3}, {"C", 3}, {"H", 3}};
constexpr Extension kW8[] = {{"ASM", 5}};
constexpr Extension kW9[] = {{"TXT", 11}, {"ME", 11}, {"INI", 11}};
constexpr Extension kW10[] = {{"PRJ", 10}, {"THTM", 10}};

const AssociationGroup kGroups[] = {
    {"W1", "Pliki HTM/HTML/SHTML", kW1},
    {"W2", "Pliki PHP/PHP3/PHP4/PHTML", kW2},
    {"W3", "Pliki CGI/PL/JS/VBS", kW3},
    {"W4", "Pliki CSS", kW4},
    {"W5", "Pliki SQL", kW5},
    {"W6", "Pliki PAS/DPR", kW6},
    {"W7", "Pliki CPP/C/H", kW7},
    {"W8", "Pliki ASM", kW8},
    {"W9", "Pliki TXT/ME/INI", kW9},
    {"W10", "Pliki PRJ/THTM", kW10},
};

// Extensions the shared MIME database has no type for: our package's (Desktop/vornik-mime.xml).
const char *const kOwn[] = {"shtml", "phtml", "cgi", "dpr", "asm", "ini", "prj", "thtm"};

}  // namespace

std::span<const AssociationGroup> associationGroups() { return kGroups; }

QStringList ownMimeTypes()
{
    QStringList types;
    for (const char *e : kOwn)
        types << QStringLiteral("text/x-vornik-") + QLatin1String(e);
    return types;
}

QString mimeTypeOf(const QString &extension)
{
    // Lower-casing first lets the tables' upper-case names match kOwn: "SHTML" becomes "shtml" and
    // gives "text/x-vornik-shtml".
    const QString e = extension.toLower();
    for (const char *w : kOwn)
        if (e == QLatin1String(w))
            return QStringLiteral("text/x-vornik-") + e;
    // Only the made-up name "x." plus the extension is matched, so no such file has to exist; an
    // unknown extension gives Qt's default, application/octet-stream.
    return QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + e, QMimeDatabase::MatchExtension).name();
}

}  // namespace platform::desktop
