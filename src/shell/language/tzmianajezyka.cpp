/*
 * Runs the language change as three stages in m_etap: 1 fades in, 2 applies the language, 3 fades
 * out. The timer drives the stages when fading is on; otherwise showEvent queues the work
 * directly. Both ways go through zastosujJezyk, which runs the callback once and then sets
 * m_mozna, the flag that lets the window close.
 */
#include "shell/language/tzmianajezyka.h"

#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TZmianaJezyka::TZmianaJezyka(std::function<void()> zastosuj, bool fade, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          m_zastosuj(std::move(zastosuj)), m_fade(fade)
{
    setObjectName(QStringLiteral("ZmianaJezyka"));
    setWindowTitle(QStringLiteral("Language"));
    const shell::Formularz f(this);
    auto *layout = new QVBoxLayout(this);
    Label1 = f.etykieta("Label1", QStringLiteral("Please wait..."));
    Pasek = f.nowy<QProgressBar>("Pasek");
    Pasek->setTextVisible(false);
    layout->addWidget(Label1);
    layout->addWidget(Pasek);
    setFixedSize(QSize(260, 80));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowOpacity(0.0);
    PlynneWejscie = f.nowy<QTimer>("PlynneWejscie");
    PlynneWejscie->setInterval(5);
    connect(PlynneWejscie, &QTimer::timeout, this, &TZmianaJezyka::PlynneWejscieTimer);
}

void TZmianaJezyka::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ZaladujJezyk(this);
    if (m_fade) {
        PlynneWejscie->start();
    } else {
        // Without fading the window shows at once, applies the language and closes.
        setWindowOpacity(1.0);
        // The zero delay lets the show event finish first. The close is queued ahead of the work,
        // so an exception from the work cannot skip it.
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, &QWidget::close);
            zastosujJezyk();
        });
    }
}

void TZmianaJezyka::PlynneWejscieTimer()
{
    // Opacity rises by 4 a tick, so tick 63 reaches 252 and applies the language. If that returns
    // normally, the stage is already 3 and the same tick starts the fade out at 248; the value 4
    // then stops the timer and closes the window.
    if (m_etap == 1) {
        if (m_przezroczystosc < 255)
            m_przezroczystosc += 4;
        if (m_przezroczystosc >= 250)
            zastosujJezyk();
    }
    if (m_etap == 3) {
        m_przezroczystosc -= 4;
        if (m_przezroczystosc < 5) {
            PlynneWejscie->stop();
            close();
        }
    }
    setWindowOpacity(qBound(0, m_przezroczystosc, 255) / 255.0);
}

void TZmianaJezyka::zastosujJezyk()
{
    // Stage 2 is set before the callback runs, so a timer tick handled during the callback cannot
    // start it again.
    if (m_etap != 1)
        return;
    m_etap = 2;
    // A failure still lets the window close; the error goes on to the error log.
    struct Dalej {
        TZmianaJezyka *okno;
        ~Dalej()
        {
            okno->m_etap = 3;
            okno->m_mozna = true;
        }
    } dalej{this};
    if (m_zastosuj)
        m_zastosuj();
}

void TZmianaJezyka::reject()
{
    // QDialog calls reject() directly for Esc, so the check in closeEvent alone would not keep the
    // window open.
    if (m_mozna)
        QDialog::reject();
}

void TZmianaJezyka::closeEvent(QCloseEvent *event)
{
    if (!m_mozna) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
