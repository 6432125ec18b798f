// The Edit menu's find, replace, go-to-line and bookmark commands, with what a search
// remembers between runs.
#pragma once

#include "shell/search/search_state.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QWidget;
class TConfirmReplaceDialog;
class TSynEdit;

namespace shell {

class OknoGlowne;
class SearchHost;

class SearchController : public QObject {
    Q_OBJECT
public:
    SearchController(OknoGlowne &okno, std::unique_ptr<SearchHost> host, QObject *parent = nullptr);
    ~SearchController() override;

    StanSzukania Szukanie;
    QAction *OpcZnajdz = nullptr;
    QAction *OpcZastap = nullptr;
    QAction *GMN64 = nullptr;  // "Znajdź następny"
    QAction *GMN100 = nullptr;  // "Znajdź poprzedni"
    QAction *GMN66 = nullptr;  // "Skocz do linii"
    QMenu *GMN60 = nullptr;  // "Zakładki" of the Edit menu
    QMenu *MN_Zakladka1 = nullptr;  // "Zakładki" of the editors' context menu
    TConfirmReplaceDialog *PotwierdzenieZamiany = nullptr;  // during one replace run at most

    // The Edit menu's items, disabled until a document opens, after what it holds so far.
    void zbudujMenuSzukania(QMenu *menuEdycji);
    // The context menu's "Zakładki", at its end.
    void zbudujMenuEkranu(QMenu *menuEkranu);

    void OpcZnajdzExecute();
    void OpcZastapExecute();
    void GMN64Click();
    void GMN100Click();
    void GMN66Click();
    void ShowSearchReplaceDialog(bool zamiana);
    void DoSearchReplaceText(bool zamiana, bool wstecz);
    // The replace-text event of a document's editor: asks about one match.
    void SynEditorReplaceText(TSynEdit &edytor, const QByteArray &found, const QByteArray &replacement, int line,
                              int column, int &action);  // action: a TSynEdit::ReplaceAction
    void UstawZakladke(QObject *sender);  // the sender's Tag 1 to 10: bookmark 0 to 9
    void SkoczDoZakladki(QObject *sender);
    void UsunZakladke(QObject *sender);

private:
    // "Zakładki" with its three submenus of ten items each, disabled, added to the menu.
    QMenu *zbudujMenuZakladek(QMenu *menu, const QString &name);
    TSynEdit *aktualnyEdytor() const;

    OknoGlowne &m_okno;
    std::unique_ptr<SearchHost> m_host;
};

}  // namespace shell
