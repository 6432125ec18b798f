// The document's text on its way to the design page and back. What the page's serializer would
// rewrite or lose stays out of it: the text before "<html" (the DOCTYPE) and after "</html>",
// and each server-script block ("<?...?>", "<%...%>"), which the page holds as a marker and
// which comes back byte for byte.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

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
// The byte of a character in code page kodowanie (ISO 8859-2 by its own table, the others as
// their letters map onto Windows-1250); none when the code page cannot hold it.
std::optional<unsigned char> bajtZnaku(char32_t znak, int kodowanie);
// Bytes in code page kodowanie, or UTF-8; a character the code page cannot hold becomes a
// character reference, named where HTML 4.01 names it.
QByteArray bajtyTekstu(const QString &znaki, int kodowanie, bool utf8);

KodStrony kodDlaStrony(const QByteArray &tekst, int kodowanie, bool utf8);
// The page's serialized root element back in the document's bytes.
QByteArray tekstZeStrony(const QString &html, const KodStrony &kod, int kodowanie, bool utf8);

}  // namespace tools
