// Language files: 8-bit Windows-1250 text with one section a window ("[mglowny]") of entries
// "code: name = text". A window's section is read into its entries, in file order.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace shell {

// One entry of a window's section.
struct TElement {
    QString Nazwa;  // component name, lower case
    QString Tekst;
    QString Kod;  // two letters, upper case
};

// At most this many entries are kept for one section; further ones are ignored.
constexpr int kMaksWpisow = 5000;

// Every "#13#10" of the text turned into CR LF.
QString KonwertujTlumaczenie(const QString &text);

// One line of a section ("#13#10" already converted): its entry, or nothing for a comment,
// an empty line or a line that is no entry.
std::optional<TElement> parsujWpis(const QString &line);

// The entries of the section "[" + window + "]" (compared in lower case) among the lines of
// a language file; empty when the file has no such section.
QList<TElement> czytajSekcje(const QList<QByteArray> &lines, const QString &window);

// The lines of a language file. Nothing when the file does not exist or cannot be opened;
// a read error after opening throws platform::Error.
std::optional<QList<QByteArray>> czytajPlikJezyka(const QString &path);

}  // namespace shell
