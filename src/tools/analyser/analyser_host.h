// What the document analyser needs of the main window. The main window implements it.
#pragma once

#include "shell/code_pages/code_pages.h"

#include <QString>

struct TEdytor;

namespace tools {

class AnalyserHost {
public:
    virtual ~AnalyserHost() = default;
    virtual TEdytor *aktualnyDokument() const = 0;
    virtual bool dokumentOtwarty(const TEdytor *dokument) const = 0;  // still in the list
    virtual bool autoAnaliza() const = 0;  // Konf_AutoAnaliza
    virtual bool autoAnalizaGl() const = 0;  // Konf_AutoAnalizaGl
    virtual bool &analizaTrwa() = 0;  // AnalizaTrwa
    virtual shell::codepages::ZbiorZnakow znakiSlowa() const = 0;  // ZnakiSlowa
    virtual QString komunikat(int slot) const = 0;
    virtual void tekstStatusu(const QString &tekst) = 0;  // status-bar panel 7
    virtual void statusGotowy() = 0;  // UstawStatus
    virtual void przejdzDoDokumentu(const QString &sciezka) = 0;  // PrzejdzDoDokumentu
    virtual void ustawFocus() = 0;
};

}  // namespace tools
