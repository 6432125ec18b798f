// The page templates: a new document from a numbered template, a numbered template inserted
// at the caret, the template picker and "Zapisz jako szablon".
#pragma once

#include <QObject>
#include <memory>

class QAction;
class QMenu;
class QToolBar;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class TemplatesHost;
struct RozwinietySzablon;

class TemplatesController : public QObject {
    Q_OBJECT
public:
    TemplatesController(shell::OknoGlowne &okno, std::unique_ptr<TemplatesHost> host, QObject *parent = nullptr);
    ~TemplatesController() override;

    // "Zapisz jako szablon" goes into plik before przed, "Nowy dokument" at its second place;
    // the templates also hang on the button of nowy on pasek and in ekran's "Szablony".
    void zbudujMenuSzablonow(QMenu *plik, QAction *przed, QToolBar *pasek, QAction *nowy, QMenu *ekran);

    void ProstySzablon(QObject *sender);  // new document from template number sender's Tag
    void DokumentPERL2Click(QObject *sender);  // that template at the caret of the current document
    void Zszablonu();  // the template picker TSzablony, modal
    void ZapiszJakoSzablon();

    QMenu *MNowyDokument = nullptr;  // "Nowy dokument" of "Plik"
    QAction *Zszablonu1 = nullptr;  // "Z szablonu"
    QAction *GMN83 = nullptr;  // "Zapisz jako szablon"

private:
    // utf8: for a UTF-8 document, whose charset it names.
    RozwinietySzablon rozwinSzablon(int numer, int kodowanie, bool *jest, bool utf8 = false);
    void otworzSzablonJakoNowy(const QString &sciezka);  // a ".thtm" from the picker, untitled

    shell::OknoGlowne &okno;
    std::unique_ptr<TemplatesHost> m_host;
};

}  // namespace authoring
