// The find and replace histories: entries joined by CR LF, newest first, at most ten.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

inline constexpr int kDlugoscHistorii = 10;

// One entry a line; empty lines are no entries.
QStringList WpisyHistorii(const QString &historia);
// The first ten entries joined by CR LF.
QString HistoriaZWpisow(const QStringList &wpisy);
// The text put at the top: an entry equal to it without regard to case goes first, so the
// text stands as entered. An empty text changes nothing.
void DodajDoHistorii(QStringList &wpisy, const QString &tekst);

}  // namespace shell
