// What the FTP windows tell the user of a failure: a sentence of the message table saying
// what failed, then the client's own account of it (the server's reply, the library's error).
#pragma once

#include "platform/ftp/ftp_client.h"

#include <QString>

namespace shell {
class OknoGlowne;
}

namespace tools {

// The message slot that says what failed for an error kind.
int slotBleduFtp(TMFtp::Error error);
// The sentence of the error's slot, with the client's text below it when there is one.
QString opisBleduFtp(const shell::OknoGlowne &okno, TMFtp::Error error, const QString &szczegoly);

}  // namespace tools
