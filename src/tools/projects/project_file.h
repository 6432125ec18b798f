// The project file ".prj": twelve lines of values, three lines per file, then the trailing
// lines. Written in UTF-8, whole or not at all; read as UTF-8, or Windows-1250 where the bytes
// are not UTF-8. Entries past the 200th are kept apart and written back after the others.
#pragma once

#include "tools/projects/project_record.h"

#include <QString>

namespace tools {

// The project's name with every character but "-", ".", "_", digits and A-Z, a-z made "_".
QString nazwaPlikuProjektu(const QString &nazwa);
// Katalog + "/" + that name + ".prj".
QString sciezkaPlikuProjektu(const TProjekt &projekt);

// False (the file as it was, opis saying why when given) when it could not be written whole.
[[nodiscard]] bool zapiszPlikProjektu(const TProjekt &projekt, const QString &sciezka, QString *opis = nullptr);

struct OdczytProjektu {
    TProjekt projekt;  // what was read up to an error
    bool kompletny = false;  // every line read, every number and flag sound
};
OdczytProjektu czytajPlikProjektu(const QString &sciezka);

}  // namespace tools
