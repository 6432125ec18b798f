// The texts of the tips window: the tips of the current language, one a line of
// "Data\" + language name + ".tip", and its captions from the message table.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

class TablicaKomunikatow;

struct TJvTipOfDay {
    QStringList Tips;
    QString ButtonClose;  // slot 148
    QString ButtonNext;  // slot 149
    QString Title;  // slot 152
    QString HeaderText;  // slot 151
    QString CheckBoxText;  // slot 150
    int Tag = 0;  // 1 once the window was shown at start
};

// "Data\" + the language name + ".tip".
QString plikTipsow(const QString &nazwaJezyka);
// Loads the tips of a language (none when its file is missing) and the captions.
void zastosujTipsy(TJvTipOfDay &tips, const QString &nazwaJezyka, const TablicaKomunikatow &tablica);

}  // namespace shell
