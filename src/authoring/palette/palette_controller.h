// The colour palette of the main window: one window at a time, modal for the dialogs' colour
// buttons or a tool window that inserts each pick into the current document.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace shell {
class OknoGlowne;
}

namespace authoring {

class PaletteHost;
class TPaleta;

class PaletteController : public QObject {
    Q_OBJECT
public:
    PaletteController(shell::OknoGlowne &okno, std::unique_ptr<PaletteHost> host, QObject *parent = nullptr);
    ~PaletteController() override;

    // Closes an open palette, clears the pick, then opens one: modal (the pick is in the
    // main window's fields when it returns) or as a tool window.
    void SprawdzKolor(bool modalny);
    // A modal pick: "#RRGGBB", or "" when nothing was picked.
    QString wybierzKolor();
    // The palette window while one is open.
    TPaleta *paleta() const;
    bool narzedzieOtwarte() const;

private:
    void wybrano(bool narzedzie, int kolor, const QString &tekst);
    shell::OknoGlowne &m_okno;
    std::unique_ptr<PaletteHost> m_host;
    QPointer<TPaleta> m_paleta;
};

}  // namespace authoring
