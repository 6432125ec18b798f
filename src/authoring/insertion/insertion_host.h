// What insertion needs of the main window beyond shell::OknoGlowne. The main window implements it.
#pragma once

#include <QString>

namespace shell {
class TekstySchowkow;
}

namespace authoring {

class THTMLParser;

class InsertionHost {
public:
    virtual ~InsertionHost() = default;
    virtual QString sufiksXHTML() const = 0;  // SufiksXHTML: "" or " /"
    virtual THTMLParser &parserHTML() = 0;  // parserHTML()
    virtual shell::TekstySchowkow &schowki() = 0;  // SchowkiPrywatne
    // PolecenieOkna: a window or tool command; false when it ended for lack of a document.
    virtual bool polecenieOkna(int tag, bool zNadawca) = 0;
    virtual void fokusInspektora(bool fokus) = 0;  // FokusInspektora
    virtual void paleta() = 0;  // SprawdzKolor as a tool window
};

}  // namespace authoring
