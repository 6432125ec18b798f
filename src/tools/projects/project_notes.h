// The notes files ".kom" in the project folder: the project's own notes (its name unchanged)
// and one per file (the file's name with its extension). Names are kept plain, so no notes
// file lands outside the project folder.
#pragma once

#include "tools/projects/project_record.h"

#include <QString>
#include <optional>

namespace tools {

QString notatkiProjektu(const TProjekt &projekt);
QString notatkiPliku(const TProjekt &projekt, const QString &plik);

// Empty when the file is missing; nothing when it is there but cannot be read whole (past
// 4 MB, no regular file): such notes must not be written over.
std::optional<QString> czytajNotatki(const QString &sciezka);
[[nodiscard]] bool zapiszNotatki(const QString &sciezka, const QString &tekst);

}  // namespace tools
