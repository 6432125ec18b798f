// The script interface: the names a script may use that the interpreter does not know, each
// answered by the main window's services. One table of name, argument count and handler.
#pragma once

#include "platform/pascal/value.h"

#include <QByteArray>
#include <vector>

namespace shell {
class OknoGlowne;
}

namespace tools {

class PluginsHost;

struct KontekstZapytan {
    shell::OknoGlowne &okno;
    PluginsHost &host;
    int &DokumentSkryptu;  // the document the "ED_" names work on
    bool naOknieGlownym = false;  // the call is made on the main window object (ShowMessage)
};

// PluginGetValue: answers the name (compared without regard to case); false when it is not one
// of the interface's names. An index out of range, a missing argument or an "ED_" name while
// DokumentSkryptu names no open document leaves the result Null and changes nothing.
bool PluginGetValue(KontekstZapytan &kontekst, const QByteArray &nazwa,
                    const std::vector<platform::pascal::Value> &argumenty, platform::pascal::Value &wynik);

// The interface's names in the table's order.
std::vector<QByteArray> nazwyZapytan();

}  // namespace tools
