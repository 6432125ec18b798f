/*
 * Splits a language file into its sections on the first request for its path and answers later
 * requests from a static cache. Cached entries stay until the program ends, so a file changed
 * meanwhile keeps its old texts. A failed read is not cached, and the next request tries the file
 * again.
 */
#include "shell/language/language_sections.h"

#include "platform/text/cp1250.h"

#include <QHash>

namespace shell {

namespace {

using Sekcje = QHash<QString, QList<TElement>>;  // section name, lower case -> its entries

// Every section of a file, as czytajSekcje reads one: the first section of a name counts.
Sekcje wszystkieSekcje(const QList<QByteArray> &lines)
{
    Sekcje sekcje;
    // Points into the hash, where an insertion may move the lists; it is therefore reset at each
    // header, before a new section is inserted.
    QList<TElement> *biezaca = nullptr;
    for (const QByteArray &bajty : lines) {
        const QString line = KonwertujTlumaczenie(platform::cp1250::decode(bajty));
        if (line.startsWith(QLatin1Char('['))) {
            const QString naglowek = platform::cp1250::decode(bajty).toLower();
            biezaca = nullptr;
            // A header without "]" or with a repeated name leaves no current section, so its lines
            // are skipped up to the next header.
            if (naglowek.endsWith(QLatin1Char(']'))) {
                const QString nazwa = naglowek.mid(1, naglowek.size() - 2);
                if (!sekcje.contains(nazwa))
                    biezaca = &sekcje[nazwa];
            }
            continue;
        }
        if (!biezaca || biezaca->size() >= kMaksWpisow)
            continue;
        if (std::optional<TElement> entry = parsujWpis(line))
            biezaca->append(std::move(*entry));
    }
    return sekcje;
}

}  // namespace

std::optional<QList<TElement>> sekcjaJezyka(const QString &path, const QString &window)
{
    static QHash<QString, Sekcje> pliki;
    auto it = pliki.find(path);
    if (it == pliki.end()) {
        const std::optional<QList<QByteArray>> lines = czytajPlikJezyka(path);
        if (!lines)
            return std::nullopt;
        it = pliki.insert(path, wszystkieSekcje(*lines));
    }
    return it->value(window.toLower());
}

}  // namespace shell
