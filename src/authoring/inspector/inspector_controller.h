// The tag inspector: the tag step after caret moves, the rows `Ramka` of the tag at the caret
// and their write-back into the caret line.
#pragma once

#include "authoring/inspector/document_anchors.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class InspectorHost;
class PanelInspektora;

class InspectorController : public QObject {
    Q_OBJECT
public:
    InspectorController(shell::OknoGlowne &okno, std::unique_ptr<InspectorHost> host, QObject *parent);
    ~InspectorController() override;

    // The panel over the tags tree on `zakladkaTagi`, hidden, with its events.
    void zbuduj(QWidget *zakladkaTagi);

    PanelInspektora *Ramka = nullptr;  // the rows, over the tags tree
    QString AktualnyZnacznik;  // the tag whose rows are built; empty when none
    QByteArray NazwaTAG;  // "<" and the caret tag's text up to its ">"
    QByteArray AtrybutTAG;  // the attribute whose value the caret stands in

    // The tag at the caret of the current document for the inspector, then the hint step.
    void AnalizaTAG();
    void InfoTAG(const QByteArray &tag, const QByteArray &attribute);
    void WypelnijInspektor();
    void ZmianyInsepktorTAG(QObject *sender);  // a row control
    void InspektorTAGKliknieto(QObject *sender);  // a FILE row's "..."
    void InspektorTAGKlik(QObject *sender);  // a row's label
    void InspektorOnEnter();
    void InspektorOnExit();

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<InspectorHost> m_host;
    // Anchors and map names, read once per text change of the editor asked about.
    PamiecNazwStrony m_nazwyStrony;
    // The caret's attribute value as the last tag step found it: line, column of "<", attribute.
    QByteArray m_miejsceWartosci;
};

}  // namespace authoring
