/*
 * Fills in a new project's folder fields by its kind of site and then makes the folders on disk,
 * stopping at the first that fails.
 */
#include "tools/projects/new_project_folders.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace tools {

namespace {

// Makes the folder and those above it; the system's reason when it is not a folder afterwards.
QString utworzFolder(const QString &folder)
{
    const std::filesystem::path sciezka(QFile::encodeName(folder).toStdString());
    std::error_code blad;
    std::filesystem::create_directories(sciezka, blad);
    // The folder itself decides, not the error code, so one that was there already is a success.
    if (std::filesystem::is_directory(sciezka))
        return {};
    // The caller takes an empty text for success, so a failure without a code is given one here.
    if (!blad)
        blad = std::make_error_code(std::errc::not_a_directory);
    return QString::fromLocal8Bit(blad.message());
}

}  // namespace

BladKatalogu utworzKatalogiProjektu(TProjekt &p, const QString &katalog)
{
    // The fields are set before a folder is made: after a failure p already names folders that may
    // not exist, and those made so far stay.
    p.Katalog = katalog;
    const auto pod = [&katalog](const char *nazwa) { return katalog + u'/' + QLatin1String(nazwa); };
    QStringList foldery{katalog};
    if (p.Typ == SerwisSzablonow) {
        p.KatalogStron = pod("html");
        p.KatalogObrazkow = pod("html/img");
        p.KatalogZip = pod("html/zip");
        p.KatalogWWW = pod("public_html");
        p.KatalogObrazkowWWW = pod("public_html/img");
        foldery << pod("public_html") << pod("public_html/img") << pod("html") << pod("html/img") << pod("html/zip");
    } else {
        p.KatalogStron = pod("public_html");
        p.KatalogObrazkow = pod("public_html/img");
        p.KatalogZip = pod("public_html/zip");
        p.KatalogWWW.clear();
        p.KatalogObrazkowWWW.clear();
        foldery << pod("public_html") << pod("public_html/img") << pod("public_html/zip");
    }
    // Parents stand before their sub-folders in the list, so the folder reported is the topmost
    // one that failed.
    for (const QString &folder : foldery)
        if (const QString przyczyna = utworzFolder(folder); !przyczyna.isEmpty())
            return {folder, przyczyna};
    return {};
}

}  // namespace tools
