// A picture from outside the project's picture folder, copied into it on request.
#pragma once

#include <QString>

class QWidget;

namespace authoring {

struct KontekstWstawiania;

// The first free name n + "_" + nazwa (n from 1) in the folder.
QString wolnaNazwa(const QString &katalog, const QString &nazwa);

// With a project open and an absolute address outside its picture folder, asks whether to copy
// the picture there (asking for another name while the name is taken) and answers the copy's
// address relative to the document; otherwise, or when the copy is refused or fails, the
// address unchanged.
QString kopiaDoProjektu(QWidget *parent, const KontekstWstawiania &kontekst, const QString &adres);

}  // namespace authoring
