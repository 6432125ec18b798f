// How the settings dialog shows a setting: the kind of its control, what typing in it lets
// through, and the radio buttons of a group. The settings table's rows carry them.
#pragma once

namespace shell {

enum class RodzajWiazania {
    Klasa,  // by the control's class: a check box shows a flag, an edit box a text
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

// What a key typed into the control may do besides Esc, which cancels the dialog.
enum class Pisanie {
    Dowolne,
    Cyfry,  // only "0" to "9" (and the editing keys)
    Brak,  // no typed character
};

struct PrzyciskRadia {
    const char *przycisk;  // objectName
    int wartosc;
};

// Stands for "the setting keeps its value" where a fallback would go.
constexpr int kBezZmiany = -1;

}  // namespace shell
