// What the hint sources need of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include "authoring/tag_database/hint_tables.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {
class HintPopupCounter;
}

namespace authoring {

class TPoleHint;

class HintsHost {
public:
    virtual ~HintsHost() = default;
    virtual shell::HintPopupCounter &licznikPodpowiedzi() = 0;  // StanCzasu.hint
    virtual TPoleHint *poleHint() = 0;  // PoleHint
    virtual QByteArray &tekstPodpowiedzi() = 0;  // TekstPodpowiedzi
    virtual void ukryjPoleHint() = 0;  // UkryjPoleHint
    virtual void umiescPoleHint() = 0;  // UmiescPoleHint
    virtual void ukryjRamke() = 0;  // Ramka->hide()
    virtual QString &aktualnyZnacznik() = 0;  // AktualnyZnacznik
    virtual const TabeleHintow &hintPomoc() const = 0;  // HintPomoc
    virtual const QList<QByteArray> &funkcjeJS() const = 0;  // FunkcjeJS
    // The analyser's results: ListaFunkcji, ListaObiektow and ListaZmiennych.
    virtual const QStringList &listaFunkcji() const = 0;
    virtual const QStringList &listaObiektow() const = 0;
    virtual const QStringList &listaZmiennych() const = 0;
};

}  // namespace authoring
