// What a PHP or Perl run printed, taken apart: the page's lines, the cookies and content type of
// the header block, and the first error line.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tools {

struct WynikSkryptu {
    QStringList strona;  // the lines of the result page
    QList<QPair<QString, QString>> ciasteczka;  // name, value (with its attributes)
    QString typDokumentu;  // Content-Type, empty when none was sent
    QString liniaBledu;  // empty without an error
};

constexpr int MaksCiasteczek = 199;

// `php`: the header block (up to the first empty line) is not copied.
WynikSkryptu rozbierzWynik(const QStringList &linie, bool php);

}  // namespace tools
