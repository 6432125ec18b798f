// The colours of the highlighters as the window keeps them: for each of the fourteen, its
// attributes (one per style of its lexer) with foreground, background and font style. Every
// document's editor gets its own lexer built from these; a change reaches them all at once.
#pragma once

#include "shell/highlighting/highlighters.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <array>

class QsciLexer;

namespace shell::highlighting {

enum Wyglad : int { Pogrubiony = 1, Kursywa = 2, Podkreslony = 4, Przekreslony = 8 };

struct AtrybutKoloru {
    QString Nazwa;  // the lexer's name of the style
    int Styl = 0;  // the lexer's style number
    QColor Przod;
    QColor Tlo;  // invalid: the editor's own background
    int Wyglad = 0;  // Pogrubiony | Kursywa | Podkreslony | Przekreslony
    friend bool operator==(const AtrybutKoloru &, const AtrybutKoloru &) = default;
};

// The bare lexer of a highlighter, with its keywords; nullptr for Brak. wml: the HTML lexers
// also know WML's tags.
QsciLexer *UtworzLekser(Kolorowanie rodzaj, bool wml, QObject *parent = nullptr);

// The attributes of one of the fourteen or of the batch highlighter, with their default
// colours; empty for Brak and XHTML.
QList<AtrybutKoloru> DomyslneAtrybuty(Kolorowanie rodzaj);

class ZestawKolorow : public QObject {
    Q_OBJECT
public:
    explicit ZestawKolorow(QObject *parent = nullptr);  // the default colours

    const QList<AtrybutKoloru> &atrybuty(Kolorowanie rodzaj) const;
    const AtrybutKoloru *atrybut(Kolorowanie rodzaj, const QString &nazwa) const;
    const AtrybutKoloru *atrybutStylu(Kolorowanie rodzaj, int styl) const;
    // Takes the colours and style of the attribute of that name; false when there is none.
    bool ustaw(Kolorowanie rodzaj, const AtrybutKoloru &atrybut);
    // The same for several attributes of one highlighter, telling its editors once.
    void ustaw(Kolorowanie rodzaj, const QList<AtrybutKoloru> &atrybuty);
    void przywrocDomyslne();

signals:
    void zmieniono(shell::highlighting::Kolorowanie rodzaj);

private:
    bool przyjmij(Kolorowanie rodzaj, const AtrybutKoloru &atrybut, bool &zmiana);
    std::array<QList<AtrybutKoloru>, IloscKolorowan> m_atrybuty;
};

// Paints the lexer's styles from the colours: its own attributes, or for the multi-language
// HTML highlighter those of HTML and of the script languages inside it. zaznaczBledy off:
// unknown tags and attributes look like known ones, unclosed C strings like identifiers.
void ZastosujKolory(QsciLexer &lekser, Kolorowanie rodzaj, const ZestawKolorow &kolory, bool zaznaczBledy,
                    const QFont &czcionka, const QColor &tlo);

}  // namespace shell::highlighting
