// The preview copy of a document: a converted copy that the preview, the dialogs, the runners
// and the analyser read. Beside a saved document it is "VrnTmp<n>-<name>" in its folder; an
// untitled document's copy is "Temp\Vrn<n>.htm" in the user's program folder. A copy's name is
// always created anew, never over a file that is already there.
#pragma once

#include "shell/saving/save_conversion.h"

#include <QByteArray>
#include <QString>
#include <functional>

struct TEdytor;

namespace shell {

// The random number of a new copy's name, 0 to 9998 (a seam for tests).
std::function<int()> &losowanieKopii();

// The file name part of a document's copy for number n.
QString nazwaKopiiObok(const QString &nazwaPliku, int n);  // folder of the file + "VrnTmp<n>-name"
QString nazwaKopiiBezNazwy(int n);  // the user's "Temp/Vrn<n>.htm"

// Whether the copy's path in nazwaTemp may be used again: it is not empty and lies in the
// document's folder, or the document is untitled.
bool kopiaDoPonownegoUzycia(const QString &nazwaTemp, const QString &nazwaPliku, bool bezNazwy);

// Writes bajty as the document's copy: deletes the old one, picks the path (kept or new, see
// above; the new one goes into dokument.NazwaTemp) and creates it. False when nothing could be
// written; the caller stays quiet about it.
[[nodiscard]] bool zapiszKopiePodgladu(TEdytor &dokument, bool bezNazwy, const QByteArray &bajty);

// ZapiszTemp of a document: its lines 0 to ostatniaLinia (all when it is shorter), each ended
// by CR LF, converted as for saving (CelZapisu::KopiaPodgladu), with every " />" turned into
// ">" when bezUkosnika is set. Nothing for a ".thtm" template or a document without an editor.
[[nodiscard]] bool zapiszTemp(TEdytor &dokument, const QString &tekstBezNazwy, int konfZapiszKonwertuj,
                              int ostatniaLinia, bool bezUkosnika);

// StanKodowania of a document.
StanKodowania stanKodowania(const TEdytor &dokument);

// Deletes the copy named in dokument.NazwaTemp (failures ignored) and forgets the name.
void usunKopiePodgladu(TEdytor &dokument);

}  // namespace shell
