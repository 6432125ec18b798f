// The document analyser on the main thread: starts a run of TAnalizatorPliku over a snapshot
// of the current document, applies what it delivers (tree, hint lists, checksum, statistics,
// status text), and handles the tab's buttons and the jump to a definition.
#pragma once

#include "tools/analyser/analysis_tab.h"
#include "tools/analyser/tanalizatorpliku.h"

#include <QObject>
#include <QPointer>
#include <memory>

class TSynEdit;
struct TEdytor;

namespace tools {

class AnalyserHost;
struct WynikAnalizy;

constexpr int SlotAnaliza = 48;

class DocumentAnalyser : public QObject {
    Q_OBJECT
public:
    DocumentAnalyser(AnalyserHost &host, const WidzetyAnalizy &widzety, QObject *parent = nullptr);
    ~DocumentAnalyser() override;

    void AnalizaDokumentu();
    void AnalizaONClick();
    void AnalizaBlokadaClick();
    void Tree2DblClick();
    // Ends a running analysis without applying anything (the program ends).
    void Zatrzymaj();

    TAnalizatorPliku *Analizator() const { return m_analizator; }
    quint64 SumaAnalizy = 0;  // checksum of the tree shown
    QString PlikAnalizy;      // the document analysed last

signals:
    void zastosowano();  // a run's results were applied

private:
    void zastosuj(const std::shared_ptr<const WynikAnalizy> &wynik);
    void koniecWatku();
    bool panelAnalizyWidoczny() const;
    void idzDoLinii(int linia);

    AnalyserHost &m_host;
    WidzetyAnalizy m_w;
    QPointer<TAnalizatorPliku> m_analizator;
    TEdytor *m_dokument = nullptr;      // the document of the running analysis
    QPointer<TSynEdit> m_edytor;        // its editor, gone once the document closed
    QString m_sciezka;
    bool m_drzewo = false;              // the run fills the tree
    bool m_zatrzymany = false;
};

}  // namespace tools
