/*
 * Keeps one palette window at a time and carries its picks to the main window through the host. A
 * pick arrives in the poWyborze callback, which fills the host's two colour fields and, for a tool
 * window, also inserts the text into the document. A modal caller reads those fields after exec()
 * returns, so they are cleared before each window opens.
 */
#include "authoring/palette/palette_controller.h"

#include "authoring/palette/palette_host.h"
#include "authoring/palette/tpaleta.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"

#include <new>

namespace authoring {

PaletteController::PaletteController(shell::OknoGlowne &okno, std::unique_ptr<PaletteHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

PaletteController::~PaletteController() { delete m_paleta.data(); }

TPaleta *PaletteController::paleta() const { return m_paleta; }

bool PaletteController::narzedzieOtwarte() const { return m_paleta && m_paleta->TrybNarzedzia; }

void PaletteController::wybrano(bool narzedzie, int kolor, const QString &tekst)
{
    m_host->wybranyKolor() = kolor;
    m_host->wybranyKolorTekst() = tekst;
    if (!narzedzie)
        return;
    m_host->wstawTresc(tekst.toLatin1());
    m_host->fokusEdytora();
}

void PaletteController::SprawdzKolor(bool modalny)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodSprawdzKolor);
    // A tool window is deleted at once. A modal one is only rejected, because the SprawdzKolor
    // call still inside its exec() deletes it.
    if (m_paleta) {
        if (m_paleta->TrybNarzedzia)
            delete m_paleta.data();
        else
            m_paleta->reject();  // its own caller frees it
    }
    m_host->wybranyKolor() = 0;
    m_host->wybranyKolorTekst().clear();
    TPaleta *okno = nullptr;
    try {
        okno = new TPaleta(!modalny, m_okno.okno());
    } catch (const std::bad_alloc &) {
        platform::showError(m_okno.okno(), m_okno.komunikat(shell::SlotBrakPamieci));
        return;
    }
    m_paleta = okno;
    // The mode is captured by value, since a tool window calls this long after SprawdzKolor has
    // returned.
    okno->poWyborze = [this, narzedzie = !modalny](int kolor, const QString &tekst) {
        wybrano(narzedzie, kolor, tekst);
    };
    if (!modalny) {
        okno->setAttribute(Qt::WA_DeleteOnClose);
        okno->show();
        return;
    }
    shell::ZajeteOkno zajete(m_okno);
    // The nested event loop can destroy the window, for instance together with its parent; the
    // pointer is then null and the delete does nothing.
    QPointer<TPaleta> modalne = okno;
    modalne->exec();
    delete modalne.data();
}

QString PaletteController::wybierzKolor()
{
    SprawdzKolor(true);
    return m_host->wybranyKolorTekst();
}

}  // namespace authoring
