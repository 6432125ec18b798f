/*
 * Runs one analysis order on a worker thread, the statistics first and then the scan, both filling
 * one result that a single signal hands over.
 */
#include "tools/analyser/tanalizatorpliku.h"

#include "tools/analyser/analysis_result.h"
#include "tools/analyser/text_statistics.h"

namespace tools {

TAnalizatorPliku::TAnalizatorPliku(ZlecenieAnalizy zlecenie, QObject *parent)
        : QThread(parent), m_zlecenie(std::move(zlecenie))
{
    // A queued connection can carry the result between threads only once its type is registered;
    // the static does this once.
    static const int typ = qRegisterMetaType<std::shared_ptr<const tools::WynikAnalizy>>();
    Q_UNUSED(typ);
}

TAnalizatorPliku::~TAnalizatorPliku()
{
    Zatrzymaj();
    // run reads m_zlecenie and m_stop, so the thread must end before they are destroyed.
    wait();
}

void TAnalizatorPliku::run()
{
    auto wynik = std::make_shared<WynikAnalizy>();
    if (m_zlecenie.statystyki) {
        if (const auto s = policzStatystyki(m_zlecenie.dokument.tekst, m_zlecenie.znakiSlowa, m_stop,
                                            m_zlecenie.utf8)) {
            wynik->statystyki = *s;
            wynik->statystykiGotowe = true;
        }
    }
    if (m_zlecenie.skanuj && !m_stop.load()) {
        wynik->skanowano = true;
        skanujDokument(m_zlecenie.dokument, *wynik, m_stop);
    }
    if (m_stop.load())
        return;
    emit gotowe(std::move(wynik));
}

}  // namespace tools
