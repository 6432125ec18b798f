// The lines an editor's block command works on, read and written back as one undo step.
#pragma once

#include <QByteArray>
#include <QList>

class TSynEdit;

namespace shell {

struct ZakresLinii {
    int pierwsza = 1;
    int ostatnia = 0;  // below pierwsza: no lines
};

// From the line of the selection's start to the line of its end; the caret's line when
// nothing is selected. Clamped to the text's lines.
ZakresLinii linieZaznaczenia(const TSynEdit &edytor);
// Every line of the text.
ZakresLinii wszystkieLinie(const TSynEdit &edytor);

QList<QByteArray> czytajLinie(const TSynEdit &edytor, ZakresLinii zakres);
// The range rewritten with the new lines as one undoable step; nothing when they are the same.
// True when the text changed.
bool zapiszLinie(TSynEdit &edytor, ZakresLinii zakres, const QList<QByteArray> &stare, const QList<QByteArray> &nowe);

}  // namespace shell
