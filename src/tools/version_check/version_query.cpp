/*
 * Turns the server text into the request's address: the scheme first, then a check for a host,
 * then path and query. Text that yields no host gives an empty QUrl.
 */
#include "tools/version_check/version_query.h"

namespace tools {

QUrl adresZapytania(const QString &serwer, int idProgramu, int uruchomien, const QString &jezyk)
{
    QString baza = serwer.trimmed();
    if (baza.isEmpty())
        return {};
    if (!baza.contains(QLatin1String("://")))
        baza.prepend(QLatin1String("https://"));
    QUrl url(baza, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    QString sciezka = url.path();
    // Keeps the server's own folder without a double slash: the path "/a/" becomes
    // "/a/vornik/...".
    while (sciezka.endsWith(QLatin1Char('/')))
        sciezka.chop(1);
    url.setPath(sciezka + QLatin1String("/vornik/5.0/sys50.php"));
    // Each value percent-encoded, so its own "&", "=", "+" and "#" never read as delimiters;
    // the empty M and G keep their "=".
    const auto wartosc = [](const QString &tekst) { return QString::fromLatin1(QUrl::toPercentEncoding(tekst)); };
    // One arg() call fills all three markers at once; chained calls could take the "%20" of an
    // encoded language name for a marker.
    const QString zapytanie = QStringLiteral("ID=%1&U=%2&L=%3&M=&G=")
                                  .arg(QString::number(idProgramu), QString::number(uruchomien), wartosc(jezyk));
    url.setQuery(zapytanie);
    url.setFragment(QString());
    return url;
}

}  // namespace tools
