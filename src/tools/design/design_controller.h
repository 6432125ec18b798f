// The design page "Design" (TabSheet13): the current HTML document edited visually in HTMLEdit,
// taken back into the editor in its code page once the page reported an edit; the insertion
// buttons mirroring the state at the cursor, the context menu DesignMenu with the table
// commands, and "Pokazuj szczegóły" (GMN99). It is the insertion's design page
// (authoring::StronaProjektu) while it shows.
#pragma once

#include "authoring/insertion/design_page.h"
#include "tools/design/design_text.h"

#include <QObject>
#include <QPoint>
#include <QVariantMap>
#include <memory>

class QAction;
class QMenu;
class QTabWidget;
class QWidget;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace tools {

class DesignHost;
class EdytorProjektu;

struct MiejscaProjektu {
    QTabWidget *OgolnaZak = nullptr;
    QWidget *TabSheet13 = nullptr;
    QMenu *MWidok = nullptr;  // GMN99 goes at its end
};

class DesignController : public QObject, public authoring::StronaProjektu {
    Q_OBJECT
public:
    DesignController(shell::OknoGlowne &okno, std::unique_ptr<DesignHost> host, QObject *parent = nullptr);
    ~DesignController() override;

    void zbuduj(const MiejscaProjektu &miejsca);

    // WebOpcje with the design page showing: loads the current document, or goes back to the
    // document page for one the page cannot show.
    void pokaz();
    // WebOpcje on leaving for the document or preview page while OgolnaZak's Tag is 1.
    void opusc();
    void TabSheet13Show();
    // The page's edits into the document it was loaded from; false when there were none.
    // Saving, closing, the preview copy and replacing call it first.
    bool oddajZmiany();
    // The document the page shows, nullptr when none.
    TEdytor *dokumentStrony() const { return m_dokument; }

    void Design_HTMLEditDisplayChanged(const QVariantMap &stan);
    void HTMLEditShowContextMenu(const QPoint &globalna);
    void DesignMenuPopup();
    void MDKlikniecie(QObject *sender);
    void GMN99Click();

    // authoring::StronaProjektu
    bool widoczna() const override;
    QByteArray zaznaczonyHTML() const override;
    void wklejHTML(const QByteArray &html) override;
    void polecenie(int numer) override;
    void oddajKod() override;

    EdytorProjektu *HTMLEdit = nullptr;
    QMenu *DesignMenu = nullptr;
    QAction *GMN99 = nullptr;  // "Pokazuj szczegóły"

private:
    bool dokumentIstnieje() const;
    void pokazDokument();  // the document page again
    shell::OknoGlowne &m_okno;
    std::unique_ptr<DesignHost> m_host;
    QTabWidget *m_ogolna = nullptr;
    TEdytor *m_dokument = nullptr;
    KodStrony m_kod;
    int m_kodowanie = 0;
    bool m_utf8 = false;
    bool m_zmiana = false;  // OgolnaZak's page is being changed from here
};

}  // namespace tools
