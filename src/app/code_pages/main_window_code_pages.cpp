// The main window's code-page methods: the code-page functions bound to the current document.
#include "app/main_window/tmglowny.h"

#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "platform/editor/synedit.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/document_code_page.h"
#include "shell/code_pages/editor_letters.h"
#include "shell/code_pages/letter_case.h"
#include "shell/code_pages/selection_conversion.h"
#include "shell/main_window/tag.h"
#include "shell/documents/tedytor.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace cp = shell::codepages;

namespace {

// Operation codes.
enum : int {
    KodNaWielkie = 10095,
    KodNaMale = 10096,
    KodRozpoznaj = 10097,
    KodKonwertuj = 10098,
    KodMaleLit = 10099,
    KodKonwertujWyraz = 10100,
    KodZmienKodowanie = 34563,
};

constexpr int PanelKodowania = 3;

// A UTF-8 document's panel names UTF-8 instead of a code page.
cp::PanelKodowania opisPanelu(const TEdytor &dokument)
{
    if (dokument.UTF8)
        return {QStringLiteral("UTF-8"), 100};
    return cp::OpisPaneluKodowania(dokument.Kodowanie, dokument.OryginalneKodowanie);
}

int kodowanieLiter(const TEdytor *dokument)
{
    return cp::KodowanieLiter(shell::ProbkaDokumentu(dokument).dokument());
}

}  // namespace

int TMGlowny::RozpoznajKodowanie(const QByteArray &text, bool mixed)
{
    platform::OperationCode code(KodOperacji, KodRozpoznaj);
    return cp::RozpoznajKodowanie(text, mixed);
}

int TMGlowny::RozpoznajKodowanieDokumentu(bool mixed)
{
    platform::OperationCode code(KodOperacji, KodRozpoznaj);
    return cp::RozpoznajKodowanieDokumentu(shell::ProbkaDokumentu(AktualnyDokument()).dokument(), mixed);
}

QByteArray TMGlowny::Konwertuj(int source, int target, const QByteArray &text)
{
    platform::OperationCode code(KodOperacji, KodKonwertuj);
    return cp::Konwertuj(source, target, text, shell::ProbkaDokumentu(AktualnyDokument()).dokument());
}

char TMGlowny::NaWielkie(char ch)
{
    platform::OperationCode code(KodOperacji, KodNaWielkie);
    return char(cp::NaWielkie(uchar(ch), kodowanieLiter(AktualnyDokument())));
}

char TMGlowny::NaMale(char ch)
{
    platform::OperationCode code(KodOperacji, KodNaMale);
    return char(cp::NaMale(uchar(ch), kodowanieLiter(AktualnyDokument())));
}

bool TMGlowny::MaleLit(char ch)
{
    platform::OperationCode code(KodOperacji, KodMaleLit);
    return cp::MaleLit(uchar(ch), kodowanieLiter(AktualnyDokument()));
}

void TMGlowny::KonwertujWyraz(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodKonwertujWyraz);
    if (TSynEdit *edytor = AktualnyEdytor())
        shell::KonwertujZaznaczenie(*edytor, shell::tag(sender), shell::ProbkaDokumentu(AktualnyDokument()).dokument());
}

void TMGlowny::Zmien_Kodowanie(int kodowanie)
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode code(KodOperacji, KodZmienKodowanie);
    dokument->Kodowanie = cp::KodowanieWZakresie(kodowanie);
    const cp::PanelKodowania panel = opisPanelu(*dokument);
    Status->setPanelText(PanelKodowania, panel.Tekst);
    Status->panel(PanelKodowania)->setMinimumWidth(panel.Szerokosc);
    ZnakiKodowania = cp::ZnakiKodowania(dokument->Kodowanie);
    ZnakiSlowa = cp::ZnakiSlowa(dokument->Kodowanie);
    if (dokument->Edytor)
        dokument->Edytor->setLetters(cp::LiteryEdytora(dokument->Kodowanie));
    for (QAction *item : GMN59->actions())
        item->setChecked(!dokument->UTF8 && shell::tag(item) == dokument->Kodowanie);
}

void TMGlowny::ZmianaKodowania(QObject *sender)
{
    // Naming a code page from the menu takes the text as that code page, UTF-8 or not.
    if (TEdytor *dokument = AktualnyDokument())
        dokument->UTF8 = false;
    Zmien_Kodowanie(shell::tag(sender));
}

shell::codepages::KodySlowa TMGlowny::KodZnak(const QByteArray &word) const { return cp::KodZnak(word); }

QString TMGlowny::nazwaKodowania(int kodowanie) const
{
    // The current document's panel keeps naming the code page it was loaded in.
    const TEdytor *dokument = AktualnyDokument();
    if (dokument && dokument->UTF8)
        return opisPanelu(*dokument).Tekst;
    return cp::OpisPaneluKodowania(kodowanie, dokument ? dokument->OryginalneKodowanie : -3).Tekst;
}
