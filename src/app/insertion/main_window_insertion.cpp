// The main window's insertion services: each works on the current document through the
// insertion units, with its operation code.
#include "app/main_window/tmglowny.h"

#include "authoring/insertion/head_line.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/insertion/tool_buttons.h"
#include "authoring/insertion/whole_document_case.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"

namespace {

constexpr int SlotBladAnalizy = 64;

}  // namespace

QByteArray TMGlowny::KodZnacznik(const QByteArray &text)
{
    platform::OperationCode code(KodOperacji, 10092);
    return authoring::kodZnacznik(AktualnyDokument(), text,
                                  authoring::wielkoscZnacznikow(Konf_ZNC_Wielkie, XHTMLEnabled));
}

void TMGlowny::WstawTresc(const QByteArray &text)
{
    authoring::wstawTresc(AktualnyDokument(), text, StronaProjektu);
}

void TMGlowny::WstawPolecenie(const QByteArray &open, const QByteArray &close, int column, int back, int line)
{
    platform::OperationCode code(KodOperacji, 10090);
    authoring::wstawPolecenie(AktualnyDokument(), {open, close, column, back, line},
                              authoring::wielkoscZnacznikow(Konf_ZNC_Wielkie, XHTMLEnabled), StronaProjektu);
}

void TMGlowny::WstawHead(const QByteArray &text)
{
    platform::OperationCode code(KodOperacji, 10119);
    authoring::wstawHead(AktualnyDokument(), text);
}

void TMGlowny::WielkoscTAGOW(bool upperTags, bool quotes, bool upperParams)
{
    platform::OperationCode code(KodOperacji, 10105);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    if (authoring::wielkoscTagow(*dokument, parserHTML(), {upperTags, quotes, upperParams})
            == authoring::WynikWielkosci::BladAnalizy
        && Status)
        Status->setPanelText(7, Komunikat(SlotBladAnalizy));
}

void TMGlowny::wielkoscTagowPoWczytaniu(QByteArray &tekst, int typPliku)
{
    platform::OperationCode code(KodOperacji, 10105);
    if (authoring::wielkoscTagowTekstu(tekst, typPliku, Konf_ZNC_Wielkie, XHTMLEnabled)
            == authoring::WynikWielkosci::BladAnalizy
        && Status)
        Status->setPanelText(7, Komunikat(SlotBladAnalizy));
}

void TMGlowny::UstawDown(int tag, bool value)
{
    authoring::ustawPrzyciski(this, authoring::StanPrzycisku::Wcisniety, tag, value);
}

void TMGlowny::UstawEnabled(int tag, bool value)
{
    authoring::ustawPrzyciski(this, authoring::StanPrzycisku::Dostepny, tag, value);
}
