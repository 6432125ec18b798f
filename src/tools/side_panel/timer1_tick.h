// The decisions of the one-second timer: working time and typing rates as the statistics
// panel shows them, whether a file changed on disk, and the analysis schedule.
#pragma once

#include <QDateTime>
#include <QString>

namespace tools {

inline constexpr int kPierwszaAnaliza = 10;  // the tick that ends the start-up hold
inline constexpr int kOkresAnalizy = 30;

// Hours, minutes and seconds joined by ":" from an hour on, else minutes and seconds; not
// padded (3725 gives "1:2:5", 65 gives "1:5").
QString czasPracy(int sekundy);

// Characters typed per minute and per second, "%.2f"; "--" while no second has passed.
struct TempoPisania {
    QString naMinute;
    QString naSekunde;
};
TempoPisania tempoPisania(int znaki, int sekundy);

// The file on disk is newer than the time kept at its load or save.
bool zmienionyNaDysku(const QDateTime &naDysku, const QDateTime &zapamietany);

// One tick: the count grows by one; the tenth ends the start-up hold on the analyser and the
// version check and starts an analysis, and so does every multiple of thirty.
struct KrokTimera1 {
    bool koniecWstrzymania = false;
    bool analiza = false;
};
KrokTimera1 krokTimera1(int &tykniecia);

}  // namespace tools
