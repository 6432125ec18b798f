/*
 * Turns the text before the caret into hints: prototype panes laid over the editor, and entries in
 * the hint list reached through the host. zbuduj has to run first, because AutoPodpowiedzi gives
 * no hints until both panes exist. KrokPodpowiedzi reads the caret's context, lets AutoPodpowiedzi
 * show a pane or fill the list, and then selects the row that matches the typed segment.
 * ListaNaZadanie fills the same list from the blocks around the caret instead. The list takes
 * bytes, so the analyser's strings are encoded as cp1250 on the way.
 */
#include "authoring/hints/hints_controller.h"

#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/hint_list/hint_placement.h"
#include "authoring/hints/automatic_hints.h"
#include "authoring/hints/hint_context.h"
#include "authoring/hints/hints_host.h"
#include "authoring/hints/on_demand_list.h"
#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/hint_popup_counter.h"

namespace authoring {

namespace {

// Pixels allowed for each byte of a prototype when its pane is sized: 20 bytes make a pane 160
// wide.
enum : int { kSzerokoscZnaku = 8 };

QList<QByteArray> naBajty(const QStringList &lista)
{
    QList<QByteArray> bajty;
    bajty.reserve(lista.size());
    for (const QString &s : lista)
        bajty.append(platform::cp1250::encode(s));
    return bajty;
}

}  // namespace

// The controller owns the host but only refers to the window, so the window must outlive it.
HintsController::HintsController(shell::OknoGlowne &okno, std::unique_ptr<HintsHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

// Defined here, where HintsHost is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
HintsController::~HintsController() = default;

void HintsController::zbuduj()
{
    // Both panes are made together, so the first stands for both and a second call changes
    // nothing.
    if (Podpowiedz)
        return;
    // Over the editor like the hint list.
    const shell::Formularz f(m_okno.okno());
    for (TSynEdit **pole : {&Podpowiedz, &Podpowiedz2}) {
        auto *p = f.nowy<TSynEdit>(pole == &Podpowiedz ? "Podpowiedz" : "Podpowiedz2");
        p->setFrameShape(QFrame::NoFrame);
        // A pane that takes no focus leaves the keyboard with the editor while the user types.
        p->setFocusPolicy(Qt::NoFocus);
        TSynEdit::Gutter gutter = p->gutter();
        gutter.visible = false;
        p->setGutter(gutter);
        p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setReadOnly(true);
        p->hide();
        *pole = p;
    }
}

void HintsController::KrokPodpowiedzi(TSynEdit *edytor)
{
    TPoleHint *PoleHint = m_host->poleHint();
    // While text is selected the step leaves the list and the panes as they are.
    if (!PoleHint || !edytor || edytor->selAvail())
        return;
    try {
        const KontekstPodpowiedzi k = kontekstPodpowiedzi(edytor->lineCharacters(edytor->caretY()), edytor->caretX());
        if (k.pusty) {
            UkryjPodpowiedzi();
            PoleHint->hide();
            PoleHint->clear();
        } else {
            // A prototype shows while its call's bracket is open.
            if (!k.otwartyNawias)
                UkryjPodpowiedzi();
            // This has to come before the search below, since it may refill the list that the
            // search runs over.
            if (k.automatyczne()) {
                AutoPodpowiedzi(k.slowo, k.nawias);
            } else if (!k.zamkniety || k.komentarz) {
                // Plain text, an unclosed tag or a comment ends the hints. Inside a closed tag the
                // list is left alone, so its selection can still follow the typing.
                UkryjPodpowiedzi();
                PoleHint->hide();
                PoleHint->clear();
            }
            // Both sides are upper-cased, so "wr" finds "Write", and the first matching row wins.
            // An empty segment is a prefix of everything and selects row 0 of a filled list.
            const QByteArray szukany = k.segment.toUpper();
            int znaleziony = -1;
            for (int i = 0; i < PoleHint->count(); ++i)
                if (PoleHint->wpis(i).toUpper().startsWith(szukany)) {
                    znaleziony = i;
                    break;
                }
            if (znaleziony >= 0) {
                PoleHint->setCurrentRow(znaleziony);
                m_host->tekstPodpowiedzi() = k.segment;
            } else {
                // Nothing matched, perhaps because the list was just cleared, so the remembered
                // text goes too.
                m_host->tekstPodpowiedzi().clear();
                m_okno.ustawFocus();
            }
        }
        m_host->umiescPoleHint();
    } catch (...) {
        platform::logIgnoredException();
    }
}

void HintsController::UkryjPodpowiedzi()
{
    // The panes are null until zbuduj has run, and the hint step may get here earlier.
    if (Podpowiedz)
        Podpowiedz->hide();
    if (Podpowiedz2)
        Podpowiedz2->hide();
}

void HintsController::PokazPodpowiedz(TSynEdit *pole, const QByteArray &tekst)
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    TSynEdit *edytor = dokument ? dokument->Edytor : nullptr;
    if (!pole || !edytor)
        return;
    pole->setReadOnly(false);
    pole->loadText(tekst);
    pole->setReadOnly(true);
    // The size is set before the place is worked out, because polozeniePodpowiedzi takes the
    // pane's size. An empty text still gets the width of one character.
    pole->resize(qMax(1, int(tekst.size())) * kSzerokoscZnaku, edytor->lineHeight() + 4);
    QWidget *widok = edytor->viewport();
    const QPoint p = polozeniePodpowiedzi(edytor->caretPixelPos(), edytor->lineHeight(), widok->size(), pole->size());
    // The place is in viewport coordinates while the pane lies over the window, so it is mapped
    // up. mapTo needs the window to be an ancestor of the viewport.
    pole->move(widok->mapTo(m_okno.okno(), p));
    pole->show();
    pole->raise();
}

// The sources are tried in a fixed order: hint table, own functions, object methods, PHP
// variables, JavaScript members. One that applies and has a hint ends the search, so the order
// decides which hint wins.
void HintsController::AutoPodpowiedzi(const QByteArray &word, bool bracket)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodAutoPodpowiedzi);
    TEdytor *dokument = m_okno.aktualnyDokument();
    TPoleHint *PoleHint = m_host->poleHint();
    if (!dokument || !PoleHint || !Podpowiedz || !Podpowiedz2)
        return;
    try {
        const shell::Ustawienia &u = m_okno.ustawienia();
        const QByteArray slowo = word.toLower();
        // A lone bracket or dot names nothing to look up, and a word that starts with "<" belongs
        // to a tag.
        if (slowo == "(" || slowo == "." || slowo.startsWith('<'))
            return;
        const QByteArray klucz = kluczPrototypu(word);

        // A prototype from the hint table.
        if (const int tabela = tabelaHintow(dokument->TypPliku, u.Konf_PodpowiedziPHP);
            tabela > 0 && Podpowiedz2->isHidden()) {
            // Each pane is shown only while the other is hidden, since both would be placed at the
            // same caret.
            const QList<QByteArray> &pozycje = m_host->hintPomoc()[tabela].Pozycje;
            if (const int i = znajdzPrototyp(pozycje, klucz); i >= 0) {
                PokazPodpowiedz(Podpowiedz, pozycje.at(i));
                return;
            }
        }
        // A prototype of the document's own function.
        if (u.Konf_PodpowiedziPHP && Podpowiedz->isHidden()) {
            const QStringList &zmienne = m_host->listaZmiennych();
            if (const int i = znajdzWlasnaFunkcje(zmienne, klucz); i >= 0) {
                PokazPodpowiedz(Podpowiedz2, platform::cp1250::encode(zmienne.at(i)));
                return;
            }
        }
        // The methods of an object the analyser knows.
        if (word.contains("->") && !bracket) {
            PoleHint->clear();
            PoleHint->Hint = QStringLiteral("JS");
            for (const QString &metoda : metodyObiektu(word, m_host->listaObiektow(), m_host->listaFunkcji()))
                PoleHint->dodaj(platform::cp1250::encode(metoda));
            // With no methods found the search goes on, now with an emptied list.
            if (PoleHint->count() > 0) {
                m_host->umiescPoleHint();
                m_host->licznikPodpowiedzi().restart();
                m_host->ukryjRamke();
                return;
            }
        }
        // PHP variables.
        if (zmiennaPHP(word) && PoleHint->isHidden()) {
            PoleHint->clear();
            PoleHint->Hint = QStringLiteral("JS");
            for (const QString &zmienna : zmiennePHP(m_host->listaObiektow()))
                PoleHint->dodaj(platform::cp1250::encode(zmienna));
            m_host->umiescPoleHint();
            m_host->licznikPodpowiedzi().restart();
            m_host->ukryjRamke();
            return;
        }
        // JavaScript members.
        const CzlonkowieJS czlonkowie = czlonkowieJS(word, m_host->funkcjeJS());
        if (czlonkowie.zamknij) {
            m_host->ukryjPoleHint();
            m_host->aktualnyZnacznik().clear();
            return;
        }
        // A visible list is not refilled here; KrokPodpowiedzi then only moves the selection in
        // it. The members are worked out before this test because zamknij has to close a visible
        // list too.
        if (PoleHint->isHidden() && u.Konf_PodpowiedziJS) {
            PoleHint->clear();
            PoleHint->Hint = QStringLiteral("JS");
            for (const QByteArray &czlonek : czlonkowie.wpisy)
                PoleHint->dodaj(czlonek);
            if (PoleHint->count() == 0) {
                PoleHint->hide();
            } else {
                m_host->umiescPoleHint();
                m_host->licznikPodpowiedzi().restart();
            }
            m_host->ukryjRamke();
        }
    } catch (...) {
        platform::logIgnoredException();
    }
}

void HintsController::ListaNaZadanie()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodListaNaZadanie);
    TEdytor *dokument = m_okno.aktualnyDokument();
    TPoleHint *PoleHint = m_host->poleHint();
    if (!dokument || !PoleHint)
        return;
    try {
        TSynEdit *edytor = dokument->Edytor;
        // The list starts empty so that its rows line up with the indexes of wpisy, which
        // wpisDoWybrania returns and setCurrentRow takes below.
        PoleHint->clear();
        // The lines come through a callback, so only those the backward search reaches are
        // fetched.
        const BlokiPrzedKursorem bloki = blokiPrzedKursorem([edytor](int i) { return edytor->lineCharacters(i); },
                                                            edytor->caretY(), edytor->caretX());
        const QList<QByteArray> wpisy = listaNaZadanie(bloki, naBajty(m_host->listaZmiennych()));
        for (const QByteArray &wpis : wpisy)
            PoleHint->dodaj(wpis);
        if (PoleHint->count() > 0) {
            m_host->umiescPoleHint();
            m_host->licznikPodpowiedzi().restart();
            m_host->ukryjRamke();
            PoleHint->Hint = QStringLiteral("INLINE");
            PoleHint->show();
            PoleHint->raise();
        }
        // With no entries this gives -1, and nothing is selected in the empty list.
        const int wybrany = wpisDoWybrania(wpisy, edytor->lineCharacters(edytor->caretY()), edytor->caretX());
        if (wybrany >= 0) {
            PoleHint->setCurrentRow(wybrany);
            PoleHint->scrollToItem(PoleHint->currentItem(), QAbstractItemView::PositionAtTop);
        }
    } catch (...) {
        platform::logIgnoredException();
    }
}

}  // namespace authoring
