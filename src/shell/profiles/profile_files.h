// The files of a profile named N in "Data\Export\" of the program folder: N + ".exp" with the
// settings and N + suffix + ".exz" with the colours of each highlighter that has a suffix.
#pragma once

#include "shell/highlighting/highlighter_colours.h"
#include "shell/settings/settings_record.h"

#include <QString>
#include <array>
#include <optional>

namespace shell {

namespace highlighting {
class ZestawKolorow;
}

inline constexpr char kProfilStandardowy[] = "Vornik v5.0 - STANDARD";

// The program-folder path of the settings file of a profile ("Data\Export\" + name + ".exp").
QString plikUstawienProfilu(const QString &nazwa);
// The profile's name of its settings file's name ("x.exp" gives "x").
QString nazwaProfiluPliku(const QString &plik);
// True when a typed name can name the profile's files: not empty, no "/", "\" or control
// character, and not "." or "..".
bool nazwaProfiluPoprawna(const QString &nazwa);

// The attributes of each of the highlighters, in the order of KolorowaniaZKolorami.
using KoloryProfilu = std::array<QList<highlighting::AtrybutKoloru>, highlighting::IloscKolorowanZKolorami>;
KoloryProfilu koloryZestawu(const highlighting::ZestawKolorow &kolory);

struct Profil {
    Ustawienia ustawienia;
    KoloryProfilu kolory;
};

// The colour file's lines (an INI text) taken into the attributes: an attribute takes each key
// its section holds. False when a key holds no number.
bool wczytajKoloryProfilu(const QList<QByteArray> &linie, QList<highlighting::AtrybutKoloru> &atrybuty);
// The lines with every attribute's keys written in; what else they hold stays.
QList<QByteArray> scalKoloryProfilu(const QList<QByteArray> &linie, const QList<highlighting::AtrybutKoloru> &atrybuty);

// The profile over the current values: a line or section the files lack keeps what is there;
// a missing colour file keeps those colours. Nullopt when a file cannot be read, holds a bad
// value, or the settings file sets no setting (*blad tells which).
std::optional<Profil> wczytajProfil(const QString &nazwa, const Ustawienia &obecne, const KoloryProfilu &kolory,
                                    QString *blad = nullptr);
// Writes the colour files, then the settings file, each through a temporary file; a colour
// file's other content stays. False when a value has no form in the files or a file cannot
// be read or written; the settings file then is not written.
[[nodiscard]] bool zapiszProfil(const QString &nazwa, const Ustawienia &u, const KoloryProfilu &kolory);

}  // namespace shell
