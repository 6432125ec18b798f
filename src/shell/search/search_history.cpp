/*
 * Converts a history between its single string and a list of entries, and moves a newly used text
 * to the front of such a list.
 */
#include "shell/search/search_history.h"

#include <QRegularExpression>

namespace shell {

QStringList WpisyHistorii(const QString &historia)
{
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    return historia.split(koniecLinii, Qt::SkipEmptyParts);
}

QString HistoriaZWpisow(const QStringList &wpisy)
{
    // The limit is applied only here; DodajDoHistorii can leave eleven entries in the list.
    return wpisy.mid(0, kDlugoscHistorii).join(QStringLiteral("\r\n"));
}

void DodajDoHistorii(QStringList &wpisy, const QString &tekst)
{
    if (tekst.isEmpty())
        return;
    wpisy.removeIf([&](const QString &w) { return w.compare(tekst, Qt::CaseInsensitive) == 0; });
    wpisy.prepend(tekst);
}

}  // namespace shell
