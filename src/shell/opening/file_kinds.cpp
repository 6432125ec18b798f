/*
 * Sorts a path into a kind by searching for extensions as plain substrings, list after list, the
 * first hit deciding. The opening side searches the lower-cased file-name part, the dropping side
 * the lower-cased whole path. Both share the binary and picture lists, but have separate sound
 * lists.
 */
#include "shell/opening/file_kinds.h"

#include <initializer_list>

namespace shell {

namespace {

// A substring is enough, so "a.jpg.txt" counts as a picture. The lists are in lower case, so the
// caller must lower the name first.
bool zawieraJedno(const QString &nazwa, std::initializer_list<const char *> rozszerzenia)
{
    for (const char *r : rozszerzenia)
        if (nazwa.contains(QLatin1String(r)))
            return true;
    return false;
}

const std::initializer_list<const char *> Binarne = {".com", ".avi", ".mpg", ".dll", ".dcu", ".zip",
                                                     ".rar", ".arj", ".obj", ".res", ".exe", ".sys"};
const std::initializer_list<const char *> Obrazy = {".jpg", ".jpeg", ".png", ".ico", ".emf", ".wmf", ".gif", ".bmp"};
const std::initializer_list<const char *> Dzwieki = {".mp3", ".cda", ".mid", ".wav", ".m3u"};
const std::initializer_list<const char *> DzwiekiUpuszczone = {".mp3", ".wav", ".s3m", ".mod"};

}  // namespace

QString CzescNazwy(const QString &sciezka)
{
    // lastIndexOf gives -1 for a separator that is absent, so a bare name comes back whole.
    const qsizetype ukosnik = std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    return sciezka.mid(ukosnik + 1);
}

RodzajPliku RodzajPlikuDoOtwarcia(const QString &sciezka)
{
    const QString nazwa = CzescNazwy(sciezka).toLower();
    if (zawieraJedno(nazwa, Binarne))
        return RodzajPliku::Binarny;
    if (zawieraJedno(nazwa, Obrazy))
        return RodzajPliku::Obraz;
    if (zawieraJedno(nazwa, Dzwieki))
        return RodzajPliku::Dzwiek;
    return RodzajPliku::Tekst;
}

RodzajUpuszczonego RodzajUpuszczonegoPliku(const QString &sciezka)
{
    const QString nazwa = sciezka.toLower();
    // ".wbmp" does not contain ".bmp", so the picture list would miss it.
    if (nazwa.contains(QLatin1String(".wbmp")))
        return RodzajUpuszczonego::Wbmp;
    if (zawieraJedno(nazwa, Obrazy))
        return RodzajUpuszczonego::Obraz;
    if (zawieraJedno(nazwa, DzwiekiUpuszczone))
        return RodzajUpuszczonego::Dzwiek;
    if (nazwa.contains(QLatin1String(".swf")))
        return RodzajUpuszczonego::Flash;
    if (zawieraJedno(nazwa, Binarne))
        return RodzajUpuszczonego::Binarny;
    return RodzajUpuszczonego::Dokument;
}

}  // namespace shell
