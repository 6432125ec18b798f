// Checking one word of a run: the skip rules, the change-all pairs of the run, the autocorrect
// list and the word table. An unknown word comes back with its suggestions for the question.
#pragma once

#include "tools/spelling/word_forms.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace shell {
struct ParaKorekty;
}

namespace tools {

class SlownikPisowni;

// A change-all pair: the word as the window showed it and what replaces it (document bytes).
struct ParaZamiany {
    QString slowo;
    QByteArray zamiana;
};
inline constexpr int MaksZamian = 200;

struct ZasadySprawdzania {
    KodDokumentu kod;
    bool ignorujWielkie = false;  // Konf_IgnorujWyrazyW
    bool korekta = true;  // the window's "&Użyj autokorekty"
    const QList<shell::ParaKorekty> *autokorekta = nullptr;
    const QList<ParaZamiany> *zamiany = nullptr;
    const SlownikPisowni *slownik = nullptr;
};

struct WynikSlowa {
    enum Rodzaj { BezZmian, Zamiana, Nieznane };
    Rodzaj rodzaj = BezZmian;
    QByteArray zamiana;  // Zamiana: the document's bytes, the word's closing dots included
    QString tekst;  // the word without its dots, as shown
    std::optional<QByteArray> iso;  // its form in the word table (none: the table cannot hold it)
    QByteArray kropki;  // the dots it ended in
};

WynikSlowa Sprawdz(QByteArrayView slowo, const ZasadySprawdzania &z);

// The suggestions for the word (its ISO form), as shown, best first; none without a form.
QStringList sugestieSlowa(const SlownikPisowni &slownik, const std::optional<QByteArray> &iso, double prog);

// The text around an unknown word in the window: an empty side becomes three blanks, a side
// touching the word gets a blank, and each keeps the 60 characters next to the word.
QString kontekstPrzed(QString tekst);
QString kontekstPo(QString tekst);

}  // namespace tools
