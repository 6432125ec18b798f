#include "shell/documents/document_load.h"

#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"

#include <QFileInfo>

namespace shell {

bool wczytajDokument(TEdytor &dokument, const QString &sciezka)
{
    dokument.NazwaPliku = sciezka;
    bool wczytany = false;
    if (dokument.Edytor) {
        wczytany = dokument.Edytor->lines().loadFromFile(sciezka);
        if (!wczytany)
            dokument.Edytor->loadText({});
    }
    dokument.CzasPliku = wczytany ? QFileInfo(sciezka).lastModified() : QDateTime();
    dokument.Modyfikowany = false;
    return wczytany;
}

}  // namespace shell
