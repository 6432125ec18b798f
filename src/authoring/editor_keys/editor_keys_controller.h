// The key and mouse handlers of every document's editor: block indent, caret placement, the
// hint list's keys, line-break tags, the private slot keys, and the context menu's
// open/create and help items for the word at the caret.
#pragma once

#include <QList>
#include <QObject>
#include <Qt>
#include <memory>

class QAction;
class QMenu;
class TSynEdit;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class EditorKeysHost;

class EditorKeysController : public QObject {
    Q_OBJECT
public:
    EditorKeysController(shell::OknoGlowne &okno, std::unique_ptr<EditorKeysHost> host, QObject *parent);
    ~EditorKeysController() override;

    // The help and spelling items at the top of the editors' context menu PopupEkran.
    void zbudujPozycjeMenuEkranu(QMenu *menu);
    // Key up, mouse down and up, and the context menu about to show of a new document's
    // editor (key down is bound with the other key-down users).
    void podlaczEdytor(TEdytor &dokument);

    // key: set to 0 to stop the editor's own handling.
    void SynEditKeyDown(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);
    void SynEditKeyUp(TEdytor &dokument, int &key, Qt::KeyboardModifiers shift);
    void SynEditMouseDown(TEdytor &dokument, Qt::MouseButton button);
    // Any button's release; the right button's runs when the context menu is about to show.
    void SynEditMouseUp(TEdytor &dokument, Qt::MouseButton button);
    void ZnajdzPom1Click(QObject *sender);  // the help item: Tag 1 PHP, 2 HTML tag, 3 spelling
    // A suggestion item: the word around the caret of the document becomes its caption.
    void ZamienPopup(TEdytor &dokument, QAction *pozycja);

    QAction *ZnajdzPom1 = nullptr;  // help or spelling item at the top of PopupEkran
    QAction *ZnajdzPom2 = nullptr;  // its separator
    QAction *Sep = nullptr;
    QList<QAction *> PozycjeSugestii;  // the suggestion items at the top of PopupEkran, at most 20
    int IloscSugestii = 0;

private:
    void sugestiePisowni(TEdytor &dokument, const QByteArray &identyfikator);
    void usunSugestie();

    shell::OknoGlowne &m_okno;
    QMenu *m_menu = nullptr;  // PopupEkran
    std::unique_ptr<EditorKeysHost> m_host;
};

}  // namespace authoring
