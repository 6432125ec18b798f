// The folders of a new project below the chosen folder: a simple site keeps its pages in
// "public_html", a template site its sources in "html" and the generated site in "public_html".
#pragma once

#include "tools/projects/project_record.h"

namespace tools {

struct BladKatalogu {
    QString folder;  // empty: every folder is there
    QString przyczyna;  // the system's words
};

// Sets Katalog and the folder fields of projekt for its Typ (SerwisSzablonow or any other
// value for a simple site) and creates the chosen folder and the project's folders below it.
// The first one that cannot be made ends it and is returned.
BladKatalogu utworzKatalogiProjektu(TProjekt &projekt, const QString &katalog);

}  // namespace tools
