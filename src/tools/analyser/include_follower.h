// A document's definitions with those of the files it includes or requires, recursively.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

namespace tools {

struct WynikAnalizy;

constexpr int kNajdluzszyPlik = 128000;  // longer texts are neither scanned nor followed

struct SkanDokumentu {
    QByteArray tekst;  // the document's text as the editor holds it
    QString sciezka;  // its saved path; its folder is the base of every include
    bool dolaczenia = true;  // follow include and require (Konf_AutoAnalizaGl)
};

// False when a stop request ended the scan.
bool skanujDokument(const SkanDokumentu &skan, WynikAnalizy &wynik, const std::atomic_bool &stop);

// The file names that the text includes or requires, in order: "include" or "require" as a
// whole word followed by a quote or "(" and a quoted or bare name.
QList<QByteArray> dolaczanePliki(const QByteArray &male, const QByteArray &tekst);

}  // namespace tools
