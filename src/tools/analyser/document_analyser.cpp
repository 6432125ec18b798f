/*
 * Runs the analysis in a worker thread and shows its result on the main thread. analizuj checks
 * whether a run is due, notes its inputs in m_zlecone and starts a thread on a copy of the text;
 * the gotowe signal brings the result to zastosuj, and finished brings the thread to koniecWatku
 * for deletion. The host's analizaTrwa flag keeps a second run from starting meanwhile. m_ostatnie
 * holds what the shown results came from, which lets scheduled runs skip an unchanged document,
 * while SumaAnalizy helps decide whether the shown tree is kept.
 */
#include "tools/analyser/document_analyser.h"

#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/tag.h"
#include "tools/analyser/analyser_host.h"
#include "tools/analyser/analysis_lists.h"
#include "tools/analyser/analysis_result.h"
#include "tools/analyser/analysis_tree.h"
#include "tools/analyser/tanalizatorpliku.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace tools {

DocumentAnalyser::DocumentAnalyser(AnalyserHost &host, ListyAnalizy &listy, const WidzetyAnalizy &widzety,
                                   QObject *parent)
        : QObject(parent), m_host(host), m_listy(listy), m_w(widzety)
{
}

// The host may be half gone here: the thread is stopped without telling it.
DocumentAnalyser::~DocumentAnalyser()
{
    m_zatrzymany = true;
    delete m_analizator;
}

bool DocumentAnalyser::panelAnalizyWidoczny() const
{
    return !m_w.Prawy_Pasek->isHidden() && m_w.PageControl2->currentWidget() == m_w.ZakladkaAnal;
}

void DocumentAnalyser::AnalizaDokumentu() { analizuj(false); }

void DocumentAnalyser::AnalizaZaplanowana() { analizuj(true); }

void DocumentAnalyser::analizuj(bool zaplanowana)
{
    TEdytor *dokument = m_host.aktualnyDokument();
    if (!dokument || !dokument->Edytor || m_host.analizaTrwa() || m_zatrzymany)
        return;
    if (m_listy.BlokadaAnalizy || !m_w.komplet())
        return;
    if (dokument->Edytor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) == 0)
        return;
    const QString sciezka = dokument->NazwaPliku;
    // A tag of 1 on AnalizaOn means switched off. With the lock box checked only the document
    // named in PlikAnalizy is scanned; others can still get statistics.
    const bool skanuj = shell::tag(m_w.AnalizaOn) != 1 && (!m_w.AnalizaBlokada->isChecked() || sciezka == PlikAnalizy)
                        && dokument->TypPliku >= 1 && dokument->TypPliku <= 6 && m_host.autoAnaliza();
    WejscieAnalizy wejscie;
    wejscie.dokument = dokument;
    wejscie.edytor = dokument->Edytor;
    wejscie.zmiany = dokument->Edytor->changeCount();
    wejscie.sciezka = sciezka;
    wejscie.widoczny = panelAnalizyWidoczny();
    wejscie.drzewo = skanuj && wejscie.widoczny;
    wejscie.statystyki = !m_w.Statystyki.PanelAnaliza->isHidden();
    wejscie.dolaczenia = m_host.autoAnalizaGl();
    wejscie.znakiSlowa = m_host.znakiSlowa();
    wejscie.utf8 = dokument->Edytor->byteForm() == TSynEdit::ByteForm::Utf8;
    // Checked before anything is cleared: a skipped run leaves what is shown as it is.
    if (zaplanowana && m_ostatnie && bezZmian(*m_ostatnie, wejscie))
        return;
    // From here until a result is applied there is nothing to compare with, so a run that gets
    // dropped doesn't make the schedule skip the next one.
    m_ostatnie.reset();
    ZlecenieAnalizy z;
    m_host.tekstStatusu(m_host.komunikat(shell::SlotAnaliza) + QStringLiteral("..."));
    z.statystyki = wejscie.statystyki;
    z.znakiSlowa = wejscie.znakiSlowa;
    z.utf8 = wejscie.utf8;
    // Emptied at once, so that the lists don't hold an earlier run's names while the worker runs.
    if (skanuj)
        m_listy.ustawListy({}, {}, {});
    m_drzewo = wejscie.drzewo;
    z.skanuj = m_drzewo;
    if (m_drzewo)
        m_w.Tree2->clear();
    if (!z.skanuj && !z.statystyki) {
        m_host.statusGotowy();
        return;
    }
    // The worker's copy of the text is taken only when there is work for it.
    z.dokument.tekst = dokument->Edytor->text();
    // Only a saved document has a folder that its includes are found in.
    z.dokument.sciezka = QFileInfo(sciezka).isAbsolute() ? sciezka : QString();
    z.dokument.dolaczenia = wejscie.dolaczenia;
    m_dokument = dokument;
    m_edytor = dokument->Edytor;
    m_sciezka = sciezka;
    m_zlecone = std::move(wejscie);
    m_host.analizaTrwa() = true;
    m_analizator = new TAnalizatorPliku(std::move(z), this);
    // Queued, so that both slots run on this object's thread and not on the worker's.
    connect(m_analizator, &TAnalizatorPliku::gotowe, this, &DocumentAnalyser::zastosuj, Qt::QueuedConnection);
    connect(m_analizator, &QThread::finished, this, &DocumentAnalyser::koniecWatku, Qt::QueuedConnection);
    m_analizator->start();
}

void DocumentAnalyser::koniecWatku()
{
    if (auto *watek = qobject_cast<TAnalizatorPliku *>(sender())) {
        // zastosuj clears the flag before the thread ends, so a newer run may hold it by now; an
        // old thread's end must not clear it for that run.
        if (watek == m_analizator)
            m_host.analizaTrwa() = false;
        watek->deleteLater();
    }
}

void DocumentAnalyser::zastosuj(const std::shared_ptr<const WynikAnalizy> &wynik)
{
    auto *watek = qobject_cast<TAnalizatorPliku *>(sender());
    if (m_zatrzymany || !wynik || wynik->zatrzymany || (watek && watek->zatrzymany()))
        return;
    // A result for a document closed meanwhile is dropped.
    if (!m_dokument || !m_edytor || !m_host.dokumentOtwarty(m_dokument) || m_dokument->Edytor != m_edytor) {
        // m_dokument is a bare pointer, so the host is asked above whether it is still open before
        // its Edytor is read. The flag is left to koniecWatku here.
        m_host.statusGotowy();
        return;
    }
    // What this run leaves on show, for the schedule to compare with.
    WejscieAnalizy wykonane = std::move(m_zlecone);
    wykonane.drzewo = false;
    wykonane.widoczny = panelAnalizyWidoczny();
    wykonane.statystyki = wykonane.statystyki && wynik->statystykiGotowe;
    wykonane.pliki = wynik->pliki;
    if (wynik->skanowano) {
        m_listy.ustawListy(wynik->funkcje.wpisy(), wynik->obiekty.wpisy(), wynik->zmienne.wpisy());
        // The tab may have been hidden during the run; then the trees stay as they were and drzewo
        // stays false in the record.
        if (m_drzewo && panelAnalizyWidoczny()) {
            wykonane.drzewo = true;
            wypelnijDrzewo(m_w.Tree2, wynik->wezly);
            if (m_w.Tree2->topLevelItemCount() == 0) {
                // Tree22 and SumaAnalizy are both left alone here, so they still belong together
                // if the same checksum comes back later.
                pokazPanelAnalizy(m_w, true);
            } else {
                const quint64 suma = wynik->suma.wartosc();
                // An unchanged checksum keeps the shown tree and what is expanded in it, with
                // each node's line brought up to date.
                if (suma != SumaAnalizy || !przepiszLinie(m_w.Tree2, m_w.Tree22))
                    kopiujDrzewo(m_w.Tree2, m_w.Tree22);
                pokazPanelAnalizy(m_w, false);
                SumaAnalizy = suma;
            }
        }
        PlikAnalizy = m_sciezka;
    }
    if (wynik->statystykiGotowe) {
        if (panelAnalizyWidoczny())
            m_w.Statystyki.ANR[1]->setText(QFileInfo(m_sciezka).fileName());
        m_w.Statystyki.ANR[4]->setText(QString::number(wynik->statystyki.litery));
        m_w.Statystyki.ANR[5]->setText(QString::number(wynik->statystyki.slowa));
        m_w.Statystyki.ANR[6]->setText(QString::number(wynik->statystyki.zdania));
    }
    m_ostatnie = std::move(wykonane);
    m_host.statusGotowy();
    // The run is over once its result shows, not when its thread has wound down: a run asked
    // for from here on starts afresh instead of being dropped.
    if (watek && watek == m_analizator)
        m_host.analizaTrwa() = false;
    emit zastosowano();
}

void DocumentAnalyser::Zatrzymaj()
{
    // Stays set: analizuj starts nothing more, and zastosuj ignores a result already queued.
    m_zatrzymany = true;
    if (m_analizator) {
        m_analizator->Zatrzymaj();
        // A QThread must not be destroyed while it runs, hence the wait before the delete.
        m_analizator->wait();
        delete m_analizator;
        m_host.analizaTrwa() = false;
    }
}

void DocumentAnalyser::AnalizaONClick()
{
    const int wylaczona = shell::tag(m_w.AnalizaOn) == 1 ? 0 : 1;
    shell::setTag(m_w.AnalizaOn, wylaczona);
    // Done before the run, because analizuj reads from PanelAnaliza whether statistics are wanted.
    if (wylaczona == 1)
        pokazPanelAnalizy(m_w, true);
    AnalizaDokumentu();
}

void DocumentAnalyser::AnalizaBlokadaClick()
{
    if (TEdytor *dokument = m_host.aktualnyDokument())
        PlikAnalizy = dokument->NazwaPliku;
}

void DocumentAnalyser::idzDoLinii(int linia)
{
    // Asked anew, since Tree2DblClick may just have switched documents. Lines count from 1, so the
    // 0 of a node without a line goes nowhere.
    TEdytor *dokument = m_host.aktualnyDokument();
    if (!dokument || !dokument->Edytor || linia < 1)
        return;
    TSynEdit *e = dokument->Edytor;
    e->setTopLine(linia);
    e->setCaretXY({linia, 5});
    m_host.ustawFocus();
}

void DocumentAnalyser::Tree2DblClick()
{
    const CelSkoku cel = celWezla(m_w.Tree22 ? m_w.Tree22->currentItem() : nullptr);
    if (cel.rodzaj == CelSkoku::Nic)
        return;
    if (!cel.plik.isEmpty()) {
        TEdytor *dokument = m_host.aktualnyDokument();
        const QString folder = dokument ? QFileInfo(dokument->NazwaPliku).absolutePath() : QString();
        m_host.przejdzDoDokumentu(folder + QLatin1Char('/') + cel.plik);
    } else if (m_w.AnalizaBlokada->isChecked() && !PlikAnalizy.isEmpty()) {
        // A locked tree may belong to a document other than the current one, so that one is
        // brought up before the line is applied.
        m_host.przejdzDoDokumentu(PlikAnalizy);
    }
    if (cel.rodzaj == CelSkoku::Linia)
        idzDoLinii(cel.linia);
}

}  // namespace tools
