// How the settings dialog's controls show a setting and take it back. A check box shows a flag
// and an edit box a text by their class; the table here, keyed by the control's objectName,
// gives everything else: number lists, digits with their fallback, caret names, radio groups,
// code-page lists and colour buttons.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

class QWidget;

namespace shell {

struct OpisUstawienia;
struct Ustawienia;

enum class RodzajWiazania {
    Lista,  // a list of numbers: the item equal to the value; none chosen keeps the setting
    Cyfry,  // typed digits: the number as text; text that is no number stores the fallback
    Kursor,  // the caret names
    Radio,  // a group of radio buttons, each with its value
    NazwaKodowania,  // the code-page names: the name of the value
    IndeksPlusJeden,  // item index = value + 1
    TekstListy,  // the item equal to the text without regard to case; its text is stored
    Czcionka,  // any text, also one not in the list
    Kolor,  // a colour button
};

struct PrzyciskRadia {
    const char *przycisk;
    int wartosc;
};

// Stands for "the setting keeps its value" where a fallback would go.
constexpr int kBezZmiany = -1;

struct WiazanieKontrolki {
    const char *kontrolka;
    RodzajWiazania rodzaj;
    const char *pozycje = "";  // the fixed items, "|" between them (UTF-8)
    int zapas = kBezZmiany;  // digits: the value stored for text that is no number
    std::span<const PrzyciskRadia> radio = {};
};

std::span<const WiazanieKontrolki> wiazaniaKontrolek();
// The row of that control; nullptr for a check box or an edit box.
const WiazanieKontrolki *wiazanieKontrolki(const QString &kontrolka);
QStringList pozycjeWiazania(const WiazanieKontrolki &w);

// The caret names: "Pełny" 0, "Połówkowy" 1, "Poziomy" 2, "Pionowy" 3.
QString nazwaKursora(int kod);
std::optional<int> kodKursora(const QString &nazwa);
// The number a digits text holds; nothing when it holds none.
std::optional<int> liczbaCyfr(const QString &tekst);

// Shows the setting in its control, found among the dialog's children.
void pokazUstawienie(QWidget *okno, const OpisUstawienia &o, Ustawienia &u);
// Takes the setting back from its control.
void przyjmijUstawienie(QWidget *okno, const OpisUstawienia &o, Ustawienia &u);

// A colour button: the colour (0x00BBGGRR or a system colour) it holds and shows as its
// caption's colour and in its "SH" shape.
int kolorPrzycisku(const QWidget *przycisk);
void ustawKolorPrzycisku(QWidget *przycisk, int kolor);

}  // namespace shell
