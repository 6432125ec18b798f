// The main window's colour palette: Tag 1054's tool window and the dialogs' modal pick, with
// the pick kept in WybranyKolor and WybranyKolorTekst.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/palette/colour_value.h"
#include "authoring/palette/palette_controller.h"
#include "authoring/palette/palette_host.h"
#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/language/operation_codes.h"

namespace {

class HostPalety : public authoring::PaletteHost {
public:
    explicit HostPalety(TMGlowny &okno) : m(okno) {}
    // Both halves of the pick are handed out as references to the window's own values, so a pick
    // made in the palette is at once what the rest of the window reads. The number and its text
    // must be changed together.
    int &wybranyKolor() override { return m.WybranyKolor; }
    QString &wybranyKolorTekst() override { return m.WybranyKolorTekst; }
    void wstawTresc(const QByteArray &text) override { m.WstawTresc(text); }
    void fokusEdytora() override
    {
        // With no document open there is no editor, and the focus stays where it is.
        if (TSynEdit *edytor = m.AktualnyEdytor())
            edytor->setFocus();
    }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujPalete()
{
    m_k->paleta = new authoring::PaletteController(*this, std::make_unique<HostPalety>(*this), this);
}

void TMGlowny::SprawdzKolor(bool modalny) { m_k->paleta->SprawdzKolor(modalny); }

QString TMGlowny::PobierzKolor(int kolor)
{
    // A named object, so it lives until the result is made; an unnamed one would end before the
    // conversion. The authoring:: prefix below matters too: the bare name would find this member
    // and call it without end.
    platform::OperationCode code(KodOperacji, shell::KodPobierzKolor);
    return authoring::PobierzKolor(kolor);
}
