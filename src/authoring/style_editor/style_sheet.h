// The style editor's table of CSS rules: the simple rules it edits (a selector of letters,
// digits, ".", ":", "_" and "-" with its properties), read from the pane's text and written
// back to it. Everything else of the text (other selectors, at-rules, comments, rules past the
// limits) is kept as it stands and comes back in its place.
#pragma once

#include <QList>
#include <QString>

namespace authoring {

constexpr int MaksRegul = 200;
constexpr int MaksWlasnosci = 100;
constexpr int RegulyWbudowane = 102;

struct WlasnoscCSS {
    QString nazwa;  // lower-cased
    QString wartosc;  // upper-cased outside url(...) and quoted strings
};

struct TSelektorCSS {
    QString Nazwa;
    QList<WlasnoscCSS> Wlasnosci;  // in the order they were added
    int IloscWlasnosci() const { return int(Wlasnosci.size()); }
    // The value of a property (named without regard to case), or empty.
    QString wartosc(const QString &nazwa) const;
};

// How the pane's text is written: the indent prefix, and one line a property or one a rule.
struct FormatCSS {
    QString wciecie;
    bool formatuj = false;
};

// A value upper-cased except inside url(...) and quoted strings.
QString wielkieWartosci(const QString &wartosc);
// A name typed for a new selector: a "." in front when it holds none, every character but
// ".", digits and letters made "_", lower-cased. Empty stays empty.
QString nazwaNowegoSelektora(const QString &wpisana);

class ArkuszCSS {
public:
    ArkuszCSS();  // the built-in rules, without properties

    const QList<TSelektorCSS> &Selektory() const { return m_selektory; }
    int IloscSelektorow() const { return int(m_selektory.size()); }

    void wyczyscWlasnosci();  // every rule loses its properties
    void doWbudowanych();  // the rules cut back to the built-in ones
    // The rule of a selector, compared without regard to case; -1 when none.
    int znajdz(const QString &nazwa) const;
    // The rule of a selector, added at the end when missing; -1 when the table is full.
    int dodaj(const QString &nazwa);
    // Sets a property of rule regula: an empty value removes it; a new one goes last while
    // the rule has room.
    void Zmien(int regula, const QString &nazwa, const QString &wartosc);

    // Reads the pane's text into the table (after clearing every property) and gives the
    // property text of the rule of element: name, ": ", value and "; " each.
    QString Analizuj(const QString &tekst, const QString &element);
    // The pane's text: the pane's pieces in their order, then the rules given properties
    // since, in table order; a rule without properties is not written.
    QString tekst(const FormatCSS &format) const;

private:
    struct Kawalek {
        int regula = -1;  // a rule of the table, or -1 for text kept as it stands
        QString tekst;
    };
    bool wezRegule(const QString &selektor, const QString &cialo, const QString &element, QString &styl);

    QList<TSelektorCSS> m_selektory;
    QList<Kawalek> m_kawalki;  // the pane's text as last read
};

}  // namespace authoring
