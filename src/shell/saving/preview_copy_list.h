// The list of the preview copies (and the runners' result pages) the running instances made, in
// the user's "Temp" folder: each line names the instance (process number and start time) and
// the file. A start removes the files of instances that have gone without removing them
// (killed, crashed).
#pragma once

#include <QString>

namespace shell {

// The list's file in the user folder.
QString listaKopiiPodgladu();

// Notes a copy this instance made / removed.
void zapamietajKopie(const QString &sciezka);
void zapomnijKopie(const QString &sciezka);

// Removes the copies whose instance no longer runs and drops them from the list.
void usunPozostawioneKopie();

}  // namespace shell
