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

}  // namespace shell
