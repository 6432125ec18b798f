// The settings file of a profile (".exp"): one line a setting, its name, "=" and its value,
// in Windows-1250 with CR LF. Booleans read "TRUE" or "FALSE", integers in decimal, strings as
// they are.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <span>

namespace shell {

struct Ustawienia;

// The value of a line is the text after its first "=", or the whole line without one.
// The integer of the value; nullopt when it is no number.
std::optional<int> LiczbaPoRowna(const QString &linia);
QString TekstPoRowna(const QString &linia);
// True when the value, in any case, is "true".
bool LogikaPoRowna(const QString &linia);

// The names of the lines in the order export writes them ("PasekCUT" stands twice).
std::span<const char *const> nazwyLiniiProfilu();

// The file's lines for these settings; nullopt when a string has no Windows-1250 form or
// holds a line end, so the file would not give it back.
std::optional<QList<QByteArray>> zapiszLinieProfilu(const Ustawienia &u);

// Takes the lines into u. A line sets a setting only when the text before its first "=" is
// the name of one a profile carries; the last such line wins, other lines are ignored.
// False, with the offending line in *blad, when an integer is no number or out of its range;
// u may then hold part of the lines. *przyjete counts the lines taken.
bool wczytajLinieProfilu(const QList<QByteArray> &linie, Ustawienia &u, QString *blad = nullptr,
                         int *przyjete = nullptr);

}  // namespace shell
