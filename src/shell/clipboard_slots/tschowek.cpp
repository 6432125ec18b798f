/*
 * Shows and edits the system clipboard and the slots, moving text in and out of a single editor.
 * m_pokazana records which page the editor's text belongs to: -1 for none, 0 for the system
 * clipboard, k for slot k. Each change of page first stores the old page through zabierzStrone and
 * then loads the new one through pokazStrone. The editor's byte form changes with the page, and
 * text must be stored under the form it was loaded in.
 */
#include "shell/clipboard_slots/tschowek.h"

#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/slot_form.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"

#include <QApplication>
#include <QClipboard>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
constexpr int StronaSchowka = 0;  // the system clipboard's page; page k shows slot k
}

TSchowek::TSchowek(shell::Schowki &schowki, QClipboard *schowekSystemowy, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_schowki(schowki),
          m_schowekSystemowy(schowekSystemowy)
{
    setObjectName(QStringLiteral("Schowek"));
    setWindowTitle(QStringLiteral("Podgląd schowków"));
    resize(560, 380);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const shell::Formularz f(this);
    Page = f.nowy<QTabBar>("Page");
    Page->addTab(QStringLiteral("Schowek:"));
    for (int k = 1; k <= shell::Schowki::Ilosc; ++k)
        Page->addTab(QStringLiteral("S%1:").arg(k - 1));
    Edytor = f.nowy<TSynEdit>("Edytor");
    layout->addWidget(Page);
    layout->addWidget(Edytor, 1);
    // Connected only now because adding the first tab already emits currentChanged, when Edytor
    // would still be null.
    connect(Page, &QTabBar::currentChanged, this, &TSchowek::PageChange);
    connect(Edytor, &TSynEdit::keyDown, this, &TSchowek::klawisz);
}

void TSchowek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window; reloading then would discard unsaved edits.
    if (event->spontaneous())
        return;
    ZaladujJezyk(this);
    m_pokazana = -1;
    pokazStrone();
    Edytor->setFocus();
}

void TSchowek::done(int result)
{
    // The text is stored while m_pokazana still names its page; the -1 after it keeps a second
    // call from storing again.
    zabierzStrone();
    m_pokazana = -1;
    QDialog::done(result);
}

void TSchowek::PageChange()
{
    // The tab bar already stands on the new tab here, so the old page is known only from
    // m_pokazana.
    zabierzStrone();
    pokazStrone();
}

void TSchowek::zabierzStrone()
{
    if (m_pokazana == StronaSchowka) {
        // setText replaces everything on the clipboard, an image too, so an unedited page leaves
        // it alone.
        if (Edytor->modified() && m_schowekSystemowy)
            m_schowekSystemowy->setText(Edytor->textOf(Edytor->text()));
    } else if (m_pokazana > 0) {
        m_schowki.ustaw(m_pokazana, shell::tekstDoSchowka(*Edytor, Edytor->text()));
    }
}

void TSchowek::pokazStrone()
{
    const int strona = Page->currentIndex();
    // What Windows-1250 cannot hold is shown in UTF-8, with every character.
    if (strona == StronaSchowka) {
        const QString tekst = m_schowekSystemowy ? m_schowekSystemowy->text() : QString();
        bool ok = true;
        const QByteArray bajty = platform::cp1250::encode(tekst, &ok);
        Edytor->setByteForm(ok ? TSynEdit::ByteForm::Windows1250 : TSynEdit::ByteForm::Utf8);
        Edytor->loadText(ok ? bajty : tekst.toUtf8());
    } else {
        const QByteArray slot = m_schowki.tekst(strona);
        // The form must be set before the next line, since tekstZeSchowka reads it from the editor
        // to choose its output.
        Edytor->setByteForm(shell::schowekUtf8(slot) ? TSynEdit::ByteForm::Utf8 : TSynEdit::ByteForm::Windows1250);
        Edytor->loadText(shell::tekstZeSchowka(*Edytor, slot));
    }
    m_pokazana = strona;
}

void TSchowek::klawisz(int &key, Qt::KeyboardModifiers modifiers)
{
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return;
    // Digits follow the tab titles, not the slot numbers: 0 is slot 1 (tab "S0:") and 9 is slot
    // 10.
    const int k = key - Qt::Key_0 + 1;
    if (modifiers == Qt::ControlModifier) {
        m_schowki.ustaw(k, Edytor->selAvail() ? shell::tekstDoSchowka(*Edytor, Edytor->selText()) : QByteArray());
        QApplication::beep();
        PageChange();
    } else if (modifiers == Qt::AltModifier) {
        if (!m_schowki.pusty(k))
            Edytor->setSelText(shell::tekstZeSchowka(*Edytor, m_schowki.tekst(k)));
        QApplication::beep();
    } else {
        return;
    }
    key = 0;
}
