/*
 * Attaches a lexer to an editor and keeps its kind, WML flag and mark-errors choice as dynamic
 * properties on the lexer itself. UstawKolorowanie creates or keeps the lexer, and pomaluj reads
 * the kind and the mark-errors choice back from it, so both must be set before painting.
 */
#include "shell/highlighting/editor_highlighter.h"

#include "platform/editor/synedit.h"
#include "shell/highlighting/highlighter_colours.h"

#include <Qsci/qscilexer.h>

#include <QPointer>

namespace shell::highlighting {

namespace {

constexpr char kRodzaj[] = "vornikKolorowanie";
constexpr char kWml[] = "vornikWml";
constexpr char kBledy[] = "vornikZaznaczBledy";

void pomaluj(TSynEdit &edytor, QsciLexer &lekser, const ZestawKolorow &kolory)
{
    ZastosujKolory(lekser, static_cast<Kolorowanie>(lekser.property(kRodzaj).toInt()), kolory,
                   lekser.property(kBledy).toBool(), edytor.editorFont(), edytor.backgroundColor());
}

}  // namespace

Kolorowanie KolorowanieEdytora(const TSynEdit &edytor)
{
    const QsciLexer *lekser = edytor.highlighter();
    if (!lekser || !lekser->property(kRodzaj).isValid())
        return Kolorowanie::Brak;
    return static_cast<Kolorowanie>(lekser->property(kRodzaj).toInt());
}

void PrzemalujKolorowanie(TSynEdit &edytor, const ZestawKolorow &kolory)
{
    QsciLexer *lekser = edytor.highlighter();
    if (lekser && lekser->parent() == &edytor && lekser->property(kRodzaj).isValid())
        pomaluj(edytor, *lekser, kolory);
}

void UstawKolorowanie(TSynEdit &edytor, Kolorowanie rodzaj, bool wml, bool zaznaczBledy, ZestawKolorow &kolory)
{
    QsciLexer *stary = edytor.highlighter();
    // A lexer without the kind property, or with another parent, may be detached below but is not
    // deleted.
    const bool naszStary = stary && stary->parent() == &edytor && stary->property(kRodzaj).isValid();
    if (rodzaj == Kolorowanie::Brak) {
        if (stary) {
            edytor.setHighlighter(nullptr);
            if (naszStary)
                delete stary;
        }
        return;
    }
    QsciLexer *lekser = stary;
    // Kind and WML flag are fixed when a lexer is built, so a change of either needs a new one.
    if (!naszStary || KolorowanieEdytora(edytor) != rodzaj || stary->property(kWml).toBool() != wml) {
        lekser = UtworzLekser(rodzaj, wml, &edytor);
        lekser->setProperty(kRodzaj, static_cast<int>(rodzaj));
        lekser->setProperty(kWml, wml);
        QPointer<TSynEdit> e(&edytor);
        // The lexer is the context object, so deleting it also ends the connection. The kind sent
        // with the signal is ignored, because an XHTML page borrows colours from JS, VBS and PHP
        // too.
        QObject::connect(&kolory, &ZestawKolorow::zmieniono, lekser, [e, lekser, &kolory] {
            if (e)
                pomaluj(*e, *lekser, kolory);
        });
        lekser->setProperty(kBledy, zaznaczBledy);
        edytor.setHighlighter(lekser);
        if (naszStary)
            delete stary;
    }
    lekser->setProperty(kBledy, zaznaczBledy);
    pomaluj(edytor, *lekser, kolory);
}

}  // namespace shell::highlighting
