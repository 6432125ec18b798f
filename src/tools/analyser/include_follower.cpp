/*
 * Scans the document and then, if asked to, the files it includes, depth first. plik scans one
 * text and lists its includes, dolaczony loads each and hands it back to plik, and m_odwiedzone
 * ends the recursion. In both, false means only that a stop request ended the run; an empty, too
 * long or unreadable file is passed over with true.
 */
#include "tools/analyser/include_follower.h"

#include "platform/text/cp1250.h"
#include "tools/analyser/analysis_result.h"
#include "tools/analyser/definition_scan.h"
#include "tools/analyser/tpamiec.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tools {

namespace {

bool cudzyslow(char c) { return c == '"' || c == '\''; }

class Sledzacy {
public:
    Sledzacy(const SkanDokumentu &skan, WynikAnalizy &wynik, const std::atomic_bool &stop)
            : m_skan(skan), m_w(wynik), m_stop(stop)
    {
        // A document without a path has no folder, so plik follows none of its includes. Otherwise
        // its own key goes in first, so that a file including it does not get it scanned twice.
        if (!skan.sciezka.isEmpty()) {
            const QFileInfo info(skan.sciezka);
            m_katalog = info.absolutePath();
            m_odwiedzone.insert(klucz(info));
        }
    }

    bool dokument()
    {
        TPamiec pamiec;
        pamiec.Ustaw(m_skan.tekst);
        return plik(pamiec, -1);
    }

private:
    static QString klucz(const QFileInfo &info)
    {
        // The canonical path is empty for a file that does not exist; the cleaned absolute path
        // then serves as the key, so a missing file is also handled once.
        const QString kanoniczna = info.canonicalFilePath();
        return kanoniczna.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanoniczna;
    }

    bool plik(const TPamiec &pamiec, int wezel)
    {
        if (pamiec.Dlugosc() < 1 || pamiec.Dlugosc() >= kNajdluzszyPlik)
            return true;
        if (!skanujDefinicje(pamiec, wezel, m_w, m_stop))
            return false;
        if (!m_skan.dolaczenia || m_katalog.isEmpty())
            return true;
        for (const QByteArray &nazwa : dolaczanePliki(pamiec.Male(), pamiec.Tekst())) {
            if (m_stop.load(std::memory_order_relaxed) || !dolaczony(nazwa))
                return false;
        }
        return true;
    }

    // One included file, once a run: diamonds and cycles end where a file was met before.
    bool dolaczony(const QByteArray &nazwa)
    {
        // Names are resolved against the document's folder at every depth: if /p/a.php includes
        // "inc/b.php" and that includes "c.php", /p/c.php is looked for.
        const QFileInfo info(m_katalog + QLatin1Char('/') + platform::cp1250::decode(nazwa));
        const QString k = klucz(info);
        if (m_odwiedzone.contains(k))
            return true;
        m_odwiedzone.insert(k);
        // Kept with its time, so that a later run can tell whether it changed or appeared.
        m_w.pliki.push_back({info.absoluteFilePath(), info.lastModified()});
        // Only a regular file short enough to be scanned is read; any other gets no node.
        if (!info.isFile() || info.size() >= kNajdluzszyPlik)
            return true;
        TPamiec pamiec;
        if (!pamiec.Wczytaj(info.filePath(), kNajdluzszyPlik - 1))
            return true;
        const QString tekst = info.fileName();
        m_w.suma.dodaj(tekst, -1);
        // The file becomes a root node, also when it was another included file that named it.
        return plik(pamiec, m_w.dodajWezel(-1, ObrazekPlik, 0, tekst));
    }

    const SkanDokumentu &m_skan;
    WynikAnalizy &m_w;
    const std::atomic_bool &m_stop;
    QString m_katalog;
    QSet<QString> m_odwiedzone;
};

}  // namespace

QList<QByteArray> dolaczanePliki(const QByteArray &male, const QByteArray &tekst)
{
    QList<QByteArray> wynik;
    const qsizetype n = tekst.size();
    qsizetype od = 0;
    while (od < n) {
        const qsizetype i = male.indexOf("include", od);
        const qsizetype r = male.indexOf("require", od);
        const qsizetype p = (i < 0) ? r : (r < 0 ? i : qMin(i, r));
        if (p < 0)
            break;
        qsizetype q = p + 7;
        while (q < n && static_cast<unsigned char>(tekst[q]) <= 32)
            ++q;
        // q is past the word by now, so each round advances even when nothing is taken.
        od = q;
        if (q >= n || !(cudzyslow(tekst[q]) || tekst[q] == '('))
            continue;  // include_once, a variable, a word running on
        ++q;
        while (q < n && static_cast<unsigned char>(tekst[q]) <= 32)
            ++q;
        // In include("a.php") the quote follows the bracket and is skipped here; in include
        // "a.php" it was passed already.
        if (q < n && cudzyslow(tekst[q]))
            ++q;
        qsizetype k = q;
        while (k<n &&static_cast<unsigned char>(tekst[k])> 32 && !cudzyslow(tekst[k]) && tekst[k] != ')')
            ++k;
        if (k > q)
            wynik.append(tekst.mid(q, k - q));
        od = qMax(k, q);
    }
    return wynik;
}

bool skanujDokument(const SkanDokumentu &skan, WynikAnalizy &wynik, const std::atomic_bool &stop)
{
    return Sledzacy(skan, wynik, stop).dokument();
}

}  // namespace tools
