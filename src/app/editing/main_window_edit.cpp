// The basic edit commands on the current document's editor, or on the design page while it shows.
#include "app/main_window/tmglowny.h"

#include "authoring/insertion/design_page.h"
#include "platform/editor/synedit.h"
#include "platform/services/errors.h"

namespace {

// The design page's editing commands.
constexpr int DecmdCopy = 5002;
constexpr int DecmdCut = 5003;
constexpr int DecmdDelete = 5004;
constexpr int DecmdPaste = 5032;
constexpr int DecmdRedo = 5033;
constexpr int DecmdSelectAll = 5035;
constexpr int DecmdUndo = 5049;

template <typename F>
void naEdytorze(TSynEdit *edytor, F &&polecenie)
{
    if (!edytor)
        return;
    try {
        polecenie(*edytor);
    } catch (...) {
        // The basic commands ignore their failures.
    }
}

}  // namespace

bool TMGlowny::naStronieProjektu(int polecenie)
{
    if (!StronaProjektu || !StronaProjektu->widoczna() || !AktualnyDokument())
        return false;
    try {
        StronaProjektu->polecenie(polecenie);
    } catch (...) {
        platform::logIgnoredException();
    }
    return true;
}

void TMGlowny::GMN55Click()
{
    if (naStronieProjektu(DecmdSelectAll))
        return;
    if (TSynEdit *edytor = AktualnyEdytor())
        edytor->selectAll();
}

void TMGlowny::OpcCofnijExecute()
{
    if (!naStronieProjektu(DecmdUndo))
        naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.undo(); });
}

void TMGlowny::OpcPowtorzExecute()
{
    if (!naStronieProjektu(DecmdRedo))
        naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.redo(); });
}

void TMGlowny::OpcWytnijExecute()
{
    if (!naStronieProjektu(DecmdCut))
        naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.cut(); });
}

void TMGlowny::OpcKopiujExecute()
{
    if (!naStronieProjektu(DecmdCopy))
        naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.copy(); });
}

void TMGlowny::OpcWklejExecute()
{
    if (!naStronieProjektu(DecmdPaste))
        naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.paste(); });
}

void TMGlowny::OpcUsunExecute()
{
    if (!naStronieProjektu(DecmdDelete))
        naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.removeSelectedText(); });
}
