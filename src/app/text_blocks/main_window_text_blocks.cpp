// The main window's block commands on the current document: the text toolbar, duplicate and
// empty line removal, the selection mode and "Wklej jako".
#include "app/main_window/tmglowny.h"

#include "platform/editor/editor_guards.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "shell/code_pages/document_code_page.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/text_blocks/block_operations.h"
#include "shell/text_blocks/editor_lines.h"
#include "shell/text_blocks/line_removal.h"
#include "shell/text_blocks/paste_as.h"
#include "app/text_blocks/text_block_menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>

namespace {

enum : int {
    SlotLewyMarginesTytul = 44,
    SlotLewyMarginesPytanie = 45,
    SlotPrawyMargines = 46,
    SlotUsuwanie = 109,
};

// The input box's answer as a whole number: anything else counts as 0.
int liczba(const QString &odpowiedz)
{
    bool ok = false;
    const int n = odpowiedz.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

void TMGlowny::OperacjeNaTekscie(QObject *sender)
{
    platform::OperationCode code(KodOperacji, 10124);
    TEdytor *dokument = AktualnyDokument();
    const int numer = shell::numerPrzyciskuTekstu(sender);
    if (!dokument || !dokument->Edytor || numer < 1 || numer > 7 || dokument->Edytor->lineCount() == 0)
        return;
    shell::ZajeteOkno zajete(*this);
    // The input boxes run the event loop: the document is looked up again after each.
    const auto otwarty = [this, dokument] { return m_dokumenty->lista().indeks(dokument) >= 0; };
    try {
        TSynEdit &edytor = *dokument->Edytor;
        const shell::ZakresLinii zakres = shell::linieZaznaczenia(edytor);
        const BufferCoord koniecZaznaczenia = edytor.selAvail() ? edytor.selEnd() : edytor.caretXY();
        const shell::Linie linie = shell::czytajLinie(edytor, zakres);
        int margines = KonfPMargSize;
        bool ok = false;
        shell::Linie nowe;
        if (numer == 1) {
            const QString odpowiedz = platform::dialogs().input(this, Komunikat(SlotLewyMarginesTytul),
                                                                Komunikat(SlotLewyMarginesPytanie), QStringLiteral("5"), &ok);
            const int n = liczba(odpowiedz);
            if (!ok || !otwarty() || n <= 0)
                return;
            nowe = shell::wetnij(linie, n);
        } else {
            if (const int najdluzsza = shell::najdluzszaPonad(linie, margines); najdluzsza > 0) {
                const QString odpowiedz = platform::dialogs().input(this, Komunikat(SlotPrawyMargines),
                                                                    QStringLiteral("Podaj wartość prawego marginesu:"),
                                                                    QString::number(najdluzsza), &ok);
                if (!ok || !otwarty())
                    return;
                if (const int n = liczba(odpowiedz); n > 0) {
                    edytor.setRightEdge(n);
                    margines = n;
                }
            }
            switch (numer) {
            case 2: nowe = shell::wyrownajDoLewej(linie); break;
            case 3: nowe = shell::wysrodkuj(linie, margines); break;
            case 4: nowe = shell::wyrownajDoPrawej(linie, margines); break;
            case 5: nowe = shell::justuj(linie, margines); break;
            case 6: nowe = shell::punktuj(linie); break;
            default: nowe = shell::numeruj(linie); break;
            }
        }
        platform::WstrzymaneRysowanie wstrzymane(edytor);
        shell::zapiszLinie(edytor, zakres, linie, nowe);
        // The selection collapses to where it ended.
        const int linia = std::min(koniecZaznaczenia.line, std::max(edytor.lineCount(), 1));
        edytor.setCaretXY({linia, std::min(koniecZaznaczenia.column, int(edytor.lines().line(linia).size()) + 1)});
    } catch (...) {
    }
}

void TMGlowny::UsuwanieDuplikaty(QObject *)
{
    platform::OperationCode code(KodOperacji, 10125);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    TSynEdit &edytor = *dokument->Edytor;
    platform::WstrzymaneRysowanie wstrzymane(edytor);
    const QString tytul = windowTitle();
    const auto przywroc = qScopeGuard([this, tytul] { setWindowTitle(tytul); });
    try {
        const shell::ZakresLinii zakres = edytor.selAvail() ? shell::linieZaznaczenia(edytor) : shell::wszystkieLinie(edytor);
        const shell::Linie linie = shell::czytajLinie(edytor, zakres);
        const QString postep = QStringLiteral("Vornik   ") + Komunikat(SlotUsuwanie) + QStringLiteral("...");
        const shell::Linie nowe = shell::bezDuplikatow(linie, zakres.pierwsza - 1, [&](int procent) {
            setWindowTitle(postep + QString::number(procent) + QLatin1Char('%'));
        });
        shell::zapiszLinie(edytor, zakres, linie, nowe);
    } catch (...) {
    }
    edytor.setCaretXY({1, 1});
}

void TMGlowny::UsunPusteLinie(QObject *)
{
    platform::OperationCode code(KodOperacji, 10126);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    TSynEdit &edytor = *dokument->Edytor;
    platform::WstrzymaneRysowanie wstrzymane(edytor);
    try {
        const shell::ZakresLinii zakres = shell::wszystkieLinie(edytor);
        const shell::Linie linie = shell::czytajLinie(edytor, zakres);
        shell::zapiszLinie(edytor, zakres, linie, shell::bezPustych(linie));
    } catch (...) {
    }
    edytor.setCaretXY({1, 1});
}

void TMGlowny::TZ1Click(QObject *sender)
{
    platform::OperationCode code(KodOperacji, 9956);
    TSynEdit *edytor = AktualnyEdytor();
    if (!edytor)
        return;
    const int tryb = std::clamp(shell::tag(sender), 0, 2);
    QAction *const pozycje[] = {TZ1, TZ2, TZ3};
    for (QAction *pozycja : pozycje)
        if (pozycja)
            pozycja->setChecked(false);
    edytor->setSelectionMode(static_cast<TSynEdit::SelectionMode>(tryb));
    if (pozycje[tryb])
        pozycje[tryb]->setChecked(true);
}

void TMGlowny::WklejJakoElementy(QObject *sender)
{
    platform::OperationCode code(KodOperacji, 10066);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !dokument->Edytor || dokument->Edytor->readOnly())
        return;
    const QClipboard *schowek = SchowekSystemowy ? SchowekSystemowy : QApplication::clipboard();
    TSynEdit &edytor = *dokument->Edytor;
    // The clipboard's text as typed: Polish letters in the document's code page.
    const QByteArray tekst = edytor.typedText(platform::cp1250::encode(schowek->text()));
    const QByteArray wynik = shell::tekstWklejJako(shell::tag(sender), tekst, shell::ProbkaDokumentu(dokument).dokument());
    if (!wynik.isEmpty())
        edytor.setSelText(wynik);
}
