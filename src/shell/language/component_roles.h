// What a language-file entry code sets on a component. The first letter of the code names a
// role (L label, B button, O flat button, S speed button, T tool button, E edit, M memo,
// I menu item or action, X tab page, Z combo box, Y check box, V group box, R radio button,
// P toolbar),
// the second what is set (C caption or text, H hint, shown as the tooltip). A widget whose role
// no Qt class tells (a flat or speed button) carries its role letter as a marker.
#pragma once

#include <QChar>
#include <QString>

class QObject;

namespace shell {

// Gives a component the role of an entry code letter ('O', 'S', 'T', 'B' ...).
void ustawKodKlasy(QObject *component, char code);
// The role letter of a component; a null QChar when no entry code applies to it.
QChar kodKlasy(const QObject *component);

// The caption or text an entry with the component's role and "C" would set; empty when no
// entry code applies to the component.
QString podpisSkladnika(const QObject *component);

// Sets the caption ('C') or hint ('H') of a component whose role is code[0], as plain text.
// False when the component has another role or the role has no such text; nothing changes then.
// The first change of each text records the text it replaces.
bool ustawTekst(QObject *component, const QString &code, const QString &text);
// Records the component's texts as built in, before any is set: a menu's title is its button's
// text, so setting one first would record the other already translated.
void zapamietajTekst(QObject *component);
// Puts back every text that ustawTekst recorded on the component.
void przywrocTekst(QObject *component);

// The window caption, recorded the same way.
void ustawPodpisOkna(QObject *window, const QString &text);

// A tooltip that Qt shows as the very text given, even when it looks like markup.
QString podpowiedzZwykla(const QString &text);

}  // namespace shell
