// Applying a file type to a document: the type menu's check mark, the status name, XHTML mode
// for WML and XML, the editor's highlighter and the completion list.
#pragma once

#include "shell/file_types/file_type_settings.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class TSynAutoComplete;
struct TEdytor;

namespace platform {
class TStatusBar;
}
namespace shell::highlighting {
class ZestawKolorow;
}

namespace shell {

// Completion lists read from the program folder, each once.
class ListyUzupelnien {
public:
    // The lines of the list ("data\auto\html.aut" ...); empty when the file is missing.
    const QList<QByteArray> &lista(const QString &sciezka);

private:
    QHash<QString, QList<QByteArray>> m_listy;
};

// What applying a type touches outside the document.
struct KontekstTypu {
    QAction *przelacznikXHTML = nullptr;  // "Dokument XHTML" (GMN97)
    QLineEdit *poleRodzaju = nullptr;  // ANR3, while the analysis page shows
    platform::TStatusBar *status = nullptr;
    QMenu *menuTypow = nullptr;  // GMN58
    TSynAutoComplete *autouzupelnianie = nullptr;
    bool *trybXHTML = nullptr;  // XHTMLEnabled
    QString *sufiksXHTML = nullptr;  // SufiksXHTML, the empty elements' suffix
    UstawieniaTypowPlikow ustawienia;
    highlighting::ZestawKolorow *kolory = nullptr;
    ListyUzupelnien *listy = nullptr;
    // Loads a function-hint table that holds no lines yet (its number, 5 to 15).
    std::function<void(int tablica)> zaladujPodpowiedzi;
};

// Zmien_TypPliku on one document; a type outside 0 to 16 is taken as 0.
void ZmienTypPliku(TEdytor &dokument, int typ, const KontekstTypu &kontekst);

}  // namespace shell
