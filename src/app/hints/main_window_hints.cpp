// The main window's hint sources: the hint step after the tag step, the automatic hints it
// starts (prototype panes and member lists) and the hint list on demand.
#include "app/main_window/tmglowny.h"

#include "shell/timer/timer_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/hint_list/hint_placement.h"
#include "authoring/hints/automatic_hints.h"
#include "authoring/hints/hint_context.h"
#include "authoring/hints/on_demand_list.h"
#include "authoring/inspector/inspector_rows.h"
#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"

namespace {

enum : int { KodAutoPodpowiedzi = 10145, KodListaNaZadanie = 10146, kSzerokoscZnaku = 8 };

QList<QByteArray> naBajty(const QStringList &lista)
{
    QList<QByteArray> bajty;
    bajty.reserve(lista.size());
    for (const QString &s : lista)
        bajty.append(platform::cp1250::encode(s));
    return bajty;
}

}  // namespace

void TMGlowny::KrokPodpowiedzi(TSynEdit *edytor)
{
    if (!PoleHint || !edytor || edytor->selAvail())
        return;
    try {
        const authoring::KontekstPodpowiedzi k = authoring::kontekstPodpowiedzi(edytor->lineText(), edytor->caretX());
        if (k.pusty) {
            UkryjPodpowiedzi();
            PoleHint->hide();
            PoleHint->clear();
        } else {
            // A prototype shows while its call's bracket is open.
            if (!k.otwartyNawias)
                UkryjPodpowiedzi();
            if (k.automatyczne()) {
                AutoPodpowiedzi(k.slowo, k.nawias);
            } else if (!k.zamkniety || k.komentarz) {
                UkryjPodpowiedzi();
                PoleHint->hide();
                PoleHint->clear();
            }
            const QByteArray szukany = k.segment.toUpper();
            int znaleziony = -1;
            for (int i = 0; i < PoleHint->count(); ++i)
                if (PoleHint->wpis(i).toUpper().startsWith(szukany)) {
                    znaleziony = i;
                    break;
                }
            if (znaleziony >= 0) {
                PoleHint->setCurrentRow(znaleziony);
                TekstPodpowiedzi = k.segment;
            } else {
                TekstPodpowiedzi.clear();
                UstawFocus();
            }
        }
        UmiescPoleHint();
    } catch (...) {
    }
}

void TMGlowny::UkryjPodpowiedzi()
{
    if (Podpowiedz)
        Podpowiedz->hide();
    if (Podpowiedz2)
        Podpowiedz2->hide();
}

void TMGlowny::PokazPodpowiedz(TSynEdit *pole, const QByteArray &tekst)
{
    TSynEdit *edytor = AktualnyEdytor();
    if (!pole || !edytor)
        return;
    pole->setReadOnly(false);
    pole->loadText(tekst);
    pole->setReadOnly(true);
    pole->resize(qMax(1, int(tekst.size())) * kSzerokoscZnaku, edytor->lineHeight() + 4);
    QWidget *widok = edytor->viewport();
    const QPoint p = authoring::polozeniePodpowiedzi(edytor->caretPixelPos(), edytor->lineHeight(), widok->size(),
                                                     pole->size());
    pole->move(widok->mapTo(this, p));
    pole->show();
    pole->raise();
}

void TMGlowny::AutoPodpowiedzi(const QByteArray &word, bool bracket)
{
    platform::OperationCode code(KodOperacji, KodAutoPodpowiedzi);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !PoleHint || !Podpowiedz || !Podpowiedz2)
        return;
    try {
        const QByteArray slowo = word.toLower();
        if (slowo == "(" || slowo == "." || slowo.startsWith('<'))
            return;
        const QByteArray klucz = authoring::kluczPrototypu(word);

        // A prototype from the hint table.
        if (const int tabela = authoring::tabelaHintow(dokument->TypPliku, Konf_PodpowiedziPHP);
            tabela > 0 && Podpowiedz2->isHidden()) {
            const QList<QByteArray> &pozycje = HintPomoc[tabela].Pozycje;
            if (const int i = authoring::znajdzPrototyp(pozycje, klucz); i >= 0) {
                PokazPodpowiedz(Podpowiedz, pozycje.at(i));
                return;
            }
        }
        // A prototype of the document's own function.
        if (Konf_PodpowiedziPHP && Podpowiedz->isHidden()) {
            if (const int i = authoring::znajdzWlasnaFunkcje(ListaZmiennych, klucz); i >= 0) {
                PokazPodpowiedz(Podpowiedz2, platform::cp1250::encode(ListaZmiennych.at(i)));
                return;
            }
        }
        // The methods of an object the analyser knows.
        if (word.contains("->") && !bracket) {
            PoleHint->clear();
            PoleHint->Hint = QStringLiteral("JS");
            for (const QString &metoda : authoring::metodyObiektu(word, ListaObiektow, ListaFunkcji))
                PoleHint->dodaj(platform::cp1250::encode(metoda));
            if (PoleHint->count() > 0) {
                UmiescPoleHint();
                czas().StanCzasu.hint.restart();
                Ramka->hide();
                return;
            }
        }
        // PHP variables.
        if (authoring::zmiennaPHP(word) && PoleHint->isHidden()) {
            PoleHint->clear();
            PoleHint->Hint = QStringLiteral("JS");
            for (const QString &zmienna : authoring::zmiennePHP(ListaObiektow))
                PoleHint->dodaj(platform::cp1250::encode(zmienna));
            UmiescPoleHint();
            czas().StanCzasu.hint.restart();
            Ramka->hide();
            return;
        }
        // JavaScript members.
        const authoring::CzlonkowieJS czlonkowie = authoring::czlonkowieJS(word, FunkcjeJS);
        if (czlonkowie.zamknij) {
            UkryjPoleHint();
            AktualnyZnacznik.clear();
            return;
        }
        if (PoleHint->isHidden() && Konf_PodpowiedziJS) {
            PoleHint->clear();
            PoleHint->Hint = QStringLiteral("JS");
            for (const QByteArray &czlonek : czlonkowie.wpisy)
                PoleHint->dodaj(czlonek);
            if (PoleHint->count() == 0) {
                PoleHint->hide();
            } else {
                UmiescPoleHint();
                czas().StanCzasu.hint.restart();
            }
            Ramka->hide();
        }
    } catch (...) {
    }
}

void TMGlowny::ListaNaZadanie()
{
    platform::OperationCode code(KodOperacji, KodListaNaZadanie);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !PoleHint)
        return;
    try {
        TSynEdit *edytor = dokument->Edytor;
        PoleHint->clear();
        const authoring::BlokiPrzedKursorem bloki = authoring::blokiPrzedKursorem(
            [edytor](int i) { return edytor->lines().line(i); }, edytor->caretY(), edytor->caretX());
        const QList<QByteArray> wpisy = authoring::listaNaZadanie(bloki, naBajty(ListaZmiennych));
        for (const QByteArray &wpis : wpisy)
            PoleHint->dodaj(wpis);
        if (PoleHint->count() > 0) {
            UmiescPoleHint();
            czas().StanCzasu.hint.restart();
            Ramka->hide();
            PoleHint->Hint = QStringLiteral("INLINE");
            PoleHint->show();
            PoleHint->raise();
        }
        const int wybrany = authoring::wpisDoWybrania(wpisy, edytor->lineText(), edytor->caretX());
        if (wybrany >= 0) {
            PoleHint->setCurrentRow(wybrany);
            PoleHint->scrollToItem(PoleHint->currentItem(), QAbstractItemView::PositionAtTop);
        }
    } catch (...) {
    }
}
