// The code page of a generated page, judged as loading judges a file: UTF-8, or one of the ten
// 8-bit code pages by its Polish letters. The values and included files put into the page are
// brought into that form, so a page never mixes code pages.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tools {

struct FormaStrony {
    bool utf8 = false;
    int kodowanie = 2;  // an 8-bit page's code page, 1 to 9 (Windows-1250 by default)
};

// A page without Polish letters takes kodowanieNowych (the new documents' code page), or UTF-8
// when it declares charset=utf-8.
FormaStrony formaStrony(const QString &sciezka, QByteArrayView tekst, int kodowanieNowych);

// A value written into a page of that form.
QByteArray tekstWFormie(const QString &tekst, const FormaStrony &forma);

// A file's text in form z brought into form na.
QByteArray przelozTekst(const QByteArray &tekst, const FormaStrony &z, const FormaStrony &na);

// A text of that form read back (a marker's file name).
QString tekstZFormy(const QByteArray &tekst, const FormaStrony &forma);

}  // namespace tools
