#include "tools/preview/preview_file.h"

#include "platform/system/whole_save.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/preview_copy.h"
#include "shell/saving/save_conversion.h"

namespace tools {

QByteArray tekstPodgladu(const QByteArray &tekst, const TEdytor &dokument, int zapiszKonwertuj)
{
    shell::FormaZapisu forma = shell::formaZapisu(shell::stanKodowania(dokument), zapiszKonwertuj,
                                                  shell::CelZapisu::Plik);
    forma.koniecLinii = "\r\n";
    QByteArray bajty = shell::tekstZapisu(tekst, forma);
    // Every line got its line end; a text ending in one has an empty last line, which gets its own.
    if (tekst.isEmpty() || tekst.endsWith('\n') || tekst.endsWith('\r'))
        bajty.append("\r\n");
    return bajty;
}

bool zapiszPlikPodgladu(const QString &plik, const QByteArray &bajty)
{
    if (plik.isEmpty())
        return false;
    return platform::saveWhole(plik, bajty, false);
}

}  // namespace tools
