// Writing the current text as a page template (".thtm"): the description, the file type and
// the lines, each ended by CR LF.
#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// The template's bytes: description (in Windows-1250), type in decimal, then each line of the
// text as it stands.
QByteArray TrescSzablonu(const QString &opis, int typPliku, const QByteArray &tekst);

// The filter of the template dialog: "Pliki szablonu|*.thtm|Wszystkie pliki|*.*" in Qt's form.
QString FiltrSzablonow(const QString &plikiSzablonu, const QString &wszystkiePliki);

}  // namespace shell
