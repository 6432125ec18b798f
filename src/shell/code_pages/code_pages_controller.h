// The code pages of the current document: detection, conversion, letter case, the letter sets
// that follow the document's code page, the code-page menu and the "Konwertuj" menus.
#pragma once

#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/word_bucket.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>

class QAction;
class QMenu;
class QWidget;

namespace shell {

class OknoGlowne;

class CodePagesController : public QObject {
    Q_OBJECT
public:
    explicit CodePagesController(OknoGlowne &okno, QObject *parent = nullptr);

    std::array<codepages::ZbiorZnakow, codepages::IloscKodowan> ZnakiKodowan{};
    codepages::ZbiorZnakow ZnakiKodowania;  // letters of the current document's code page
    codepages::ZbiorZnakow ZnakiSlowa;  // its word characters (in UTF-8 the first bytes of letters beyond ASCII)
    QMenu *GMN59 = nullptr;  // "System kodowania"
    QAction *KUTF = nullptr;  // "UTF-8": the document's text becomes UTF-8

    // "System kodowania", one checkable item a code page, added to the "Dokument" menu.
    void zbudujMenuKodowan(QMenu *dokument);
    // A "Konwertuj" menu under parent; contextMenu: the item names of the editors' context menu.
    QMenu *zbudujMenuKonwersji(QWidget *parent, const QString &name, bool contextMenu);

    // The current document's code page and Polish letters (no document: code page 0).
    int RozpoznajKodowanie(const QByteArray &text, bool mixed = false);
    int RozpoznajKodowanieDokumentu(bool mixed = false);
    // Source and target: 0 to 9, or -3 / -2 / -1 as in codepages::Konwertuj.
    QByteArray Konwertuj(int source, int target, const QByteArray &text);
    char NaWielkie(char ch);
    char NaMale(char ch);
    bool MaleLit(char ch);
    void KonwertujWyraz(QObject *sender);  // the sender's Tag selects the conversion
    void Zmien_Kodowanie(int kodowanie);
    // A code page named from the menu: a UTF-8 document's text is converted into it (after a
    // question when some characters have no place there), any other is taken as that page.
    void ZmianaKodowania(QObject *sender);
    // The current document's text in UTF-8; false when nothing changed.
    bool NaUtf8();
    codepages::KodySlowa KodZnak(const QByteArray &word) const;
    // The status panel's name of a code page; the current document's names UTF-8 when it is so.
    QString nazwaKodowania(int kodowanie) const;

private:
    OknoGlowne &m_okno;
};

}  // namespace shell
