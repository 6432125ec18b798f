/*
 * Names, reads and writes the notes files of a project, telling missing notes apart from
 * unreadable ones so that a caller can avoid overwriting the latter.
 */
#include "tools/projects/project_notes.h"

#include "platform/text/text_lines.h"
#include "tools/projects/project_text.h"

#include <QFileInfo>

namespace tools {

namespace {

constexpr qint64 LimitNotatek = 4 * 1024 * 1024;

// A name with its folder separators made "_": it stays one entry of the folder.
QString prostaNazwa(QString nazwa)
{
    // Both separators go, whatever the system: "A/B" and "A\B" each become "A_B".
    nazwa.replace(u'/', u'_');
    nazwa.replace(u'\\', u'_');
    nazwa.remove(QChar(0));
    return nazwa;
}

QString wKatalogu(const TProjekt &projekt, const QString &nazwa)
{
    return projekt.Katalog + u'/' + prostaNazwa(nazwa) + QLatin1String(".kom");
}

}  // namespace

QString notatkiProjektu(const TProjekt &projekt) { return wKatalogu(projekt, projekt.Nazwa); }

QString notatkiPliku(const TProjekt &projekt, const QString &plik)
{
    QString nazwa = plik;
    // Lets fileName() split a path with backslashes too: "C:\site\index.htm" gives "index.htm" and
    // so "index.htm.kom".
    nazwa.replace(u'\\', u'/');
    return wKatalogu(projekt, QFileInfo(nazwa).fileName());
}

std::optional<QString> czytajNotatki(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    // exists() follows a link, so one whose target is gone is asked for separately; it goes on to
    // the read and is not taken for missing notes.
    if (!info.exists() && !info.isSymLink())
        return QString();
    QByteArray bajty;
    if (!platform::readBytes(sciezka, bajty, LimitNotatek))
        return std::nullopt;
    return tekstProjektu(bajty);
}

bool zapiszNotatki(const QString &sciezka, const QString &tekst)
{
    // No notes and no file: nothing to write.
    if (tekst.isEmpty() && !QFileInfo::exists(sciezka))
        return true;
    // Empty text is written over a file that exists, which is how notes are cleared.
    return platform::writeBytes(sciezka, tekst.toUtf8());
}

}  // namespace tools
