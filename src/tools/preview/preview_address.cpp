/*
 * Expands the address template and sorts the result by maSchemat: an address with a scheme stays
 * as written, anything else is a path that bezwzgledna completes and tidies. The comparison
 * helpers put such an address into the form the address field shows, so that odswiezycPodglad can
 * tell a repeat from a new page.
 */
#include "tools/preview/preview_address.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tools {

namespace {

const QString kFile = QStringLiteral("file:///");

QString bezwzgledna(const QString &adres, const QString &folder)
{
    QString sciezka = adres;
    // Both slash kinds become "/" first, so the absolute test and the joining see one form.
    sciezka.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(sciezka) || folder.isEmpty())
        return QDir::cleanPath(sciezka);
    return QDir::cleanPath(QDir(folder).absoluteFilePath(sciezka));
}

}  // namespace

QString adresPodgladu(const QString &wzor, const QString &kopia)
{
    const QString nazwa = QFileInfo(QString(kopia).replace(u'\\', u'/')).fileName();
    QString adres;
    adres.reserve(wzor.size() + kopia.size());
    // For the copy "C:\t\a.htm" the template "%s" gives the whole path and "%p" gives "a.htm".
    // Only the pair is consumed, so "%%s" gives "%" and then the path, and a lone "%" at the end
    // stays.
    for (qsizetype i = 0; i < wzor.size(); ++i) {
        if (wzor[i] == u'%' && i + 1 < wzor.size()) {
            const QChar c = wzor[i + 1];
            if (c == u's' || c == u'p') {
                adres += c == u's' ? kopia : nazwa;
                ++i;
                continue;
            }
        }
        adres += wzor[i];
    }
    return adres;
}

bool maSchemat(const QString &adres)
{
    const qsizetype dwukropek = adres.indexOf(u':');
    // No colon gives -1 and "c:" gives 1, so both fail here; "file:" gives 4.
    if (dwukropek < 2)
        return false;
    for (qsizetype i = 0; i < dwukropek; ++i) {
        const QChar c = adres[i];
        const bool litera = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!litera && (i == 0 || !(c.isDigit() || c == u'+' || c == u'-' || c == u'.')))
            return false;
    }
    return true;
}

QString plikAdresu(const QString &adres, const QString &folder)
{
    if (adres.isEmpty() || maSchemat(adres))
        return QString();
    return bezwzgledna(adres, folder);
}

QUrl urlAdresu(const QString &adres, const QString &folder)
{
    if (maSchemat(adres))
        return QUrl(adres);
    if (adres.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(bezwzgledna(adres, folder));
}

QString tekstAdresu(const QUrl &url) { return url.toString(QUrl::EncodeSpaces); }

QString formaPorownania(const QString &adres, const QString &tekstPola, const QString &folder)
{
    QString forma = adres;
    if (tekstPola.startsWith(kFile, Qt::CaseInsensitive) && !maSchemat(adres))
        forma = tekstAdresu(QUrl::fromLocalFile(bezwzgledna(adres, folder)));
    forma = forma.toLower();
    forma.replace(u' ', QStringLiteral("%20"));
    forma.replace(u'\\', u'/');
    return forma;
}

bool odswiezycPodglad(const QString &tekstPola, const QString &adres, const QString &folder)
{
    if (adres.isEmpty())
        return false;
    const QString pole = tekstPola.toLower();
    return pole == formaPorownania(adres, tekstPola, folder) || pole == adres || pole == adres.toLower();
}

}  // namespace tools
