// The tag database: the tags of "data\tags.dat" for the inspector, the tags tree `Tree` with
// its insertion, and the function-hint tables.
#pragma once

#include "authoring/tag_database/hint_tables.h"
#include "authoring/tag_database/tag_table.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <memory>

class QAction;
class QMenu;
class QTreeWidget;
class QWidget;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class TagDatabaseHost;

class TagDatabaseController : public QObject {
    Q_OBJECT
public:
    TagDatabaseController(shell::OknoGlowne &okno, std::unique_ptr<TagDatabaseHost> host, QObject *parent);
    ~TagDatabaseController() override;

    // The tab the tags tree goes on when the database is first loaded.
    void zbuduj(QWidget *zakladkaTagi);

    QList<TGrupa> Znaczniki;  // the tags of "data\tags.dat", in file order
    int IloscZnacznikow() const { return int(Znaczniki.size()); }
    TabeleHintow HintPomoc;  // function hints, tables 1 to 15
    QList<QByteArray> FunkcjeJS;  // JavaScript members of "Data\jsc.dat"
    int IloscFunkcjiJS() const { return int(FunkcjeJS.size()); }
    QTreeWidget *Tree = nullptr;  // the tags tree on "Inspektor tagów"

    void WczytajTAGI();
    void ZaladujHintPomoc(int typPliku);
    void TreeDblClick(QObject *sender = nullptr);
    // The tree's pop-up menu PopupTAG: "Pomoc" (PomocTAG) opens the help on the selected tag.
    void PopupTAGPopup(QObject *sender = nullptr);
    void PomocTAGClick(QObject *sender = nullptr);
    QMenu *PopupTAG = nullptr;
    QAction *PomocTAG = nullptr;

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<TagDatabaseHost> m_host;
    QWidget *m_zakladka = nullptr;
};

}  // namespace authoring
