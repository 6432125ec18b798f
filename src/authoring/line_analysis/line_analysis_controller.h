// The line under the caret of every document's editor: the inline previews it shows, the tag
// case of a typed character, and the editor's painting events (bracket highlight, the error
// and active lines).
#pragma once

#include <QObject>
#include <memory>

class QColor;
class QPainter;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class LineAnalysisHost;
class PodgladyWLinii;

class LineAnalysisController : public QObject {
    Q_OBJECT
public:
    LineAnalysisController(shell::OknoGlowne &okno, std::unique_ptr<LineAnalysisHost> host, QObject *parent);
    ~LineAnalysisController() override;

    // The previews of the caret line; key 0: a click. It may change the key's case.
    void AnalizaLinii(TEdytor &dokument, char &key);
    // caretMoved: the status change moved the caret (the tag at the caret is looked up anew).
    void SynEditStatusChange(TEdytor &dokument, bool caretMoved = true);
    void SynEdit1PaintTransient(TEdytor &dokument, QPainter &painter, int typ);  // TSynEdit::TransientType
    void SynEdit1SpecialLineColors(TEdytor &dokument, int linia, bool &special, QColor &pismo, QColor &tlo);
    // PanelRysunek, Image1, RysunekSize and Muzyczka with OstatniRysunek and OstatniDzwiek;
    // made when first needed.
    PodgladyWLinii &Podglady();

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<LineAnalysisHost> m_host;
    PodgladyWLinii *m_podglady = nullptr;  // owned by the window as a child object
};

}  // namespace authoring
