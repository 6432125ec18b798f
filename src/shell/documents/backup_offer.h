// At start, every copy "backups.dat" lists that holds text its document's file lacks, and
// every untitled document's copy, whatever ended the run that left it: each is offered;
// taken, its text goes into the document (opened for it, or a new untitled one), which is
// then modified and keeps the copy; refused, the copy is kept aside under a dated name.
// Copies another running instance keeps are left to it.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;
struct TEdytor;

namespace shell {

class Documents;

struct OtwieranieKopii {
    // The document of this file, opened (or made for the name when the file has gone); nullptr
    // when none could be.
    std::function<TEdytor *(const QString &plik)> otworz;
    // A new untitled document; nullptr when none could be made.
    std::function<TEdytor *()> nowy;
};

// Answers how many were taken.
int zaproponujKopieZapasowe(Documents &dokumenty, QWidget *rodzic, const QDateTime &teraz, const OtwieranieKopii &okno);

}  // namespace shell
