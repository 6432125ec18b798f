/*
 * Holds the open dialog's file types as one string, which OpeningController passes through
 * filtrQt.
 */
#include "shell/opening/open_dialog_filter.h"

namespace shell {

QString FiltrOtwierania()
{
    // The pieces are joined into one string, so a group after the first needs its leading "|" to
    // stay apart from the patterns before it.
    return QStringLiteral(
        "Obsługiwane formaty|*.htm;*.html;*.php;*.php3;*.php4;*.shtml;*.phtml;*.sql;*.wml;*.pl;*.css;*.js;*.class;"
        "*.vbs;*.pas;*.c;*.cpp;*.h;*.hpp;*.asm;*.dpr;*bas;*.ini;*.bat;*.jsc;*.txt;*.doc;*.me;*.mp3;*.wav;*.m3u;"
        "*.pa1;*.pa2;*.pa3;*.prj;*.wmls;*.bat"
        "|Pliki "
        "internetowe|*.htm;*.html;*.php;*.php3;*.php4;*.shtml;*.phtml;*.sql;*.wml;*.pl;*.css;*.js;*.class;*.vbs;*.wmls"
        "|Programowanie|*.pas;*.c;*.cpp;*.h;*.hpp;*.asm;*.dpr;*bas;*.pa1;*.pa2;*.pa3"
        "|Pliki muzyczne|*.wav;*.mp3;*.m3u"
        "|Wszystkie pliki|*.*");
}

}  // namespace shell
