#include "shell/opening/open_dialog_filter.h"

#include <QStringList>

namespace shell {

QString FiltrOtwierania()
{
    return QStringLiteral(
        "Obsługiwane formaty|*.htm;*.html;*.php;*.php3;*.php4;*.shtml;*.phtml;*.sql;*.wml;*.pl;*.css;*.js;*.class;"
        "*.vbs;*.pas;*.c;*.cpp;*.h;*.hpp;*.asm;*.dpr;*bas;*.ini;*.bat;*.jsc;*.txt;*.doc;*.me;*.mp3;*.wav;*.m3u;"
        "*.pa1;*.pa2;*.pa3;*.prj;*.wmls;*.bat"
        "|Pliki internetowe|*.htm;*.html;*.php;*.php3;*.php4;*.shtml;*.phtml;*.sql;*.wml;*.pl;*.css;*.js;*.class;*.vbs;*.wmls"
        "|Programowanie|*.pas;*.c;*.cpp;*.h;*.hpp;*.asm;*.dpr;*bas;*.pa1;*.pa2;*.pa3"
        "|Pliki muzyczne|*.wav;*.mp3;*.m3u"
        "|Wszystkie pliki|*.*");
}

QString FiltrQt(const QString &filtr)
{
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList wynik;
    for (int i = 0; i + 1 < czesci.size(); i += 2) {
        QStringList wzory = czesci[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        wzory.removeDuplicates();
        for (QString &w : wzory)
            if (w == QLatin1String("*.*"))
                w = QStringLiteral("*");
        wynik << czesci[i] + QStringLiteral(" (") + wzory.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return wynik.join(QStringLiteral(";;"));
}

}  // namespace shell
