// The definitions of one file, line by line: classes, functions, objects made with "new",
// "var" members and other "$" variables, into the tree's nodes and the hint lists.
#pragma once

#include <atomic>

namespace tools {

class TPamiec;
struct WynikAnalizy;

// plik: the file's node, -1 for the document itself (its definitions go to the root).
// False when a stop request ended the scan.
bool skanujDefinicje(const TPamiec &pamiec, int plik, WynikAnalizy &wynik, const std::atomic_bool &stop);

}  // namespace tools
