// The main window's autocorrection: the list named by the dictionary setting, and the
// correction of each document's editor as keys are released.
#pragma once

#include "shell/autocorrect/autocorrect_list.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <memory>

struct TEdytor;

namespace shell {

class AutocorrectHost;
class OknoGlowne;

class AutocorrectController : public QObject {
    Q_OBJECT
public:
    AutocorrectController(OknoGlowne &okno, std::unique_ptr<AutocorrectHost> host, QObject *parent = nullptr);
    ~AutocorrectController() override;

    QList<ParaKorekty> AutoKorektaPary;  // "data\" + Konf_Slownik + ".aut", at most 1500
    int IloscKorekt() const { return int(AutoKorektaPary.size()); }
    QByteArray OstatniaKorekta;  // the text corrected last, with its blank
    bool CofnietoKorekte = false;  // Backspace (or undo) since that correction

    void Wczytaj_SlownikAutoKorekta();
    void AutoKorekta();  // on the current document
    void AutoKorekta(TEdytor &dokument);
    // A new document's editor: undo takes the last correction back, as Backspace does (in the
    // key-down handler).
    void podlaczAutokorekte(TEdytor &dokument);

private:
    void korektaCofnieta();

    OknoGlowne &m_okno;
    std::unique_ptr<AutocorrectHost> m_host;
};

}  // namespace shell
