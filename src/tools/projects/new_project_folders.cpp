#include "tools/projects/new_project_folders.h"

#include <QDir>

namespace tools {

void utworzKatalogiProjektu(TProjekt &p, const QString &katalog)
{
    p.Katalog = katalog;
    const auto pod = [&katalog](const char *nazwa) { return katalog + u'/' + QLatin1String(nazwa); };
    QStringList foldery;
    if (p.Typ == SerwisSzablonow) {
        p.KatalogStron = pod("html");
        p.KatalogObrazkow = pod("html/img");
        p.KatalogZip = pod("html/zip");
        p.KatalogWWW = pod("public_html");
        p.KatalogObrazkowWWW = pod("public_html/img");
        foldery = {pod("public_html"), pod("public_html/img"), pod("html"), pod("html/img"), pod("html/zip")};
    } else {
        p.KatalogStron = pod("public_html");
        p.KatalogObrazkow = pod("public_html/img");
        p.KatalogZip = pod("public_html/zip");
        p.KatalogWWW.clear();
        p.KatalogObrazkowWWW.clear();
        foldery = {pod("public_html"), pod("public_html/img"), pod("public_html/zip")};
    }
    for (const QString &folder : foldery)
        QDir().mkpath(folder);
}

}  // namespace tools
