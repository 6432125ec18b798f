/*
 * Keeps the current document's code page, its editor's letters, the menu check marks and the
 * status panel in agreement. Menu choices arrive in ZmianaKodowania or NaUtf8, which rewrite the
 * text when its byte form changes, set the document's UTF8 flag and then call Zmien_Kodowanie.
 * That last step reads the flag to refresh the display and the letter sets, so the flag must be
 * settled before it. Conversion and letter-case calls take a new sample of the current document
 * each time, so they follow edits and document switches. The menu must be built before
 * Zmien_Kodowanie runs, because it walks the actions of GMN59.
 */
#include "shell/code_pages/code_pages_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/code_pages/charset_declaration.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/document_code_page.h"
#include "shell/code_pages/editor_declaration.h"
#include "shell/code_pages/editor_letters.h"
#include "shell/code_pages/letter_case.h"
#include "shell/code_pages/selection_conversion.h"
#include "shell/code_pages/utf8_conversion.h"
#include "shell/code_pages/word_conversion.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_format.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace cp = shell::codepages;

namespace {

constexpr int PanelKodowania = 3;

// A UTF-8 document's panel names UTF-8 instead of a code page.
cp::PanelKodowania opisPanelu(const TEdytor &dokument)
{
    // The flag comes first because a UTF-8 document's Kodowanie is 0 after NaUtf8 and would
    // otherwise show as "Bez polskich".
    if (dokument.UTF8)
        return {QStringLiteral("UTF-8"), 100};
    return cp::OpisPaneluKodowania(dokument.Kodowanie, dokument.OryginalneKodowanie);
}

// The document's text becomes tekst in that byte form, the caret where it stood; a changed
// document with a fresh undo history (undoing across the change of form would mix the forms).
void zamienTekst(TEdytor &dokument, TSynEdit::ByteForm forma, const QByteArray &tekst)
{
    TSynEdit &edytor = *dokument.Edytor;
    // Caret and top line are read before the load and put back after it, since they belong to the
    // text being replaced.
    const BufferCoord kursor = edytor.caretXY();
    const int gora = edytor.topLine();
    // The form is set before the load, so that the new bytes are taken in the form they are
    // written in.
    edytor.setByteForm(forma);
    edytor.loadText(tekst);
    edytor.setModified(true);
    shell::oznaczZmieniony(dokument);
    edytor.setCaretXY(kursor);
    edytor.setTopLine(gora);
}

// The sample is a temporary that lives until the end of the full expression, so the text view
// inside it stays valid during the call. A null document gives code page 0.
int kodowanieLiter(const TEdytor *dokument) { return cp::KodowanieLiter(shell::ProbkaDokumentu(dokument).dokument()); }

}  // namespace

namespace shell {

CodePagesController::CodePagesController(OknoGlowne &okno, QObject *parent) : QObject(parent), m_okno(okno) {}

void CodePagesController::zbudujMenuKodowan(QMenu *dokument)
{
    GMN59 = nazwaneMenu(dokument, QStringLiteral("GMN59"), QStringLiteral("System kodowania"));
    for (int k = 0; k < cp::IloscKodowan; ++k) {
        QAction *item = nazwanaAkcja(GMN59, QString::fromLatin1(cp::PozycjeMenuKodowan[k]), cp::NazwaKodowania(k));
        item->setCheckable(true);
        // The tag is the code page number that ZmianaKodowania reads back from the sender, so it
        // must match the index in PozycjeMenuKodowan.
        setTag(item, k);
        GMN59->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { ZmianaKodowania(item); });
    }
    dokument->addMenu(GMN59);
    KUTF = nazwanaAkcja(dokument, QStringLiteral("KUTF"), QStringLiteral("UTF-8"));
    KUTF->setCheckable(true);
    dokument->addAction(KUTF);
    connect(KUTF, &QAction::triggered, this, [this] { NaUtf8(); });
}

QMenu *CodePagesController::zbudujMenuKonwersji(QWidget *parent, const QString &name, bool contextMenu)
{
    QMenu *menu = nazwaneMenu(parent, name, QStringLiteral("Konwertuj"));
    for (const cp::PozycjaKonwersji &p : cp::PozycjeKonwertuj()) {
        // Both kinds of menu share captions, tags and handler; the object names alone differ.
        QAction *item = nazwanaAkcja(menu, QString::fromLatin1(contextMenu ? p.PozycjaKontekstowa : p.PozycjaMenu),
                                     QString::fromUtf8(p.Podpis));
        setTag(item, p.Tag);
        menu->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { KonwertujWyraz(item); });
    }
    return menu;
}

int CodePagesController::RozpoznajKodowanie(const QByteArray &text, bool mixed)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodRozpoznajKodowanie);
    return cp::RozpoznajKodowanie(text, mixed);
}

int CodePagesController::RozpoznajKodowanieDokumentu(bool mixed)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodRozpoznajKodowanie);
    // Judges the sample taken from the editor, not the stored Kodowanie, so the answer can differ
    // from the document's label.
    return cp::RozpoznajKodowanieDokumentu(ProbkaDokumentu(m_okno.aktualnyDokument()).dokument(), mixed);
}

QByteArray CodePagesController::Konwertuj(int source, int target, const QByteArray &text)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodKonwertuj);
    // The text need not come from the document; the current document's sample goes along as
    // context for the conversion.
    return cp::Konwertuj(source, target, text, ProbkaDokumentu(m_okno.aktualnyDokument()).dokument());
}

char CodePagesController::NaWielkie(char ch)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodNaWielkie);
    return char(cp::NaWielkie(uchar(ch), kodowanieLiter(m_okno.aktualnyDokument())));
}

char CodePagesController::NaMale(char ch)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodNaMale);
    return char(cp::NaMale(uchar(ch), kodowanieLiter(m_okno.aktualnyDokument())));
}

bool CodePagesController::MaleLit(char ch)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodMaleLit);
    return cp::MaleLit(uchar(ch), kodowanieLiter(m_okno.aktualnyDokument()));
}

void CodePagesController::KonwertujWyraz(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodKonwertujWyraz);
    TEdytor *dokument = m_okno.aktualnyDokument();
    // Without a document or an editor the command does nothing.
    if (TSynEdit *edytor = dokument ? dokument->Edytor : nullptr)
        KonwertujZaznaczenie(*edytor, tag(sender), ProbkaDokumentu(dokument).dokument());
}

// Relabels the document and refreshes what depends on the label; the bytes of the text are not
// converted here. Callers that change the byte form or the UTF8 flag do so first.
void CodePagesController::Zmien_Kodowanie(int kodowanie)
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode code(m_okno.kodOperacji(), KodZmianaKodowania);
    // Stored already clamped, so the sets, editor letters and check marks below can use it
    // directly: 12 is stored as 0.
    dokument->Kodowanie = cp::KodowanieWZakresie(kodowanie);
    const cp::PanelKodowania panel = opisPanelu(*dokument);
    platform::TStatusBar *status = m_okno.pasekStatusu();
    status->setPanelText(PanelKodowania, panel.Tekst);
    status->panel(PanelKodowania)->setMinimumWidth(panel.Szerokosc);
    ZnakiKodowania = cp::ZnakiKodowania(dokument->Kodowanie);
    ZnakiSlowa = cp::ZnakiSlowa(dokument->Kodowanie);
    // UTF-8: a letter beyond ASCII counts once, by its first byte.
    if (dokument->UTF8)
        for (int b = 0xC3; b <= 0xF4; ++b)
            ZnakiSlowa.set(b);
    // The editor's letters follow the byte form its text is held in, while the panel and check
    // marks follow the UTF8 flag.
    if (dokument->Edytor)
        dokument->Edytor->setLetters(dokument->Edytor->byteForm() == TSynEdit::ByteForm::Utf8
                                         ? TSynEditLetters::utf8Text()
                                         : cp::LiteryEdytora(dokument->Kodowanie));
    // Qt toggles a checkable action when it is clicked, and the items share no exclusive group, so
    // each mark is set again from the document. A UTF-8 document leaves all ten unchecked.
    for (QAction *item : GMN59->actions())
        item->setChecked(!dokument->UTF8 && tag(item) == dokument->Kodowanie);
    if (KUTF)
        KUTF->setChecked(dokument->UTF8);
}

void CodePagesController::ZmianaKodowania(QObject *sender)
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    const int kodowanie = cp::KodowanieWZakresie(tag(sender));
    // Conversion is needed just when the editor holds UTF-8 bytes. In the other form the bytes
    // stay and are merely read as the chosen page.
    if (dokument && dokument->Edytor && dokument->Edytor->byteForm() == TSynEdit::ByteForm::Utf8) {
        TSynEdit &edytor = *dokument->Edytor;
        const QByteArray tekst = edytor.text();
        const cp::ZnakiPozaKodowaniem poza = cp::PozaKodowaniem(tekst, kodowanie);
        // The user is asked before anything is altered, so refusing leaves text, byte form and
        // flag as they were. The message takes the page name, the number of characters without a
        // place and the first line holding one, in that order.
        if (poza.ile > 0) {
            const QString pytanie = PodstawKomunikat(
                m_okno.komunikat(SlotPozaKodowaniem),
                {cp::NazwaKodowania(kodowanie), QString::number(poza.ile), QString::number(poza.pierwszaLinia)});
            if (platform::dialogs().ask(m_okno.okno(), m_okno.komunikat(SlotUwaga), pytanie,
                                        platform::Buttons::OkCancel, platform::MessageKind::Warning)
                != platform::Answer::Ok) {
                // The click has already toggled the chosen item, so the marks are rebuilt from the
                // unchanged document.
                Zmien_Kodowanie(dokument->Kodowanie);  // the check marks as they were
                return;
            }
        }
        // The question ran the event loop: the document may be gone.
        if (m_okno.dokumenty().lista().indeks(dokument) < 0)
            return;
        // Converted first, then the declared charset is adjusted, so the text is loaded once with
        // both changes in it.
        zamienTekst(*dokument, TSynEdit::ByteForm::Windows1250,
                    cp::ZDeklaracja(cp::ZUtf8(tekst, kodowanie), {kodowanie, false}));
    }
    // Naming a code page from the menu takes the text as that code page, UTF-8 or not; the
    // charset the text declares follows.
    if (!dokument)
        return;
    // Cleared before Zmien_Kodowanie, which would otherwise show "UTF-8" and leave the chosen item
    // unchecked.
    dokument->UTF8 = false;
    Zmien_Kodowanie(kodowanie);
    // A declaration changed here alters the text, so the document is marked as changed; a new
    // label alone does not do that.
    if (dokument->Edytor && DeklaracjaZaKodowaniem(*dokument->Edytor, {kodowanie, false}))
        oznaczZmieniony(*dokument);
}

bool CodePagesController::NaUtf8()
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return false;
    // DoUtf8 needs the old Kodowanie to read the bytes, so this comes before the page is reset to
    // 0 below. Text already in UTF-8 is not converted again; at most its declaration changes.
    if (dokument->Edytor->byteForm() != TSynEdit::ByteForm::Utf8)
        zamienTekst(
            *dokument, TSynEdit::ByteForm::Utf8,
            cp::ZDeklaracja(cp::DoUtf8(dokument->Edytor->text(), dokument->Kodowanie), {cp::BezPolskich, true}));
    else if (DeklaracjaZaKodowaniem(*dokument->Edytor, {cp::BezPolskich, true}))
        oznaczZmieniony(*dokument);
    // Flag first, then the refresh: it checks KUTF and adds the UTF-8 first bytes to ZnakiSlowa.
    dokument->UTF8 = true;
    Zmien_Kodowanie(cp::BezPolskich);
    return true;
}

cp::KodySlowa CodePagesController::KodZnak(const QByteArray &word) const { return cp::KodZnak(word); }

QString CodePagesController::nazwaKodowania(int kodowanie) const
{
    // The current document's panel keeps naming the code page it was loaded in.
    const TEdytor *dokument = m_okno.aktualnyDokument();
    // For a UTF-8 document the argument is ignored.
    if (dokument && dokument->UTF8)
        return opisPanelu(*dokument).Tekst;
    return cp::OpisPaneluKodowania(kodowanie, dokument ? dokument->OryginalneKodowanie : TEdytor::NigdyNieWczytany)
        .Tekst;
}

}  // namespace shell
