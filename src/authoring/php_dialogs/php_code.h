// The PHP code of the include dialog and the file-handling wizard.
#pragma once

#include <QString>

namespace authoring {

// Text for a PHP double-quoted string: a double quote, and a backslash run standing before one
// or at the end, are escaped so the string cannot end early; other escapes and "$" stay PHP's.
QString wCudzyslowie(const QString &tekst);

// include("path"); or require("path");
QString dolaczeniePHP(const QString &sciezka, bool require);

struct OpcjePliku {
    QString sciezka;  // Edit1
    QString zmienna;  // Edit4
    QString komunikat;  // Edit2: echoed on failure
    QString funkcja;  // Edit3: called on failure
    int tryb = 0;  // RadioButton1 to RadioButton6: 0 to 5
    bool binarny = false;  // CheckBox1
    bool blokuj = false;  // CheckBox2
    bool warunek = false;  // CheckBox3
    bool ukryjBledy = true;  // CheckBox4
    bool zatrzymaj = false;  // CheckBox5
};

// The file variable: "$plik" when empty, "$" in front, other characters than letters, digits,
// "_" and "$" as "_".
QString zmiennaPliku(const QString &tekst);

// True when the options ask for a failure branch: an error function, a message or a stop.
bool galazBledu(const OpcjePliku &opcje);

// The fopen, optional flock, the place for the file's operations and fclose, optionally inside
// a condition with a failure branch (which puts the code into the condition). Lines end in CR LF.
QString obslugaPliku(const OpcjePliku &opcje);

}  // namespace authoring
