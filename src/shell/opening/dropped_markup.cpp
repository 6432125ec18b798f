#include "shell/opening/dropped_markup.h"

namespace shell {

QString ZnacznikObrazu(const QString &link, int szerokosc, int wysokosc, const QString &sufiksXHTML)
{
    return QStringLiteral("<img src=\"") + link + QStringLiteral("\" width=\"") + QString::number(szerokosc)
           + QStringLiteral("\" height=\"") + QString::number(wysokosc) + QStringLiteral("\" border=\"0\" alt=\"\"")
           + sufiksXHTML + QStringLiteral(">\r\n");
}

QString ZnacznikDzwieku(const QString &sciezka, const QString &sufiksXHTML)
{
    return QStringLiteral("<embed src=\"") + sciezka
           + QStringLiteral("\" loop=\"true\" autostart=\"true\" hidden=\"true\" width=\"1\" height=\"1\"")
           + sufiksXHTML + QStringLiteral(">\r\n");
}

QString NazwaFilmu(const QString &nazwaPliku)
{
    QString nazwa = nazwaPliku.left(std::max<qsizetype>(0, nazwaPliku.size() - 4));
    for (QChar &c : nazwa)
        if (c.unicode() < 33)
            c = QLatin1Char('_');
    return nazwa.isEmpty() ? QStringLiteral("nazwa") : nazwa;
}

}  // namespace shell
