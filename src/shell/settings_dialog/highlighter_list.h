// The highlighters the colouring page offers, by language name: the fourteen whose colours the
// settings keep and the batch one, whose colours last for the run. The multi-language HTML one
// is left out: its colours are those of HTML and the script languages.
#pragma once

#include "shell/highlighting/highlighters.h"

#include <QList>
#include <QString>

namespace shell {

struct KolorowanieStrony {
    QString jezyk;
    highlighting::Kolorowanie rodzaj;
    const char *probka;  // its sample text in the program folder; nullptr: none
};

// Sorted without regard to case, each name once.
const QList<KolorowanieStrony> &kolorowaniaStrony();
// The one of that language name; nullptr for "(żaden)" and any other name.
const KolorowanieStrony *kolorowanieStrony(const QString &jezyk);

}  // namespace shell
