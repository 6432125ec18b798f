#include "shell/clipboard_slots/tschowek.h"

#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/clipboard_slots/clipboard_slots.h"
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
    Page = new QTabBar(this);
    Page->setObjectName(QStringLiteral("Page"));
    Page->addTab(QStringLiteral("Schowek:"));
    for (int k = 1; k <= shell::Schowki::Ilosc; ++k)
        Page->addTab(QStringLiteral("S%1:").arg(k - 1));
    Edytor = new TSynEdit(this);
    Edytor->setObjectName(QStringLiteral("Edytor"));
    layout->addWidget(Page);
    layout->addWidget(Edytor, 1);
    connect(Page, &QTabBar::currentChanged, this, &TSchowek::PageChange);
    connect(Edytor, &TSynEdit::keyDown, this, &TSchowek::klawisz);
}

void TSchowek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ZaladujJezyk(this);
    m_pokazana = -1;
    pokazStrone();
    Edytor->setFocus();
}

void TSchowek::done(int result)
{
    zabierzStrone();
    m_pokazana = -1;
    QDialog::done(result);
}

void TSchowek::PageChange()
{
    zabierzStrone();
    pokazStrone();
}

void TSchowek::zabierzStrone()
{
    if (m_pokazana == StronaSchowka) {
        if (Edytor->modified() && m_schowekSystemowy)
            m_schowekSystemowy->setText(platform::cp1250::decode(Edytor->text()));
    } else if (m_pokazana > 0) {
        m_schowki.ustaw(m_pokazana, Edytor->text());
    }
}

void TSchowek::pokazStrone()
{
    const int strona = Page->currentIndex();
    if (strona == StronaSchowka)
        Edytor->loadText(m_schowekSystemowy ? platform::cp1250::encode(m_schowekSystemowy->text()) : QByteArray());
    else
        Edytor->loadText(m_schowki.tekst(strona));
    m_pokazana = strona;
}

void TSchowek::klawisz(int &key, Qt::KeyboardModifiers modifiers)
{
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return;
    const int k = key - Qt::Key_0 + 1;
    if (modifiers == Qt::ControlModifier) {
        m_schowki.ustaw(k, Edytor->selAvail() ? Edytor->toWindows1250(Edytor->selText()) : QByteArray());
        QApplication::beep();
        PageChange();
    } else if (modifiers == Qt::AltModifier) {
        if (!m_schowki.pusty(k))
            Edytor->setSelText(Edytor->fromWindows1250(m_schowki.tekst(k)));
        QApplication::beep();
    } else {
        return;
    }
    key = 0;
}
