// How the settings dialog's controls show a setting and take it back, as the setting's row says
// (setting_control.h): by its class a check box shows a flag and an edit box a text; number
// lists, digits with their fallback, caret names, radio groups, code-page lists and colour
// buttons by the row's kind.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace shell {

struct OpisUstawienia;
struct Ustawienia;

// The fixed items of the setting's control.
QStringList pozycjeUstawienia(const OpisUstawienia &o);
// The control of the setting named (its registry value name), found among the dialog's
// children; nullptr when the setting has none.
QObject *kontrolkaUstawienia(const QObject *okno, const char *ustawienie);
template <class T>
T *kontrolkaUstawienia(const QObject *okno, const char *ustawienie)
{
    return qobject_cast<T *>(kontrolkaUstawienia(okno, ustawienie));
}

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
