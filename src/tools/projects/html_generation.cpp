/*
 * Builds a template site's public pages from its sources: KopiujPliki copies the pictures byte for
 * byte, and KonwertujPliki turns each page into a finished one. ZapiszPlik puts a page together in
 * memory line by line, letting zamien fill in the placeholders and calling itself for an include
 * that znajdzDolaczenie finds. m_lancuch holds the chain of files being read, m_forma the page's
 * encoding. A missing, circular or too deep include is reported and left out; a page or include
 * that cannot be read, or a page that cannot be written, ends the run with m_blad set.
 */
#include "tools/projects/html_generation.h"

#include "platform/text/line_ends.h"
#include "platform/text/text_lines.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/saving/document_file_write.h"
#include "tools/projects/page_code_page.h"

#include <QDir>
#include <QFileInfo>

namespace tools {

namespace {

constexpr qint64 kNajwiekszyPlik = qint64(1) << 30;
const QByteArray kZnacznik = "#FILE_";

QString sciezkaW(const QString &folder, const QString &nazwa) { return QDir(folder).filePath(nazwa); }

bool zwyklyPlik(const QString &sciezka)
{
    const QFileInfo plik(sciezka);
    return plik.isFile();
}

// The local time text without a time zone.
QString czasLokalny(const QLocale &locale, const QTime &czas)
{
    // QTime carries no zone, so the zone letter goes from the long format: "HH:mm:ss t" becomes
    // "HH:mm:ss " and, trimmed, "HH:mm:ss".
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(u't');
    return locale.toString(czas, format.trimmed());
}

}  // namespace

GeneratorHTML::GeneratorHTML(DaneGenerowania dane, ZdarzeniaGenerowania &zdarzenia)
        : m_dane(std::move(dane)), m_zdarzenia(zdarzenia)
{
}

QStringList GeneratorHTML::KopiujPliki(const QString &zrodlo, const QString &cel)
{
    QStringList nieudane;
    const QFileInfoList pliki = QDir(zrodlo).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (!pliki.isEmpty())
        QDir().mkpath(cel);
    for (const QFileInfo &plik : pliki) {
        m_zdarzenia.postep(plik.fileName());
        QByteArray bajty;
        QString opis;
        // A failure is noted and the loop goes on, so one bad picture does not hold up the others.
        if (!platform::readBytes(plik.filePath(), bajty, kNajwiekszyPlik))
            nieudane << plik.fileName();
        else if (!shell::zapiszPlikDokumentu(sciezkaW(cel, plik.fileName()), bajty, &opis))
            nieudane << plik.fileName() + QStringLiteral(" (") + opis + u')';  // a full disk says so
    }
    return nieudane;
}

bool GeneratorHTML::KonwertujPliki(const QString &zrodlo, const QString &cel)
{
    const QStringList maski = {QStringLiteral("*.htm"), QStringLiteral("*.html")};
    QDir folder(zrodlo);
    const QFileInfoList strony = folder.entryInfoList(maski, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    if (!strony.isEmpty())
        QDir().mkpath(cel);
    for (const QFileInfo &strona : strony) {
        // "Temp..." pages, and the preview copies ("VrnTmp<n>-name") of the pages open in the
        // editor, are no pages of the site.
        if (strona.fileName().startsWith(QLatin1String("Temp"))
            || strona.fileName().startsWith(QLatin1String("VrnTmp")))
            continue;
        ++m_strony;
        m_zdarzenia.postep(strona.fileName());
        QByteArray wyjscie;
        // An empty chain is how ZapiszPlik knows that it has a page before it and must set m_forma
        // anew.
        m_lancuch.clear();
        // The whole page is gathered before it is written, so a failed include leaves the target
        // page as it was; pages already written stay.
        if (!ZapiszPlik(wyjscie, strona.filePath(), 2))
            return false;
        QString opis;
        const QString docelowa = sciezkaW(cel, strona.fileName());
        if (!shell::zapiszPlikDokumentu(docelowa, wyjscie, &opis)) {
            m_blad = m_zdarzenia.tekst(shell::SlotGenerowanieZapis).arg(docelowa, opis);
            return false;
        }
        m_zapisane << docelowa;
    }
    return true;
}

QByteArray GeneratorHTML::zamien(QByteArray linia, const QString &sciezka) const
{
    if (!linia.contains('#'))
        return linia;
    const TProjekt &p = m_dane.projekt;
    const QLocale &l = m_dane.locale;
    const QString data = l.toString(m_dane.teraz.date(), QLocale::ShortFormat);
    const QString czas = czasLokalny(l, m_dane.teraz.time());
    // The rows are applied in turn to the same line, so a value put in by one row is searched
    // again by those below it. #FILENAME# names the file being read: inside an include it gives
    // the include's name, not the page's.
    const std::pair<const char *, QString> zamiany[] = {
        {"#TITLE#", p.Nazwa},
        {"#AUTHOR#", p.Autor},
        {"#EMAIL#", p.Email},
        {"#DATECR#", p.DataUtworzenia},
        {"#DATENOW#", data},
        {"#TIMENOW#", czas},
        {"#DATETIMENOW#", data + u' ' + czas},
        {"#FILENAME#", QFileInfo(sciezka).fileName()},
    };
    for (const auto &[znacznik, tekst] : zamiany)
        if (linia.contains(znacznik))
            linia.replace(znacznik, tekstWFormie(tekst, m_forma));
    return linia;
}

QString GeneratorHTML::znajdzDolaczenie(const QString &nazwa, const QString &dolaczajacy) const
{
    QString wzgledna = nazwa;
    wzgledna.replace(u'\\', u'/');
    if (wzgledna.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(wzgledna))
        return zwyklyPlik(wzgledna) ? wzgledna : QString();
    // The including file's folder goes first: "inc\menu.htm" named in "/s/html/a/x.htm" is looked
    // for as "/s/html/a/inc/menu.htm" and then, with KatalogStron "/s/html", as
    // "/s/html/inc/menu.htm".
    for (const QString &folder : {QFileInfo(dolaczajacy).absolutePath(), m_dane.projekt.KatalogStron}) {
        if (folder.isEmpty())
            continue;
        const QString sciezka = sciezkaW(folder, wzgledna);
        if (zwyklyPlik(sciezka))
            return sciezka;
    }
    return QString();
}

bool GeneratorHTML::ZapiszPlik(QByteArray &wyjscie, const QString &sciezka, int glebokosc)
{
    // The canonical path makes a file reached through a link or ".." count as the same one. The
    // chain holds only files still being read, so a page may include one footer twice, while A
    // including B including A stops at the second A.
    const QString kanoniczna = QFileInfo(sciezka).canonicalFilePath();
    if (!kanoniczna.isEmpty() && m_lancuch.contains(kanoniczna)) {
        m_zdarzenia.komunikat(m_zdarzenia.tekst(shell::SlotRekurencja));
        return true;
    }
    QByteArray tekst;
    if (!platform::readBytes(sciezka, tekst, kNajwiekszyPlik)) {
        m_blad = m_zdarzenia.tekst(shell::SlotGenerowanieOdczyt).arg(sciezka);
        return false;
    }
    // The page sets the form; each file it includes is brought into it.
    const FormaStrony forma = formaStrony(sciezka, tekst, m_dane.kodowanieNowych);
    if (m_lancuch.isEmpty())
        m_forma = forma;
    else
        tekst = przelozTekst(tekst, forma, m_forma);
    m_lancuch.append(kanoniczna.isEmpty() ? sciezka : kanoniczna);
    bool dobrze = true;
    platform::forEachLine(tekst, [&](qsizetype poczatek, qsizetype dlugosc) {
        if (!dobrze)
            return;
        // Placeholders go first, so an include's name may hold one: with the project "Shop",
        // "#FILE_#TITLE#.htm#" becomes "#FILE_Shop.htm#".
        QByteArray linia = zamien(tekst.mid(poczatek, dlugosc), sciezka);
        const qsizetype znacznik = linia.indexOf(kZnacznik);
        if (znacznik >= 0) {
            wyjscie += linia.left(znacznik);
            const qsizetype start = znacznik + kZnacznik.size();
            const qsizetype koniec = linia.indexOf('#', start);
            // "<td>#FILE_menu.htm#</td>" gives "<td>", already written, the name "menu.htm" and
            // the rest "</td>", written after the include's lines. Without a closing '#' the name
            // runs to the end of the line and no rest is left.
            const QByteArray nazwa = linia.mid(start, koniec < 0 ? -1 : koniec - start);
            linia = koniec < 0 ? QByteArray() : linia.mid(koniec + 1);
            const QString plik = tekstZFormy(nazwa, m_forma);
            const QString znaleziony = znajdzDolaczenie(plik, sciezka);
            if (znaleziony.isEmpty()) {
                m_zdarzenia.komunikat(u'[' + sciezka + QStringLiteral("]\n")
                                      + m_zdarzenia.tekst(shell::SlotNieZnalezionoPliku2) + QStringLiteral(": ")
                                      + plik);
            } else if (glebokosc + 1 > NajglebszeDolaczenie) {
                // Reached from a file at depth 99, whose include would be at 100.
                m_zdarzenia.komunikat(m_zdarzenia.tekst(shell::SlotDolaczenieZaGlebokie).arg(sciezka, plik));
            } else {
                // A failure comes up through every level; dobrze then makes the callback pass over
                // the lines that remain.
                dobrze = ZapiszPlik(wyjscie, znaleziony, glebokosc + 1);
                if (!dobrze)
                    return;
            }
        }
        wyjscie += linia;
        wyjscie += m_dane.koniecLinii;
    });
    m_lancuch.removeLast();
    return dobrze;
}

}  // namespace tools
