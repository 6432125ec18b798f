// Defaults, loading and saving of the settings record, each driven by the descriptor table.
#pragma once

#include "platform/registry/registry.h"

#include <QStringList>
#include <utility>

namespace shell {

struct OpisUstawienia;
struct Ustawienia;

// Screen widths above this make the screen-dependent settings default to on.
constexpr int kSzerokiEkran = 640;

// Every setting the return to defaults resets takes its default.
void ustawDomyslne(Ustawienia &u, int szerokoscEkranu);
// A record holding every default.
Ustawienia ustawieniaDomyslne(int szerokoscEkranu);

// Reads every setting from the open key in table order. Each value is read on its own: one
// missing, of another type or out of range takes its default (a value the defaults leave alone
// keeps what it holds); an explicit empty string stays empty. Answers the names not taken
// from the key.
QStringList wczytajUstawienia(const platform::Registry &registry, Ustawienia &u, int szerokoscEkranu);
// True when an integer read for the row stands (below the range raised to its lower end where
// the row says so); false when the setting takes its default instead.
bool przyjmijLiczbe(const OpisUstawienia &o, qint32 &value);

// Every setting as its registry value, in table order.
QList<std::pair<QString, platform::RegValue>> wartosciUstawien(const Ustawienia &u);
// Writes every setting into the open key in table order, as one batch (the caller's when one
// is open). Throws platform::RegistryError.
void zapiszUstawienia(platform::Registry &registry, const Ustawienia &u);

// "Historia1" .. "Historia10" of the open key, entry 1 first; missing ones are empty.
QStringList wczytajHistorie(const platform::Registry &registry);

}  // namespace shell
