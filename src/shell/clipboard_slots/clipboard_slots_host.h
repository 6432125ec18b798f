// What the clipboard slots need of the main window beyond OknoGlowne. The main window
// implements it.
#pragma once

class QClipboard;
class QObject;

namespace shell {

class ClipboardSlotsHost {
public:
    virtual ~ClipboardSlotsHost() = default;
    virtual QClipboard *schowekSystemowy() = 0;  // SchowekSystemowy
    virtual void wstawElement(QObject *sender) = 0;  // WstawElement: the slot commands by Tag
};

}  // namespace shell
