/*
 * Refills the tips window's data for one language from its tips file and the message table. The
 * table must already hold that language, because the captions are copied at the time of the call.
 */
#include "shell/language/tips.h"

#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/text/text_lines.h"
#include "shell/language/message_table.h"

namespace shell {

QString plikTipsow(const QString &nazwaJezyka)
{
    return QStringLiteral("Data\\") + nazwaJezyka + QStringLiteral(".tip");
}

void zastosujTipsy(TJvTipOfDay &tips, const QString &nazwaJezyka, const TablicaKomunikatow &tablica)
{
    // Cleared before the file is looked for, so a missing file does not leave the previous
    // language's tips.
    tips.Tips.clear();
    const QString path = platform::findInProgramFolder(plikTipsow(nazwaJezyka));
    QList<QByteArray> lines;
    constexpr qint64 kNajwiecej = 1024 * 1024;
    if (!path.isEmpty() && platform::readLines(path, lines, kNajwiecej)) {
        // Blank lines are dropped; the others keep their leading and trailing spaces, since only
        // the test trims.
        for (const QByteArray &line : std::as_const(lines))
            if (!line.trimmed().isEmpty())
                tips.Tips.append(platform::cp1250::decode(line));
    }
    tips.ButtonClose = tablica.tekst(148);
    tips.ButtonNext = tablica.tekst(149);
    tips.Title = tablica.tekst(152);
    tips.HeaderText = tablica.tekst(151);
    tips.CheckBoxText = tablica.tekst(150);
}

}  // namespace shell
