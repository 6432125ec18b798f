// What the find, replace and bookmark commands need of the main window beyond its core. The main
// window implements it; tests use tests/support/search_test_host.h.
#pragma once

#include <QByteArray>

namespace shell {

class TablicaKomunikatow;

class SearchHost {
public:
    virtual ~SearchHost() = default;
    virtual const TablicaKomunikatow &komunikaty() const = 0;  // Komunikaty, for the dialogs
    // naStronieProjektu: the command went to the design page, which shows; false otherwise.
    virtual bool naStronieProjektu(int polecenie) = 0;
    // Konwertuj: text from one code page to another.
    virtual QByteArray konwertuj(int zrodlo, int cel, const QByteArray &tekst) = 0;
};

}  // namespace shell
