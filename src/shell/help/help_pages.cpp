#include "shell/help/help_pages.h"

#include "platform/system/program_folder.h"

namespace shell {

namespace {

struct Temat {
    const char *slowo;
    const char *strona;
};

const Temat kTematy[] = {
    {"Vornik", "VornPomoc/index.html"},
    {"html", "VornPomoc/html_tutorial/index.htm"},
    {"kurswml", "VornPomoc/kurswml/wml.htm"},
    {"kursphp", "VornPomoc/kursphp/php.htm"},
    {"kursjs", "VornPomoc/kursjs/js.htm"},
    {"manual", "VornPomoc/php/manual.html"},
    {"manual-en", "VornPomoc/php/en/manual.html"},
    {"mysql", "VornPomoc/mysql/manual_toc.html"},
    {"mysql-en", "VornPomoc/mysql/en/manual_toc.html"},
    {"spechtml", "VornPomoc/html_4.01/cover.html"},
    {"speccss", "VornPomoc/css2/cover.html"},
    {"control-structures", "VornPomoc/php/control-structures.html"},
};

constexpr int kDlugoscZnacznika = 30;

bool wFolderze(const QString &plik) { return platform::programFileExists(plik); }

// "<e/b>" -> "VornPomoc/html/e/b.htm".
QString plikZnacznika(const QString &slowo)
{
    return QStringLiteral("VornPomoc/html/") + slowo.mid(1, slowo.size() - 2) + QStringLiteral(".htm");
}

}  // namespace

QString kandydatZnacznika(const QString &slowo, QChar folder)
{
    if (!slowo.startsWith(u'<') || (slowo.size() > 2 && slowo[2] == u'/'))
        return slowo;
    return QStringLiteral("<") + folder + u'/' + slowo.mid(1, kDlugoscZnacznika);
}

QString stronaFunkcjiPHP(const QString &funkcja)
{
    return QStringLiteral("function.") + QString(funkcja).replace(u'_', u'-');
}

StronaPomocy stronaPomocy(const QString &slowo, bool polski, bool (*istnieje)(const QString &))
{
    if (!istnieje)
        istnieje = wFolderze;
    StronaPomocy strona;
    if (slowo.startsWith(QLatin1String("http://"))) {
        strona.adres = slowo;
        strona.online = true;
        return strona;
    }
    for (const Temat &t : kTematy)
        if (slowo == QLatin1String(t.slowo)) {
            strona.plik = QString::fromLatin1(t.strona);
            return strona;
        }
    if (slowo.startsWith(u'<')) {
        const bool przerobione = slowo.size() <= 2 || slowo[2] != u'/';
        const QString pierwszy = plikZnacznika(kandydatZnacznika(slowo, u'e'));
        if (istnieje(pierwszy))
            strona.plik = pierwszy;
        if (przerobione) {
            const QString drugi = plikZnacznika(kandydatZnacznika(slowo, u's'));
            if (istnieje(drugi))
                strona.plik = drugi;  // the last navigation wins
        }
        return strona;
    }
    const QString nazwa = stronaFunkcjiPHP(slowo) + QStringLiteral(".html");
    const QString polska = QStringLiteral("VornPomoc/php/") + nazwa;
    strona.plik = polski && istnieje(polska) ? polska : QStringLiteral("VornPomoc/php/en/") + nazwa;
    return strona;
}

}  // namespace shell
