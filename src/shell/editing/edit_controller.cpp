/*
 * Creates the edit actions and routes each one to one of two targets. A handler first offers its
 * command number to the design page through the host; only if the page does not take it does the
 * command go to the current document's editor. Menus must be built in order, the Edit menu first,
 * because it creates the actions the context menu reuses.
 */
#include "shell/editing/edit_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"
#include "shell/editing/edit_host.h"
#include "shell/forms/form_builder.h"
#include "shell/main_window/main_window_core.h"

#include <QMenu>

namespace shell {

namespace {

// The design page's editing commands.
constexpr int DecmdCopy = 5002;
constexpr int DecmdCut = 5003;
constexpr int DecmdDelete = 5004;
constexpr int DecmdPaste = 5032;
constexpr int DecmdRedo = 5033;
constexpr int DecmdSelectAll = 5035;
constexpr int DecmdUndo = 5049;

// Does nothing without a document or an editor. An exception from the command is logged and stops
// here, so it does not reach the Qt signal that started the handler.
template <typename F>
void naEdytorze(TEdytor *dokument, F &&polecenie)
{
    if (!dokument || !dokument->Edytor)
        return;
    try {
        polecenie(*dokument->Edytor);
    } catch (...) {
        platform::logIgnoredException();
    }
}

}  // namespace

// Takes ownership of the host but keeps only a reference to the window, which must outlive this
// object.
EditController::EditController(OknoGlowne &okno, std::unique_ptr<EditHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

// Defined here because destroying the unique_ptr needs the full EditHost type, which the header
// only declares.
EditController::~EditController() = default;

// Creates the seven actions and connects each to its handler. Call it once: another call would
// replace the stored pointers and connect a second set.
void EditController::zbudujMenuEdycji(QMenu *menuEdycji)
{
    QWidget *okno = m_okno.okno();
    OpcCofnij = nazwanaAkcja(okno, "OpcCofnij", "Cofnij", QKeySequence(Qt::CTRL | Qt::Key_Z));
    OpcPowtorz = nazwanaAkcja(okno, "OpcPowtorz", "Powtórz", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    OpcWytnij = nazwanaAkcja(okno, "OpcWytnij", "Wytnij", QKeySequence(Qt::CTRL | Qt::Key_X));
    OpcKopiuj = nazwanaAkcja(okno, "OpcKopiuj", "Kopiuj", QKeySequence(Qt::CTRL | Qt::Key_C));
    OpcWklej = nazwanaAkcja(okno, "OpcWklej", "Wklej", QKeySequence(Qt::CTRL | Qt::Key_V));
    OpcUsun = nazwanaAkcja(okno, "OpcUsun", "Usuń", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    GMN55 = nazwanaAkcja(okno, "GMN55", "Zaznacz wszystko", QKeySequence(Qt::CTRL | Qt::Key_A));
    // Nothing in this class enables it again; that is left to the code that opens documents.
    GMN55->setEnabled(false);
    menuEdycji->addActions({OpcCofnij, OpcPowtorz});
    menuEdycji->addSeparator();
    menuEdycji->addActions({OpcWytnij, OpcKopiuj, OpcWklej, OpcUsun, GMN55});
    connect(OpcCofnij, &QAction::triggered, this, &EditController::OpcCofnijExecute);
    connect(OpcPowtorz, &QAction::triggered, this, &EditController::OpcPowtorzExecute);
    connect(OpcWytnij, &QAction::triggered, this, &EditController::OpcWytnijExecute);
    connect(OpcKopiuj, &QAction::triggered, this, &EditController::OpcKopiujExecute);
    connect(OpcWklej, &QAction::triggered, this, &EditController::OpcWklejExecute);
    connect(OpcUsun, &QAction::triggered, this, &EditController::OpcUsunExecute);
    connect(GMN55, &QAction::triggered, this, &EditController::GMN55Click);
}

// Adds the same QAction objects as the Edit menu, so text, shortcut and enabled state stay equal
// in both. The pointers are null until zbudujMenuEdycji has run.
void EditController::zbudujMenuEkranu(QMenu *menuEkranu)
{
    menuEkranu->addActions({OpcCofnij, OpcPowtorz});
    menuEkranu->addSeparator();
    menuEkranu->addActions({OpcWytnij, OpcKopiuj, OpcWklej, OpcUsun});
}

bool EditController::naStronieProjektu(int polecenie)
{
    if (!m_host->stronaProjektuWidoczna() || !m_okno.aktualnyDokument())
        return false;
    try {
        m_host->polecenieStronyProjektu(polecenie);
    } catch (...) {
        platform::logIgnoredException();
    }
    // Also true after an exception: the page was the target, so the failed command must not fall
    // through and change the text in the editor.
    return true;
}

// The pattern of the handlers below: the editor is touched only when naStronieProjektu answers
// false. That also happens with no document open, and then naEdytorze does nothing.
void EditController::OpcCofnijExecute()
{
    if (!naStronieProjektu(DecmdUndo))
        naEdytorze(m_okno.aktualnyDokument(), [](TSynEdit &e) { e.undo(); });
}

void EditController::OpcPowtorzExecute()
{
    if (!naStronieProjektu(DecmdRedo))
        naEdytorze(m_okno.aktualnyDokument(), [](TSynEdit &e) { e.redo(); });
}

void EditController::OpcWytnijExecute()
{
    if (!naStronieProjektu(DecmdCut))
        naEdytorze(m_okno.aktualnyDokument(), [](TSynEdit &e) { e.cut(); });
}

void EditController::OpcKopiujExecute()
{
    if (!naStronieProjektu(DecmdCopy))
        naEdytorze(m_okno.aktualnyDokument(), [](TSynEdit &e) { e.copy(); });
}

void EditController::OpcWklejExecute()
{
    if (!naStronieProjektu(DecmdPaste))
        naEdytorze(m_okno.aktualnyDokument(), [](TSynEdit &e) { e.paste(); });
}

void EditController::OpcUsunExecute()
{
    // Without a selection the editor removes nothing.
    if (!naStronieProjektu(DecmdDelete))
        naEdytorze(m_okno.aktualnyDokument(), [](TSynEdit &e) { e.removeSelectedText(); });
}

void EditController::GMN55Click()
{
    if (naStronieProjektu(DecmdSelectAll))
        return;
    if (TEdytor *dokument = m_okno.aktualnyDokument(); dokument && dokument->Edytor)
        dokument->Edytor->selectAll();
}

}  // namespace shell
