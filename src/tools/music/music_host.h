// What the playlist player needs of the main window: the playlist and its current entry (kept
// by the opening), the sound file carried to the next start, and the status bar.
#pragma once

#include <QString>
#include <QStringList>

namespace tools {

class MusicHost {
public:
    virtual ~MusicHost() = default;
    virtual QStringList &lista() = 0;  // ListaOdtwarzania
    virtual int &aktualnyUtwor() = 0;  // AktualnyUtwor
    virtual QString &muzyka() = 0;  // Muzyka
    virtual void status(const QString &tekst) = 0;  // status-bar panel 7
    virtual QString komunikat(int slot) const = 0;  // the message table
    virtual int &kodOperacji() = 0;  // KodOperacji
};

}  // namespace tools
