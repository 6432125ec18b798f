// A search host for controller tests: safe answers, every request recorded in order.
#pragma once

#include "shell/language/message_table.h"
#include "shell/search/search_host.h"

#include <QStringList>

namespace vtest {

class SearchTestHost : public shell::SearchHost {
public:
    shell::TablicaKomunikatow messages;  // the Polish defaults
    bool designPageShows = false;  // the design page takes the commands sent to it
    QStringList requests;  // "naStronieProjektu(5008)", "konwertuj(3, 2, zażółć)", ...

    const shell::TablicaKomunikatow &komunikaty() const override { return messages; }
    bool naStronieProjektu(int polecenie) override;
    // Converts as the program does.
    QByteArray konwertuj(int zrodlo, int cel, const QByteArray &tekst) override;
};

}  // namespace vtest
