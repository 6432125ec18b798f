/*
 * Resolves the paths of a project's entries and adds files to its list; lookups go through
 * sciezkaNaDysku, so a relative and an absolute spelling of one file count as one entry.
 */
#include "tools/projects/project_record.h"

#include <QDir>

namespace tools {

QString sciezkaNaDysku(const TProjekt &projekt, const QString &sciezka)
{
    if (sciezka.isEmpty() || QDir::isAbsolutePath(sciezka))
        return sciezka;
    QString wzgledna = sciezka;
    // Turned only after the first check, so an absolute path keeps its backslashes.
    wzgledna.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(wzgledna))
        return wzgledna;
    const QString folder = projekt.KatalogPliku.isEmpty() ? projekt.Katalog : projekt.KatalogPliku;
    // With the folder "/p/shop", "html\..\a.htm" becomes "/p/shop/a.htm".
    return folder.isEmpty() ? wzgledna : QDir::cleanPath(folder + u'/' + wzgledna);
}

int indeksPliku(const TProjekt &projekt, const QString &sciezka)
{
    const QString szukana = sciezkaNaDysku(projekt, sciezka);
    for (int i = 0; i < projekt.IloscPlikow(); ++i)
        if (sciezkaNaDysku(projekt, projekt.Pliki.at(i).Sciezka).compare(szukana, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Dolaczenie dolaczPlik(TProjekt &projekt, const QString &sciezka)
{
    // Looked up before the size is tested, so a listed file gives JuzJest even when the list is
    // full.
    if (indeksPliku(projekt, sciezka) >= 0)
        return Dolaczenie::JuzJest;
    if (projekt.IloscPlikow() >= MaksPlikowProjektu)
        return Dolaczenie::Pelny;
    projekt.Pliki.append({sciezka, true, QString()});
    return Dolaczenie::Dodany;
}

}  // namespace tools
