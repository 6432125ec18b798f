/*
 * Turns a failure kind of the FTP client into text for the user. One function maps the kind to a
 * message slot, the other fetches that slot's sentence from the main window and adds the client's
 * details below it.
 */
#include "tools/ftp/ftp_messages.h"

#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"

namespace tools {

namespace {
using BladFtp = TMFtp::Error;
}

int slotBleduFtp(BladFtp error)
{
    switch (error) {
    case BladFtp::NotConnected:
        return shell::SlotFtpNiePolaczony;
    case BladFtp::ConnectFailed:
        return shell::SlotFtpNiePolaczono;
    case BladFtp::LoginFailed:
        return shell::SlotFtpNieZalogowano;
    case BladFtp::BadName:
        return shell::SlotFtpZlaNazwa;
    case BladFtp::BadArguments:
        return shell::SlotFtpZleDane;
    case BladFtp::NotFound:
        return shell::SlotFtpNieMa;
    case BladFtp::CommandFailed:
        return shell::SlotFtpOdrzucone;
    case BladFtp::TransferFailed:
        return shell::SlotFtpPrzesylanie;
    case BladFtp::DataConnection:
        return shell::SlotFtpPolaczenieDanych;
    case BladFtp::LocalFile:
        return shell::SlotFtpPlikLokalny;
    }
    // The switch has no default, so compilers can warn about an enumerator left out; a value
    // outside the list falls through to the same slot as CommandFailed.
    return shell::SlotFtpOdrzucone;
}

QString opisBleduFtp(const shell::OknoGlowne &okno, BladFtp error, const QString &szczegoly)
{
    const QString zdanie = okno.komunikat(slotBleduFtp(error));
    // With empty details the sentence stands alone, without a trailing line break.
    return szczegoly.isEmpty() ? zdanie : zdanie + QLatin1Char('\n') + szczegoly;
}

}  // namespace tools
