// The document analyser on the main thread: starts a run of TAnalizatorPliku over a snapshot
// of the current document, applies what it delivers (tree, hint lists, checksum, statistics,
// status text), and handles the tab's buttons and the jump to a definition.
#pragma once

#include "shell/language/message_slots.h"
#include "tools/analyser/analysis_inputs.h"
#include "tools/analyser/analysis_tab.h"
#include "tools/analyser/tanalizatorpliku.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class TSynEdit;
struct TEdytor;

namespace tools {

class AnalyserHost;
struct ListyAnalizy;
struct WynikAnalizy;

class DocumentAnalyser : public QObject {
    Q_OBJECT
public:
    // listy: where the results for the hints go, with the hold while all documents close.
    DocumentAnalyser(AnalyserHost &host, ListyAnalizy &listy, const WidzetyAnalizy &widzety, QObject *parent = nullptr);
    ~DocumentAnalyser() override;

    void AnalizaDokumentu();
    // The one-second timer's run: as AnalizaDokumentu, but a document unchanged since the
    // run applied last (text, path, what is shown, included files) is left alone.
    void AnalizaZaplanowana();
    void AnalizaONClick();
    void AnalizaBlokadaClick();
    void Tree2DblClick();
    // Ends a running analysis without applying anything (the program ends).
    void Zatrzymaj();

    TAnalizatorPliku *Analizator() const { return m_analizator; }
    quint64 SumaAnalizy = 0;  // checksum of the tree shown
    QString PlikAnalizy;  // the document analysed last

signals:
    void zastosowano();  // a run's results were applied

private:
    void analizuj(bool zaplanowana);
    void zastosuj(const std::shared_ptr<const WynikAnalizy> &wynik);
    void koniecWatku();
    bool panelAnalizyWidoczny() const;
    void idzDoLinii(int linia);

    AnalyserHost &m_host;
    ListyAnalizy &m_listy;
    WidzetyAnalizy m_w;
    QPointer<TAnalizatorPliku> m_analizator;
    TEdytor *m_dokument = nullptr;  // the document of the running analysis
    QPointer<TSynEdit> m_edytor;  // its editor, gone once the document closed
    QString m_sciezka;
    bool m_drzewo = false;  // the run fills the tree
    bool m_zatrzymany = false;
    WejscieAnalizy m_zlecone;  // what the running analysis works from
    std::optional<WejscieAnalizy> m_ostatnie;  // what the results shown came from
};

}  // namespace tools
