// "Comp\user.bat": a batch template of "Comp\" with its placeholders replaced, written whole
// through a new file that then takes the old one's place, so a script still running keeps
// reading its own text.
#pragma once

#include <QString>
#include <QStringList>

namespace tools {

struct PlikUzytkownika {
    QString sciezka;  // the written "Comp\user.bat"
    QStringList linie;  // its lines
    QStringList pokazane;  // the template's lines with the document's values, for the report page
    bool bezPrzechwytywania = false;  // the first line is "@REM INOFF": run visibly
    bool interpreter = false;  // the last line is "Vornik": the script interpreter runs the document
};

// "@REM INOFF" as the written line: a shell comment, so the marker itself does not run.
inline constexpr char16_t ZnacznikBezPrzechwytywania[] = u"@REM INOFF";

// Reads the template ("Comp\13.bat") from the program folder and writes "Comp\user.bat";
// zmienne are the values the placeholders stand for (zmienneSzablonu). Throws platform::Error
// when the template cannot be read or the file cannot be written.
PlikUzytkownika zapiszPlikUzytkownika(const QString &szablon, const QStringList &zmienne);

}  // namespace tools
