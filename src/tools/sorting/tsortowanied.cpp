/*
 * Runs one sort for each window: the timer's first tick copies the editor's text, splits it into
 * records that hold offsets into that copy, sorts the records and, after a yes, writes the joined
 * text back. The progress steps serve events, so a close, an edit or the end of the editor can
 * arrive in the middle of the sort. Przerwij, the change count and the guarded m_edytor carry that
 * news to the code that resumes. A close during the sort only asks it to stop; the window closes
 * once the sort has returned.
 */
#include "tools/sorting/tsortowanied.h"

#include "authoring/insertion/insertion_target.h"
#include "platform/editor/editor_guards.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/tag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

// m_edytor is a guarded pointer that turns null when the editor is destroyed, while dokument
// inside m_kontekst stays a plain pointer.
TSortowanieD::TSortowanieD(const tools::KontekstSortowania &kontekst, QWidget *parent)
        : QDialog(parent), m_kontekst(kontekst), m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    setObjectName(QStringLiteral("SortowanieD"));
    setWindowTitle(QStringLiteral("Sortowanie"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    const shell::Formularz f(this);
    Label1 = f.etykieta("Label1", QStringLiteral("Sortowanie danych..."));
    Label1->setAlignment(Qt::AlignCenter);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(24, 16, 24, 16);
    uklad->addWidget(Label1);
    setMinimumWidth(280);
    Timer1 = f.zegar("Timer1", 100);
    connect(Timer1, &QTimer::timeout, this, &TSortowanieD::Timer1Timer);
    Timer1->start();
}

QString TSortowanieD::komunikat(int slot) const
{
    return m_kontekst.komunikat ? m_kontekst.komunikat(slot) : QString();
}

TSynEdit *TSortowanieD::edytor() const
{
    // Tested first because dokument may dangle once its editor is gone and must not be passed on
    // then.
    if (!m_edytor)
        return nullptr;
    return authoring::edytorDoWstawiania(m_kontekst.dokument);
}

void TSortowanieD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TSortowanieD::FormShow() { ZaladujJezyk(this); }

void TSortowanieD::Timer1Timer()
{
    // Only the step from 0 to 1 sorts. The Tag is stored before the sort starts, so a later tick
    // sees 2 or more and returns; at 100 it stops rising.
    int tyki = shell::tag(Timer1);
    if (tyki < 100)
        shell::setTag(Timer1, ++tyki);
    if (tyki != 1)
        return;
    if (shell::tag(this) == 1)
        SortLinesDescending();
    else
        SortLinesAscending();
}

void TSortowanieD::sortuj(bool malejaco)
{
    const QString podpis = windowTitle();
    Timer1->stop();
    Gotowe = false;
    // Each way out of the sort ends here. Gotowe has to be true before close(), or FormCloseQuery
    // would ask and refuse.
    const auto koniec = [this, &podpis] {
        Gotowe = true;
        m_trwa = false;
        Linie = {};
        unsetCursor();
        setWindowTitle(podpis);
        close();
    };
    // Asked to stop before the sort began, or nothing left to sort.
    TSynEdit *e = edytor();
    if (Przerwij || !e) {
        koniec();
        return;
    }
    // A UTF-8 byte-order mark stays in front, outside the first line.
    QByteArray tekst = e->text();
    const QByteArray znacznik = e->byteOrderMark() && tekst.startsWith("\xEF\xBB\xBF") ? tekst.left(3) : QByteArray();
    tekst.remove(0, znacznik.size());
    // Taken before any event is served, so an edit made during the sort or the question shows in
    // wstaw as a different count.
    const quint64 zmiany = e->changeCount();
    // The records hold offsets into tekst, so tekst must stay unchanged until tekstLinii has
    // joined the lines.
    Linie = tools::linieDoSortowania(tekst);
    Ostatni = int(Linie.size()) - 1;
    if (Linie.size() > size_t(tools::MaksLiniiSortowania)) {
        Linie = {};
        platform::dialogs().show(this, platform::captionWarning(), komunikat(shell::SlotZaDuzoDoSortowania),
                                 platform::MessageKind::Information);
        koniec();
        return;
    }
    m_trwa = true;
    setCursor(Qt::WaitCursor);
    QApplication::processEvents();
    setWindowTitle(komunikat(shell::SlotPrzygotowanieSortowania));
    // Tested again because the events just served may have brought a close or destroyed the
    // editor.
    if (!Przerwij && m_edytor)
        tools::sortujLinie(tekst.constData(), Linie, malejaco, [this](int partycje) {
            // A count of 400 shows as "[400]"; the -1 calls keep the title and only serve events.
            if (partycje >= 0)
                setWindowTitle(QLatin1Char('[') + QString::number(partycje) + QLatin1Char(']'));
            QApplication::processEvents();
            return !Przerwij && m_edytor;
        });
    Gotowe = true;
    m_trwa = false;
    if (!Przerwij) {
        if (!m_edytor)
            wstaw({}, zmiany);  // says that the document is gone
        else if (platform::dialogs().ask(this, platform::captionWarning(), komunikat(shell::SlotSortowanieZakonczone),
                                         platform::Buttons::YesNo, platform::MessageKind::Question)
                 == platform::Answer::Yes)
            wstaw(znacznik + tools::tekstLinii(tekst, Linie), zmiany);
    }
    koniec();
}

bool TSortowanieD::wstaw(const QByteArray &nowy, quint64 zmiany)
{
    // Looked up anew, since the sort and the question both served events in which the document
    // could close.
    TSynEdit *e = edytor();
    if (!e || e->changeCount() != zmiany) {
        platform::dialogs().show(this, platform::captionWarning(), komunikat(shell::SlotSortowanieNieWstawione),
                                 platform::MessageKind::Warning);
        return false;
    }
    // Lines already in their order leave the document as it is.
    bool bezZmian = true;
    // Offsets that still rise mean no line moved: 0, 5, 9 is unchanged, while 5, 0, 9 ends the
    // loop at k = 1. A single line or none counts as unchanged.
    for (size_t k = 1; k < Linie.size() && bezZmian; ++k)
        bezZmian = Linie[k].od > Linie[k - 1].od;
    if (bezZmian || nowy.isEmpty())
        return true;
    {
        platform::WstrzymaneRysowanie rysowanie(*e);
        platform::BlokCofania cofanie(*e);
        e->setText(nowy);
    }
    e->setModified(true);
    return true;
}

// While the sort has not ended, even a yes refuses this close: it sets Przerwij, sortuj sees that
// at its next check, and koniec closes the window.
bool TSortowanieD::FormCloseQuery()
{
    if (Gotowe)
        return true;
    if (platform::dialogs().ask(this, platform::captionWarning(), komunikat(shell::SlotSortowanieNieZakonczone),
                                platform::Buttons::YesNo, platform::MessageKind::Question)
        == platform::Answer::Yes)
        Przerwij = true;
    return false;
}

void TSortowanieD::closeEvent(QCloseEvent *event)
{
    // Not QDialog's, which would reject and so close again.
    if (FormCloseQuery())
        QWidget::closeEvent(event);
    else
        event->ignore();
}
