// The address of the update script's request for one installation.
#pragma once

#include <QString>
#include <QUrl>

namespace tools {

// serwer + "/vornik/5.0/sys50.php?ID=&U=&L=&M=&G=" with the installation number, the count of
// starts and the language name; a server without a scheme is reached over https. An empty
// server gives an empty address: nothing is to be sent.
QUrl adresZapytania(const QString &serwer, int idProgramu, int uruchomien, const QString &jezyk);

}  // namespace tools
