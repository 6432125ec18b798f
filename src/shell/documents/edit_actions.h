// The document-dependent enabling of the window's items: the edit actions after the current
// document's state, the toolbar items' check marks, and the "GMN" items and "GMNT" buttons
// that need an open document.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace shell {

struct StanEdycji {
    bool dokument = false;  // a document is current
    int typ = 0;
    bool tylkoDoOdczytu = false;
    bool zaznaczenie = false;
    bool cofnij = false;
    bool powtorz = false;
    bool wklej = false;
    bool projekt = false;  // the design page shows
};

class AkcjeEdycji {
public:
    // root: the window whose named children the items are.
    explicit AkcjeEdycji(QWidget *root) : m_root(root) {}

    // Sets the edit items after the state, the clipboard slots' items after schowekPusty
    // (slot 1 to 10), and the toolbar items' check marks. The items are looked up on the
    // first call (the window is complete by then); odswiez() looks them up again.
    void aktualizuj(const StanEdycji &stan, const std::function<bool(int)> &schowekPusty);
    // Whether the design page shows: "OgolnaZak" on its third page.
    bool stronaProjektu();
    void odswiez() { m_znalezione = false; }

private:
    void znajdz();
    QObject *pozycja(const QString &nazwa) const { return m_pozycje.value(nazwa); }

    QPointer<QWidget> m_root;
    bool m_znalezione = false;
    QHash<QString, QPointer<QObject>> m_pozycje;
};

// Enables (or disables) every "GMN1" to "GMN120" item and "GMNT1" to "GMNT10" button below root.
void wlaczPozycjeDokumentu(QWidget *root, bool jest);

// Enables an action or a widget.
void ustawWlaczenie(QObject *o, bool wlaczony);
void ustawWidocznosc(QObject *o, bool widoczny);

}  // namespace shell
