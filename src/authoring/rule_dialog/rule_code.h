// The rule dialog's markup: an hr tag.
#pragma once

#include <QString>

namespace authoring {

struct OpisLinii {
    QString width;
    QString align;
    QString size;
    QString style;
    QString klasa;
    QString id;
    bool noshade = false;
    QString color;  // "#RRGGBB", or empty without a picked colour
};

QString znacznikLinii(const OpisLinii &opis, const QString &sufiks);

}  // namespace authoring
