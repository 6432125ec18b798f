// Opening the help window on a keyword: every help item calls pokazPomoc, and the main window
// sets who shows the window (one instance at a time, made when none is open).
#pragma once

#include <QString>
#include <functional>

namespace shell {

// The window put on the keyword (in its edit field and, with podpis, its caption), shown and
// asked to show the keyword's page. False while no help window can be made.
bool pokazPomoc(const QString &slowo, bool podpis = true);

// Sets who opens the help window; returns the previous one. An empty function leaves none.
using OtwieraniePomocy = std::function<bool(const QString &slowo, bool podpis)>;
OtwieraniePomocy ustawOtwieraniePomocy(OtwieraniePomocy otwieranie);

}  // namespace shell
