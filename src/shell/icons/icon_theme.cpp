#include "shell/icons/icon_theme.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QStandardPaths>

namespace shell {

namespace {

bool motywIstnieje(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return false;
    for (const QString &katalog : QIcon::themeSearchPaths())
        if (QFileInfo::exists(katalog + QLatin1Char('/') + nazwa + QStringLiteral("/index.theme")))
            return true;
    return false;
}

}  // namespace

void przygotujMotywIkon()
{
    static bool gotowe = false;
    if (gotowe)
        return;
    gotowe = true;
    // The freedesktop folders of icon themes, which Qt leaves out without a platform theme.
    QStringList sciezki = QIcon::themeSearchPaths();
    for (const QString &katalog : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                            QStringLiteral("icons"), QStandardPaths::LocateDirectory))
        if (!sciezki.contains(katalog) && !sciezki.contains(katalog + QLatin1Char('/')))
            sciezki << katalog;
    QIcon::setThemeSearchPaths(sciezki);
    const QString zapasowy = QString::fromLatin1(kMotywZapasowy);
    QIcon::setFallbackThemeName(zapasowy);
    // Without a desktop theme Qt looks in no theme at all: the fallback becomes the theme.
    if (!motywIstnieje(QIcon::themeName()))
        QIcon::setThemeName(zapasowy);
}

bool motywZapasowyZainstalowany()
{
    przygotujMotywIkon();
    return motywIstnieje(QString::fromLatin1(kMotywZapasowy))
           && QImageReader::supportedImageFormats().contains(QByteArrayLiteral("svg"));
}

}  // namespace shell
