// What the line analysis needs of the main window beyond its core. The main window implements it.
#pragma once

namespace authoring {

class LineAnalysisHost {
public:
    virtual ~LineAnalysisHost() = default;
    virtual void analizaTAG() = 0;  // AnalizaTAG
    virtual void ustawStatus() = 0;  // UstawStatus
};

}  // namespace authoring
