// The groups of file extensions the settings offer to associate, each with the icon number of
// its extensions, and the MIME type each extension has on the desktop.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace platform::desktop {

struct Extension {
    const char *name;  // upper case, without "."
    int icon;  // the file-type icon "VornikFile_" + icon
};

struct AssociationGroup {
    const char *box;  // objectName of its check box
    const char *caption;  // its caption (UTF-8)
    std::span<const Extension> extensions;
};

std::span<const AssociationGroup> associationGroups();  // W1 .. W10

// The MIME type of an extension (any case, without "."): our own package's type for the
// extensions the shared MIME database lacks, else the database's.
QString mimeTypeOf(const QString &extension);
// The types of our own package ("text/x-vornik-...").
QStringList ownMimeTypes();

}  // namespace platform::desktop
