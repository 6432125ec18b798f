/*
 * Builds the tag for a background sound and checks whether a typed path leads to a playable file.
 * The two are independent: the tag is made from the path as typed, not from the file found.
 */
#include "authoring/sound_dialog/sound_code.h"

#include "authoring/picture_dialog/image_code.h"
#include "platform/system/program_folder.h"

#include <QFileInfo>

namespace authoring {

namespace {

QString atrybutDzwieku(const char *nazwa, const QString &wartosc)
{
    return QLatin1Char(' ') + QLatin1String(nazwa) + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
}

}  // namespace

QString znacznikDzwieku(const OpisDzwieku &opis, const QString &sufiks)
{
    if (!opis.embed)
        return QStringLiteral("<bgsound") + atrybutDzwieku("src", opis.src) + atrybutDzwieku("loop", opis.loop) + sufiks
               + QLatin1Char('>');
    // The embed form says "true" for endless repeating, so "INFINITE" is translated, while a count
    // such as "3" passes unchanged.
    const QString petla = opis.loop == QLatin1String("INFINITE") ? QStringLiteral("true") : opis.loop;
    const QString tak = QStringLiteral("true");
    const QString jeden = QStringLiteral("1");
    return QStringLiteral("<embed") + atrybutDzwieku("src", opis.src) + atrybutDzwieku("loop", petla)
           + atrybutDzwieku("autostart", tak) + atrybutDzwieku("hidden", tak) + atrybutDzwieku("width", jeden)
           + atrybutDzwieku("height", jeden) + sufiks + QLatin1Char('>');
}

QString plikDzwieku(const QString &adres, const QString &katalogDokumentu)
{
    // An untitled document's relative path is read against the program folder.
    const QString plik = katalogDokumentu.isEmpty() && !QFileInfo(adres).isAbsolute()
                             ? platform::findInProgramFolder(adres)
                             : plikAdresu(adres, katalogDokumentu);
    // A folder is refused like a missing file.
    if (plik.isEmpty() || !QFileInfo(plik).isFile())
        return {};
    // Only the comparison uses lower case: "Song.MP3" is accepted, and its path is returned with
    // its own spelling, which matters on case-sensitive file systems.
    const QString male = plik.toLower();
    for (const char *koncowka : {".mid", ".au", ".mp3", ".wav"})
        if (male.contains(QLatin1String(koncowka)))
            return plik;
    return {};
}

}  // namespace authoring
