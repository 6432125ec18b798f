/*
 * Runs the block commands against the current document's editor. OperacjeNaTekscie and the two
 * removal commands share one path: choose a line range, read it with czytajLinie, compute a new
 * list and hand both lists to zapiszLinie, so the result is complete before a line is written.
 * WklejJakoElementy converts the clipboard's text and inserts it at the selection, and TZ1Click
 * changes the selection mode and its check marks. The commands return early when there is no
 * current document or it has no editor.
 */
#include "shell/text_blocks/text_blocks_controller.h"

#include "platform/editor/editor_guards.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/code_pages/document_code_page.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "shell/text_blocks/block_operations.h"
#include "shell/text_blocks/editor_lines.h"
#include "shell/text_blocks/line_removal.h"
#include "shell/text_blocks/paste_as.h"
#include "shell/text_blocks/text_block_menus.h"
#include "shell/text_blocks/text_blocks_host.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QWidget>

namespace shell {

namespace {

// The input box's answer as a whole number: anything else counts as 0.
int liczbaBloku(const QString &odpowiedz)
{
    // Blanks around the number are allowed: " 12 " gives 12, while "12 cm", an empty answer and a
    // number too large for int give 0, which the caller treats as no usable value.
    bool ok = false;
    const int n = odpowiedz.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

TextBlocksController::TextBlocksController(OknoGlowne &okno, std::unique_ptr<TextBlocksHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

TextBlocksController::~TextBlocksController() = default;

void TextBlocksController::OperacjeNaTekscie(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodOperacjeNaTekscie);
    TEdytor *dokument = m_okno.aktualnyDokument();
    const int numer = numerPrzyciskuTekstu(sender);
    if (!dokument || !dokument->Edytor || numer < 1 || numer > 7 || dokument->Edytor->lineCount() == 0)
        return;
    ZajeteOkno zajete(m_okno);
    // The input boxes run the event loop: the document is looked up again after each.
    const auto otwarty = [this, dokument] { return m_okno.dokumenty().lista().indeks(dokument) >= 0; };
    try {
        TSynEdit &edytor = *dokument->Edytor;
        const ZakresLinii zakres = linieZaznaczenia(edytor);
        // Noted before the lines are rewritten, because the final caret position is worked out
        // from where the selection ended; without a selection the caret stands in for it.
        const BufferCoord koniecZaznaczenia = edytor.selAvail() ? edytor.selEnd() : edytor.caretXY();
        const Linie linie = czytajLinie(edytor, zakres);
        int margines = m_okno.ustawienia().KonfPMargSize;
        bool ok = false;
        Linie nowe;
        if (numer == 1) {
            const QString odpowiedz = platform::dialogs().input(m_okno.okno(), m_okno.komunikat(SlotLewyMarginesTytul),
                                                                m_okno.komunikat(SlotLewyMarginesPytanie),
                                                                QStringLiteral("5"), &ok);
            const int n = liczbaBloku(odpowiedz);
            // Cancelling, a document closed while the box was open and a margin of 0 or less all
            // leave the text as it was. otwarty() has to be asked before edytor is used again,
            // since the reference may no longer point to a live editor.
            if (!ok || !otwarty() || n <= 0)
                return;
            nowe = wetnij(linie, n);
        } else {
            // The margin is asked for only when najdluzszaPonad returns a positive value, which
            // becomes the suggested answer. An answer of 0 or less keeps the configured margin,
            // and a positive one also moves the editor's right edge.
            if (const int najdluzsza = najdluzszaPonad(linie, margines); najdluzsza > 0) {
                const QString odpowiedz = platform::dialogs().input(m_okno.okno(), m_okno.komunikat(SlotPrawyMargines),
                                                                    QStringLiteral("Podaj wartość prawego marginesu:"),
                                                                    QString::number(najdluzsza), &ok);
                if (!ok || !otwarty())
                    return;
                if (const int n = liczbaBloku(odpowiedz); n > 0) {
                    edytor.setRightEdge(n);
                    margines = n;
                }
            }
            switch (numer) {
            case 2:
                nowe = wyrownajDoLewej(linie);
                break;
            case 3:
                nowe = wysrodkuj(linie, margines);
                break;
            case 4:
                nowe = wyrownajDoPrawej(linie, margines);
                break;
            case 5:
                nowe = justuj(linie, margines);
                break;
            case 6:
                nowe = punktuj(linie);
                break;
            default:
                nowe = numeruj(linie);
                break;
            }
        }
        // Created after the input boxes have closed, so the guard spans just the write and the
        // caret move and ends with the try block.
        platform::WstrzymaneRysowanie wstrzymane(edytor);
        zapiszLinie(edytor, zakres, linie, nowe);
        // The selection collapses to where it ended.
        const int linia = std::min(koniecZaznaczenia.line, std::max(edytor.lineCount(), 1));
        edytor.setCaretXY({linia, std::min(koniecZaznaczenia.column, int(edytor.lines().line(linia).size()) + 1)});
    } catch (...) {
        platform::logIgnoredException();
    }
}

void TextBlocksController::UsuwanieDuplikaty(QObject *)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodUsuwanieDuplikaty);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    TSynEdit &edytor = *dokument->Edytor;
    platform::WstrzymaneRysowanie wstrzymane(edytor);
    QWidget *okno = m_okno.okno();
    const QString tytul = okno->windowTitle();
    // The title is copied into the guard, so it comes back after an exception too.
    const auto przywroc = qScopeGuard([okno, tytul] { okno->setWindowTitle(tytul); });
    try {
        const ZakresLinii zakres = edytor.selAvail() ? linieZaznaczenia(edytor) : wszystkieLinie(edytor);
        const Linie linie = czytajLinie(edytor, zakres);
        const QString postep = QStringLiteral("Vornik   ") + m_okno.komunikat(SlotUsuwanie) + QStringLiteral("...");
        const Linie nowe = bezDuplikatow(linie, zakres.pierwsza - 1, [&](int procent) {
            okno->setWindowTitle(postep + QString::number(procent) + QLatin1Char('%'));
        });
        zapiszLinie(edytor, zakres, linie, nowe);
    } catch (...) {
        platform::logIgnoredException();
    }
    // Outside the try block, so the caret goes to the top even when the removal failed.
    edytor.setCaretXY({1, 1});
}

void TextBlocksController::UsunPusteLinie(QObject *)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodUsunPusteLinie);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    TSynEdit &edytor = *dokument->Edytor;
    platform::WstrzymaneRysowanie wstrzymane(edytor);
    try {
        // Takes the whole document even when text is selected, unlike UsuwanieDuplikaty.
        const ZakresLinii zakres = wszystkieLinie(edytor);
        const Linie linie = czytajLinie(edytor, zakres);
        zapiszLinie(edytor, zakres, linie, bezPustych(linie));
    } catch (...) {
        platform::logIgnoredException();
    }
    edytor.setCaretXY({1, 1});
}

void TextBlocksController::TZ1Click(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodTZ1Click);
    TEdytor *dokument = m_okno.aktualnyDokument();
    TSynEdit *edytor = dokument ? dokument->Edytor : nullptr;
    if (!edytor)
        return;
    // The tag serves as an array index and as an enumeration value, so it is forced into 0 to 2; a
    // tag of 5 counts as 2.
    const int tryb = std::clamp(tag(sender), 0, 2);
    QAction *const pozycje[] = {TZ1, TZ2, TZ3};
    // setChecked does not emit triggered, so the handler does not call itself. The items are null
    // until zbudujPoleceniaTekstu has run.
    for (QAction *pozycja : pozycje)
        if (pozycja)
            pozycja->setChecked(false);
    edytor->setSelectionMode(static_cast<TSynEdit::SelectionMode>(tryb));
    if (pozycje[tryb])
        pozycje[tryb]->setChecked(true);
}

void TextBlocksController::WklejJakoElementy(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodWklejJakoElementy);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor || dokument->Edytor->readOnly())
        return;
    const QClipboard *schowek = m_host->schowekSystemowy();
    if (!schowek)
        schowek = QApplication::clipboard();
    TSynEdit &edytor = *dokument->Edytor;
    // The clipboard's text as typed: Polish letters in the document's code page, every
    // character in a UTF-8 document.
    const QByteArray tekst = edytor.bytesOf(schowek->text());
    const QByteArray wynik = tekstWklejJako(tag(sender), tekst, ProbkaDokumentu(dokument).dokument());
    // An empty result, as from an unknown tag, is not passed on, so a selection is not replaced
    // with nothing.
    if (!wynik.isEmpty())
        edytor.setSelText(wynik);
}

}  // namespace shell
