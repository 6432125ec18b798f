// The HTML of a table built in the table dialog.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace authoring {

struct OpisTabeli {
    QString border = QStringLiteral("1");
    QString width, height, align, valign, cellspacing, cellpadding;
    // bgcolor, background, bordercolor, bordercolorlight, bordercolordark (the button Tags).
    std::array<QString, 5> wartosci;
    QString caption;
    bool naglowek = false;  // the first row in th cells
    bool wciecia = false;  // cells indented by four blanks
    QList<QStringList> komorki;  // rows of cells
};

// "<table ...>" with its caption, rows and cells, lines ended by CR LF, the last one without.
QString kodTabeli(const OpisTabeli &opis);

}  // namespace authoring
