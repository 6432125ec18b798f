// The document's text on its way to the design page and back. What the page's serializer would
// rewrite or lose stays out of it: the text before "<html" (the DOCTYPE) and after "</html>",
// and each server-script block ("<?...?>", "<%...%>"), which the page holds as a marker and
// which comes back byte for byte.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tools {

struct KodStrony {
    QString html;  // what the page shows
    QByteArray prolog;  // the document's bytes before "<html"
    QByteArray epilog;  // after "</html>"
    QList<QByteArray> bloki;  // the server-script blocks, by marker number
    QByteArray znacznik;  // the marker's name, unlike anything in the text
    bool crlf = false;  // the text ends its lines with CR LF
};

// Characters of 8-bit text in code page kodowanie (0 to 9), or of UTF-8 text.
QString znakiTekstu(const QByteArray &tekst, int kodowanie, bool utf8);
// Bytes in code page kodowanie, or UTF-8; a character the code page cannot hold becomes a
// numeric character reference.
QByteArray bajtyTekstu(const QString &znaki, int kodowanie, bool utf8);

KodStrony kodDlaStrony(const QByteArray &tekst, int kodowanie, bool utf8);
// The page's serialized root element back in the document's bytes.
QByteArray tekstZeStrony(const QString &html, const KodStrony &kod, int kodowanie, bool utf8);

}  // namespace tools
