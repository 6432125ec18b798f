/*
 * Rewrites a "|"-separated filter as Qt's ";;"-separated one, pair by pair.
 */
#include "shell/services/dialog_filter.h"

#include <QStringList>

namespace shell {

QString filtrQt(const QString &filtr)
{
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList wynik;
    // Even parts are descriptions, odd ones patterns; a last description may lack its patterns.
    for (qsizetype i = 0; i < czesci.size(); i += 2) {
        const QString opis = czesci[i].trimmed();
        QStringList wzorce;
        if (i + 1 < czesci.size()) {
            for (const QString &wzorzec : czesci[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString w = wzorzec.trimmed();
                if (!w.isEmpty())
                    wzorce << (w == QLatin1String("*.*") ? QStringLiteral("*") : w);
            }
        }
        // A trailing "|" leaves an empty last part, which is dropped here.
        if (opis.isEmpty() && wzorce.isEmpty())
            continue;
        if (wzorce.isEmpty())
            wzorce << QStringLiteral("*");
        wzorce.removeDuplicates();
        // Without a description the patterns stand in: "|*.gif" gives "*.gif (*.gif)".
        wynik << (opis.isEmpty() ? wzorce.join(QLatin1Char(' ')) : opis) + QStringLiteral(" (")
                     + wzorce.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return wynik.join(QStringLiteral(";;"));
}

}  // namespace shell
