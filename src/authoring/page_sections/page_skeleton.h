// The skeleton of a new page: DOCTYPE, head with title and base address, and an empty body.
#pragma once

#include "authoring/page_sections/meta_section.h"

#include <QString>
#include <QStringList>

namespace authoring {

// The DOCTYPE lines the wizard offers, the first one its default.
const QStringList &definicjeTypuDokumentu();

// The skeleton's text, lines ending in CR LF: the DOCTYPE line as chosen, the rest in the
// tag case of styl.
QByteArray szkieletStrony(const QByteArray &doctype, const QByteArray &tytul, const QByteArray &baza,
                          const StylKodu &styl);

}  // namespace authoring
