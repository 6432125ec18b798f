/*
 * Decides what the caret line calls for: it may change the case of the typed key and shows or
 * hides the inline previews. analizaLinii reads the line with the key already inserted, finds the
 * open tag, then tries a colour, an img picture and a bgsound or embed sound in turn. plikPodgladu
 * turns the written path into an existing file, or an empty string. Two flags record which
 * previews still have a reason to be visible, and the others are closed at the end.
 */
#include "authoring/line_analysis/line_analysis.h"

#include "authoring/line_analysis/caret_tag.h"
#include "authoring/line_analysis/inline_previews.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"
#include "shell/documents/tedytor.h"

#include <QDir>
#include <QFileInfo>

namespace authoring {

namespace {

// Matches anywhere in the lower-cased path, not only at its end.
bool maRozszerzenie(const QString &sciezka, std::initializer_list<const char *> rozszerzenia)
{
    const QString male = sciezka.toLower();
    for (const char *r : rozszerzenia)
        if (male.contains(QLatin1String(r)))
            return true;
    return false;
}

// The path's bytes are in the document's code page.
QString tekstSciezki(const QByteArray &sciezka, int kodowanie)
{
    namespace cp = shell::codepages;
    // Other code pages are converted byte by byte to Windows-1250 first, so that a single decoder
    // serves them all.
    QByteArray w1250 = sciezka;
    if (cp::PoprawneKodowanie(kodowanie) && kodowanie != cp::Windows1250 && kodowanie != cp::BezPolskich)
        for (char &c : w1250)
            c = char(cp::KonwertujZnak(kodowanie, cp::Windows1250, static_cast<unsigned char>(c)));
    return platform::cp1250::decode(w1250).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

QString plikPodgladu(const QByteArray &sciezka, const TEdytor &dokument)
{
    const QString tekst = tekstSciezki(sciezka, dokument.Kodowanie);
    if (tekst.isEmpty())
        return {};
    if (QDir::isAbsolutePath(tekst))
        return QFileInfo(tekst).isFile() ? QDir::cleanPath(tekst) : QString();
    const QFileInfo dokumentu(dokument.NazwaPliku);
    // A relative path needs the document's own folder, which only an absolute file name can give.
    if (!dokumentu.isAbsolute())
        return {};
    // With the document in C:/www/sub, "../img/x.png" becomes C:/www/img/x.png. The cleaned form
    // also lets the caller compare paths as plain strings.
    const QString wFolderze = QDir::cleanPath(dokumentu.absolutePath() + QLatin1Char('/') + tekst);
    return QFileInfo(wFolderze).isFile() ? wFolderze : QString();
}

void analizaLinii(TEdytor &dokument, char &key, const UstawieniaAnalizy &u, PodgladyWLinii &podglady)
{
    // With a selection the key and any visible previews are left as they are.
    if (!dokument.Edytor || dokument.Edytor->selAvail())
        return;
    TSynEdit &e = *dokument.Edytor;
    bool obrazek = false;
    bool dzwiek = false;
    try {
        const QByteArray linia = e.lineCharacters(e.caretY());
        const int c = e.caretX();
        if (linia.size() >= 2) {
            const QByteArray d = liniaZZnakiem(linia, c, key);
            // The scan starts before column c, where the key was inserted, so a "<" just being
            // typed does not open a tag yet, though the key is part of tag.tekst.
            const TagPrzyKursorze tag = tagPrzyKursorze(d, c);
            if (tag.otwarcie >= 0) {
                if (u.podglady) {
                    if (const auto kolor = kolorPrzyKursorze(d, c)) {
                        podglady.pokazKolor(*kolor, e);
                        obrazek = true;
                    }
                }
                // Runs even with previews switched off, and gets the line without the typed key,
                // so the key cannot complete a word such as "if(" there.
                key = literaWTagu(key, tag, linia, dokument.TypPliku, u.wielkoscZnacznikow, u.xhtml);
                if (u.podglady && tag.tag.startsWith("img")) {
                    // Set before the file is looked up: while a path is being edited and names no
                    // file, the panel keeps its present state instead of being hidden.
                    obrazek = true;
                    const QString plik = plikPodgladu(sciezkaZrodla(tag.tekst).value_or(QByteArray()), dokument);
                    // Comparing with the path already shown avoids loading the picture again at
                    // each caret move within the tag.
                    if (!plik.isEmpty() && plik != podglady.OstatniRysunek
                        && maRozszerzenie(plik,
                                          {".jpg", ".jpeg", ".gif", ".bmp", ".wbmp", ".png", ".ico", ".emf", ".wmf"}))
                        podglady.pokazObrazek(plik, e);
                }
                if (u.podglady && (tag.tag.startsWith("bgsound") || tag.tag.startsWith("embed"))) {
                    dzwiek = true;
                    const QString plik = plikPodgladu(sciezkaZrodla(tag.tekst).value_or(QByteArray()), dokument);
                    if (!plik.isEmpty() && plik != podglady.OstatniDzwiek
                        && maRozszerzenie(plik, {".mid", ".wav", ".mp3"}))
                        podglady.otworzDzwiek(plik, e, u.grajOdRazu);
                }
            }
        }
    } catch (...) {
        // The analysis ends here; what it showed so far stays.
        return;
    }
    // Reached also for short lines and for a caret outside any tag, which is how previews
    // disappear when the caret leaves.
    if (!obrazek)
        podglady.ukryjPanel();
    if (!dzwiek)
        podglady.zamknijDzwiek();
}

}  // namespace authoring
