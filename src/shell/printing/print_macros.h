// The macros of header and footer texts: "$PAGENUM$", "$PAGECOUNT$", "$TIME$", "$DATE$" and
// "$TITLE$", in any letter case.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace shell::printing {

struct StanStrony {
    int strona = 1;
    int stron = 1;
    QDateTime teraz;  // the program's clock
    QString tytul;  // the document's full path
};

QString rozwinMakra(const QString &tekst, const StanStrony &stan, const QLocale &locale);

// The macros, as the page setup's insert buttons put them.
QStringList makra();

}  // namespace shell::printing
