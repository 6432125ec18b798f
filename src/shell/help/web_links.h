// The Help menu's web links: each item's Tag selects an address from a table. No site is
// named yet, so every address is empty and its items are disabled.
#pragma once

#include <QList>
#include <QString>

namespace shell {

enum class MiejsceLinku { MenuPomocy, PomocOnLine, Sponsorzy };

struct LinkPomocy {
    const char *nazwa;
    const char *podpis;
    int tag;
    MiejsceLinku miejsce;
};

const QList<LinkPomocy> &linkiPomocy();
// The address of a link Tag; empty when the Tag has none.
QString adresLinku(int tag);

}  // namespace shell
