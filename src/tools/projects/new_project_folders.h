// The folders of a new project below the chosen folder: a simple site keeps its pages in
// "public_html", a template site its sources in "html" and the generated site in "public_html".
#pragma once

#include "tools/projects/project_record.h"

namespace tools {

// Sets Katalog and the folder fields of projekt for its Typ (SerwisSzablonow or any other
// value for a simple site) and creates the folders; one that cannot be made is passed over.
void utworzKatalogiProjektu(TProjekt &projekt, const QString &katalog);

}  // namespace tools
