#include "tools/projects/project_record.h"

namespace tools {

int indeksPliku(const TProjekt &projekt, const QString &sciezka)
{
    for (int i = 0; i < projekt.IloscPlikow(); ++i)
        if (projekt.Pliki.at(i).Sciezka.compare(sciezka, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Dolaczenie dolaczPlik(TProjekt &projekt, const QString &sciezka)
{
    if (indeksPliku(projekt, sciezka) >= 0)
        return Dolaczenie::JuzJest;
    if (projekt.IloscPlikow() >= MaksPlikowProjektu)
        return Dolaczenie::Pelny;
    projekt.Pliki.append({sciezka, true, QString()});
    return Dolaczenie::Dodany;
}

}  // namespace tools
