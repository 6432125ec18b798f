// The link dialog's text work: the prefill from a selected text, the a element or the button
// form it builds, and the address of a ".url" or desktop link file.
#pragma once

#include <QString>
#include <QStringList>

namespace authoring {

// What a selected text makes of the link's fields.
struct WypelnienieOdnosnika {
    QString adres;  // empty: the address keeps its default
    QString tekst;  // the link text
    bool bezCelu = false;  // the target is cleared
};

// "#x" is an anchor reference; a text with a scheme ("https://", "mailto:") is an address as it
// stands; an e-mail address gets "mailto:"; a text holding "www." gets "http://", or "ftp://"
// when "ftp." comes first, and never a second scheme. A text with none of "www.", "@",
// "http://" and "ftp://" ("ftp.x.pl" too) gives no address.
WypelnienieOdnosnika wypelnijOdnosnik(const QString &zaznaczenie);

struct OpisOdnosnika {
    QString adres, tekst, nazwa, cel, tytul, status, skrot, styl, klasa, id;
    bool przycisk = false;  // a button in a small form instead of an a element
};

// The address as the link writes it: one equal to an item of the address list (an untouched
// "http://") counts as empty, except an anchor reference.
QString adresOdnosnika(const QString &adres, const QStringList &lista);

// The link's markup before the tag case; sufiks closes the button's input (" /" or "").
QString kodOdnosnika(const OpisOdnosnika &opis, const QString &sufiks);

// A text for a JavaScript string literal in single quotes: "\" and "'" escaped.
QString literalJS(const QString &tekst);

// A ".url" file, or a desktop file of Type=Link: true, with the rest of its first "URL=" line
// (any case) in adres, empty when it has none. False for any other file.
bool adresSkrotu(const QString &plik, QString &adres);

}  // namespace authoring
