/*
 * Shows a web page in a small window on top, with m_stan deciding its opacity and when it may
 * close. Each fade tick applies the new opacity, and odswiez then starts or stops the timers to
 * match the state. A close request before the fade-out has ended is refused and starts that
 * fade-out; its last tick closes the window, which deletes itself.
 */
#include "tools/version_check/treklamavis.h"

#include "shell/forms/form_builder.h"
#include "tools/preview/silent_page.h"
#include "tools/preview/web_engine_start.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

TReklamaVis::TReklamaVis(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReklamaVis"));
    setWindowTitle(QStringLiteral("Vornik"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    tools::przygotujWebEngine();
    const shell::Formularz f(this);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    Web = f.nowy<QWebEngineView>("Web");
    Web->setPage(new tools::CichaStrona(Web));
    uklad->addWidget(Web);
    setFixedSize(392, 277);
    PlynneWejscie = f.zegar("PlynneWejscie", 5);
    Timer1 = f.zegar("Timer1", 1000);
    connect(PlynneWejscie, &QTimer::timeout, this, &TReklamaVis::krok);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (m_stan.sekunda())
            close();
    });
    // Fully transparent from the start, so show() does not flash the window before the first tick.
    setWindowOpacity(0.0);
}

void TReklamaVis::pokaz(const QUrl &adres)
{
    Web->setUrl(adres);
    if (const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    show();
    odswiez();
}

void TReklamaVis::krok()
{
    const bool koniec = m_stan.krok();
    setWindowOpacity(m_stan.przezroczystosc / 255.0);
    odswiez();
    if (koniec)
        close();
}

void TReklamaVis::odswiez()
{
    // Acts only on a difference, since start() on a running timer would begin its interval again.
    if (m_stan.zanikanie != PlynneWejscie->isActive())
        m_stan.zanikanie ? PlynneWejscie->start() : PlynneWejscie->stop();
    if (m_stan.odliczanie && !Timer1->isActive())
        Timer1->start();
}

void TReklamaVis::closeEvent(QCloseEvent *event)
{
    // krok sets tag 2 before it calls close(), so that request is accepted here.
    if (m_stan.zamkniecie()) {
        PlynneWejscie->stop();
        Timer1->stop();
        event->accept();
        return;
    }
    event->ignore();
    odswiez();
}
