/*
 * Splits an editor's text into runs of equal style and records how each style in use looks.
 * tekstZeStylami has the control colour the text, walks it byte by byte and closes a run at each
 * style change. The look of a style is queried once, when its first run is stored.
 */
#include "shell/saving/styled_text.h"

#include "platform/editor/synedit.h"
#include "platform/text/cp1250_utf8.h"

namespace shell {

namespace {

// Scintilla keeps red in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor kolorScintilli(long bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

WygladStylu wygladStylu(TSynEdit &edytor, int styl)
{
    WygladStylu w;
    w.kolor = kolorScintilli(edytor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, styl));
    w.tlo = kolorScintilli(edytor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, styl));
    w.pogrubiony = edytor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, styl) != 0;
    w.kursywa = edytor.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, styl) != 0;
    w.podkreslony = edytor.SendScintilla(QsciScintillaBase::SCI_STYLEGETUNDERLINE, styl) != 0;
    return w;
}

}  // namespace

TekstZeStylami tekstZeStylami(TSynEdit &edytor)
{
    TekstZeStylami wynik;
    wynik.czcionka = edytor.editorFont();
    wynik.tlo = kolorScintilli(
        edytor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_DEFAULT));
    const long dlugosc = edytor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    edytor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    // Points into the control's own buffer, so the text must not change until the last run is
    // copied.
    const auto *utf8 = reinterpret_cast<const char *>(
        edytor.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, 0, dlugosc));

    // The control holds UTF-8: a run is cut at a style change, then taken back to the
    // document's bytes (8 bits, or the UTF-8 as it stands).
    const bool wUtf8 = edytor.byteForm() == TSynEdit::ByteForm::Utf8;
    long start = 0;
    int styl = -1;
    // Styles 1 1 4 4 4 give bytes 0 to 2 (end excluded) in style 1, then 2 to 5 in style 4. At
    // byte 0 the range is empty and nothing is added.
    const auto zamknij = [&](long koniec) {
        if (koniec <= start)
            return;
        OdcinekTekstu odcinek;
        odcinek.styl = styl;
        if (wUtf8)
            odcinek.tekst = QByteArray(utf8 + start, koniec - start);
        else
            platform::cp1250::appendFromUtf8(utf8 + start, koniec - start, odcinek.tekst);
        wynik.odcinki.append(odcinek);
        if (!wynik.style.contains(styl))
            wynik.style.insert(styl, wygladStylu(edytor, styl));
    };
    for (long i = 0; i < dlugosc; ++i) {
        const int tutaj = int(edytor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i));
        if (tutaj == styl)
            continue;
        zamknij(i);
        start = i;
        styl = tutaj;
    }
    // The loop closes a run only when another begins, so the last one is closed here.
    zamknij(dlugosc);
    return wynik;
}

}  // namespace shell
