/*
 * Asks the user for a file name and tidies the answer. pokazDialogZapisu fills the request for the
 * dialog service, with filtrZapisu standing in for an empty filter, and passes the chosen path
 * through nazwaZDialogu. The table of file types supplies the patterns and default extensions that
 * callers put into the question, and zRozszerzeniem is for callers that want to complete the name
 * afterwards.
 */
#include "shell/saving/save_dialog.h"

#include "platform/services/dialogs.h"
#include "shell/services/dialog_filter.h"

#include <QFileInfo>
#include <array>

namespace shell {

namespace {

// A file type's number is its position here, so the order must not change. Label slots may repeat,
// as 95 does, and cannot serve as keys.
constexpr std::array<WpisTypuZapisu, 17> WpisyTypow = {{
    {92, "*.txt;", ".txt"},
    {93, "*.htm;*.html;", ".htm"},
    {94, "*.wml;*.wmls;", ".wml"},
    {95, "*.wmls;", ".wmls"},
    {95, "*.css;", ".css"},
    {96, "*.js;*.jsc;", ".js"},
    {97, "*.php;*.php3;*.php4;*.phtml;", ".php"},
    {98, "*.pl;*.cgi;", ".pl"},
    {99, "*.sql;", ".sql"},
    {100, "*.java;", ".java"},
    {101, "*.vbs;", ".vbs"},
    {102, "*.xml;", ".xml"},
    {103, "*.pas;*.dpr;", ".pas"},
    {104, "*.cpp;*.c;*.h;*cpp;", ".cpp"},
    {105, "*.asm;", ".asm"},
    {106, "*.bas;", ".bas"},
    {107, "*.ini;", ".ini"},
}};

}  // namespace

QString filtrZapisu()
{
    return QStringLiteral(
        "Obsługiwane formaty|*.htm;*.html;*.php;*.php3;*.php4;*.shtml;*.phtml;*.sql;*.wml;*.pl;*.css;*.js;"
        "*.class;*.vbs;*.pas;*.c;*.cpp;*.h;*.hpp;*.asm;*.dpr;*.bas|Pliki internetowe|*.htm;*.html;*.php;*.php3;"
        "*.php4;*.shtml;*.phtml;*.sql;*.wml;*.pl;*.css;*.js;*.class;*.vbs|Programowanie|*.pas;*.c;*.cpp;*.h;"
        "*.hpp;*.asm;*.dpr;*.bas|Wszystkie pliki|*.*");
}

WpisTypuZapisu wpisTypuZapisu(int typPliku)
{
    // A type outside the table gets entry 0, the plain text one.
    return typPliku >= 0 && typPliku < int(WpisyTypow.size()) ? WpisyTypow[typPliku] : WpisyTypow[0];
}

QString nazwaZDialogu(const QString &wybrana, bool maleLitery)
{
    // exists() follows links and is false for one whose target is gone, so links are asked about
    // separately to keep their spelling.
    if (!maleLitery || wybrana.isEmpty() || QFileInfo::exists(wybrana) || QFileInfo(wybrana).isSymLink())
        return wybrana;
    // Without a slash both searches give -1 and the whole string counts as the name.
    // "/Dok/Plik.HTM" becomes "/Dok/plik.htm".
    const qsizetype ukosnik = qMax(wybrana.lastIndexOf(QLatin1Char('/')), wybrana.lastIndexOf(QLatin1Char('\\')));
    return wybrana.left(ukosnik + 1) + wybrana.mid(ukosnik + 1).toLower();
}

QString zRozszerzeniem(const QString &sciezka, const QString &rozszerzenie)
{
    const qsizetype ukosnik = qMax(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    // Only the part after the last slash is searched, so the dot in "/a.b/plik" does not stop
    // ".htm" from being added, while "plik.v2" stays as it is.
    if (sciezka.mid(ukosnik + 1).contains(QLatin1Char('.')))
        return sciezka;
    return sciezka + rozszerzenie;
}

QString pokazDialogZapisu(QWidget *rodzic, const ZapytanieZapisu &zapytanie)
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Zapisz jako");
    request.folder = zapytanie.folder;
    request.fileName = zapytanie.nazwa;
    request.filter = filtrQt(zapytanie.filtr.isEmpty() ? filtrZapisu() : zapytanie.filtr);
    QString sufiks = zapytanie.rozszerzenie;
    if (sufiks.startsWith(QLatin1Char('.')))
        sufiks.remove(0, 1);
    request.defaultSuffix = sufiks;
    const QString wybrana = platform::dialogs().saveFile(rodzic, request);
    return nazwaZDialogu(wybrana, zapytanie.maleLitery);
}

}  // namespace shell
