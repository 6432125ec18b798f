// The markup a file dropped on a document becomes: an img tag for a picture, an embed tag for
// a sound. Attributes as typed, paths keeping their case.
#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// "<img src="link" width="w" height="h" border="0" alt=""" + suffix + ">" CR LF
QString ZnacznikObrazu(const QString &link, int szerokosc, int wysokosc, const QString &sufiksXHTML);
// "<embed src="path" loop="true" autostart="true" hidden="true" width="1" height="1"" + suffix + ">" CR LF
QString ZnacznikDzwieku(const QString &sciezka, const QString &sufiksXHTML);
// The name of a Flash movie's object: the file name without its last four characters, codes
// below 33 made "_", "nazwa" when nothing is left.
QString NazwaFilmu(const QString &nazwaPliku);

// The Flash player's installation cabinet and download page, named in a movie's markup.
inline const char AdresInstalacjiFlash[] =
    "http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,0,0";
inline const char StronaPobieraniaFlash[] = "http://www.macromedia.com/go/getflashplayer";

struct OpisFilmu {
    QString adres;  // the movie's address
    QString szerokosc;
    QString wysokosc;
    QString jakosc = QStringLiteral("high");
    QString tlo;  // the background colour, for the object and the embed alike
    bool odtwarzaj = true;
    bool petla = true;
};

// The object element with its parameters and the embed element inside it, a line each, CR LF;
// the object's id is NazwaFilmu of the address's last part.
QString ZnacznikFilmu(const OpisFilmu &film, const QString &sufiksXHTML);

}  // namespace shell
