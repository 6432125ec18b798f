/*
 * Turns a help keyword into a page under the program's help folder or a web address. stronaPomocy
 * tries the kinds in a fixed order: address, topic table, tag in angle brackets, and finally PHP
 * function name. Tags and function names become part of a file path, so their characters are
 * checked before the path is looked up or returned. The caller may pass its own existence test.
 */
#include "shell/help/help_pages.h"

#include "platform/system/program_folder.h"

namespace shell {

namespace {

struct Temat {
    const char *slowo;
    const char *strona;
};

// Matched whole and case-sensitively, ahead of the function names; without its row "mysql" would
// be taken for a PHP function and lead to "function.mysql.html".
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

// The most characters kandydatZnacznika copies from behind the "<", the closing ">" included.
constexpr int kDlugoscZnacznikaPomocy = 30;

bool wFolderze(const QString &plik) { return platform::programFileExists(plik); }

// A name that may become part of a path: letters, digits, "_" and "-" only.
bool bezpiecznaNazwa(QStringView nazwa)
{
    if (nazwa.isEmpty())
        return false;
    // isLetterOrNumber also accepts letters outside ASCII, hence the limit of 128. Dots and
    // slashes are refused, so a name cannot climb out of its folder.
    for (const QChar c : nazwa)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'-')
            return false;
    return true;
}

// "e/table" of "<e/table>": a one-letter folder and a safe name.
bool bezpiecznyZnacznik(const QString &slowo)
{
    // "<e/b>" gives "e/b", while "<e/>" gives "e/", which fails the length test before any
    // character is indexed.
    const QStringView srodek = QStringView(slowo).mid(1, slowo.size() - 2);
    return srodek.size() > 2 && srodek[1] == u'/' && srodek[0].isLetter() && srodek[0].unicode() < 128
           && bezpiecznaNazwa(srodek.mid(2));
}

// "<e/b>" -> "VornPomoc/html/e/b.htm".
QString plikZnacznika(const QString &slowo)
{
    return QStringLiteral("VornPomoc/html/") + slowo.mid(1, slowo.size() - 2) + QStringLiteral(".htm");
}

// "http://" and "https://" keywords are web addresses, shown online.
bool jestAdresem(const QString &slowo)
{
    return slowo.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || slowo.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

}  // namespace

QString kandydatZnacznika(const QString &slowo, QChar folder)
{
    // A keyword that is no tag, or already names its folder as "<e/b>" does, comes back unchanged;
    // "<table>" with folder 's' becomes "<s/table>".
    if (!slowo.startsWith(u'<') || (slowo.size() > 2 && slowo[2] == u'/'))
        return slowo;
    return QStringLiteral("<") + folder + u'/' + slowo.mid(1, kDlugoscZnacznikaPomocy);
}

QString stronaFunkcjiPHP(const QString &funkcja)
{
    // "str_replace" becomes "function.str-replace", as the manual's files are named.
    return QStringLiteral("function.") + QString(funkcja).replace(u'_', u'-');
}

StronaPomocy stronaPomocy(const QString &slowo, bool polski, bool (*istnieje)(const QString &))
{
    if (!istnieje)
        istnieje = wFolderze;
    StronaPomocy strona;
    if (jestAdresem(slowo)) {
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
        // A tag with its own folder gives the same candidate for 'e' and 's', so the second lookup
        // is made only when the folder was inserted here.
        const bool przerobione = slowo.size() <= 2 || slowo[2] != u'/';
        const QString e = kandydatZnacznika(slowo, u'e');
        const QString pierwszy = plikZnacznika(e);
        // The path is built before the check but is looked up only if the tag passes it.
        if (bezpiecznyZnacznik(e) && istnieje(pierwszy))
            strona.plik = pierwszy;
        if (przerobione) {
            const QString s = kandydatZnacznika(slowo, u's');
            const QString drugi = plikZnacznika(s);
            if (bezpiecznyZnacznik(s) && istnieje(drugi))
                strona.plik = drugi;  // the last navigation wins
        }
        return strona;
    }
    if (!bezpiecznaNazwa(slowo))
        return strona;  // "../x" and the like lead nowhere
    const QString nazwa = stronaFunkcjiPHP(slowo) + QStringLiteral(".html");
    const QString polska = QStringLiteral("VornPomoc/php/") + nazwa;
    // The Polish page is used only if it exists; the English one is returned without that test, so
    // it may name an absent file.
    strona.plik = polski && istnieje(polska) ? polska : QStringLiteral("VornPomoc/php/en/") + nazwa;
    return strona;
}

}  // namespace shell
