/*
 * Builds the start-up splash, runs its fade and plays its sound. The first show starts a timer
 * whose ticks step the fade state and copy it to the label and the window. The player's callbacks
 * only allow closing; the next tick after the fade then closes the window. postepStartu finds the
 * splash through a shared pointer, which ustawWizytowke must have set.
 */
#include "tools/splash/twizytowka.h"

#include "authoring/line_analysis/sound_player.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "shell/forms/form_builder.h"
#include "shell/settings/settings_key.h"
#include "tools/about/program_picture.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace tools {

namespace {

const QSize kRozmiarWizytowki(400, 220);

QPointer<TWizytowka> &biezaca()
{
    // A QPointer becomes null when its object is deleted, so the free functions below cannot reach
    // a destroyed splash.
    static QPointer<TWizytowka> w;
    return w;
}

// "SoundStart" below one root; false when the key cannot be opened.
bool czytajDzwiek(platform::RegRoot root, bool &wartosc)
{
    try {
        platform::Registry rejestr(root);
        if (!rejestr.openKeyReadOnly(shell::settingsKey()))
            return false;
        qint32 v = 1;
        // Only a value that was read and is 0 turns the sound off; a missing one counts as on.
        wartosc = rejestr.tryReadInteger(QStringLiteral("SoundStart"), v) != platform::RegRead::Ok || v != 0;
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace

TWizytowka *wizytowka() { return biezaca(); }

void ustawWizytowke(TWizytowka *w) { biezaca() = w; }

void postepStartu(const QString &tekst)
{
    if (TWizytowka *w = biezaca())
        w->postep(tekst);
}

TWizytowka::TWizytowka(QWidget *parent)
        : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Wizytowka"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kRozmiarWizytowki);
    const shell::Formularz f(this);
    Image1 = f.etykieta("Image1", QString());
    Image1->setPixmap(QPixmap::fromImage(obrazProgramu(kRozmiarWizytowki, QStringLiteral("edytor stron WWW i kodu"))));
    Image1->setGeometry(rect());
    Label1 = f.etykieta("Label1", QStringLiteral("Loading..."));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    Label1->setGeometry(12, height() - 26, width() - 24, 18);
    Timer1 = f.zegar("Timer1", 10);
    connect(Timer1, &QTimer::timeout, this, &TWizytowka::Timer1Timer);
    if (QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

TWizytowka::~TWizytowka()
{
    zamknijOdtwarzacz();
    if (biezaca() == this)
        biezaca() = nullptr;
}

bool TWizytowka::dzwiekStartu()
{
    bool wartosc = true;
    if (!czytajDzwiek(platform::RegRoot::CurrentUser, wartosc)
        && !czytajDzwiek(platform::RegRoot::LocalMachine, wartosc))
        return true;
    return wartosc;
}

void TWizytowka::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget can be shown more than once, and a later show must not start the sound again.
    if (m_pokazana)
        return;
    m_pokazana = true;
    Timer1->start();
    if (!dzwiekStartu())
        return;
    const QString plik = platform::findInProgramFolder(QStringLiteral("data\\vornik.mp3"));
    // With no player there is no notice, so the window closes by itself only after the tick limit,
    // about 20 seconds at 10 ms a tick.
    if (plik.isEmpty())
        return;
    m_odtwarzacz = authoring::fabrykaOdtwarzacza()();
    // Any notice of the player allows closing.
    m_odtwarzacz->przyKoncu([this] { m_zanikanie.powiadomienie(); });
    m_odtwarzacz->przyBledzie([this] { m_zanikanie.powiadomienie(); });
    // Both callbacks are set before opening, so an error reported while the file opens also allows
    // closing.
    m_odtwarzacz->otworz(plik);
    m_odtwarzacz->graj();
}

void TWizytowka::Timer1Timer()
{
    const bool zamknij = m_zanikanie.krok();
    Label1->setVisible(m_zanikanie.etykieta);
    setWindowOpacity(m_zanikanie.przezroczystosc / 255.0);
    // Hiding keeps the object and its timer alive, while close() would delete it and cut the sound
    // off.
    if (m_zanikanie.Tag == 1 && isVisible())
        hide();
    if (zamknij)
        close();
}

void TWizytowka::postep(const QString &tekst)
{
    if (!m_zanikanie.etykieta)
        return;
    Label1->setText(tekst);
    // Paints at once, because start-up work may keep the event loop from running.
    Label1->repaint();
}

void TWizytowka::mouseDoubleClickEvent(QMouseEvent *) { close(); }

void TWizytowka::closeEvent(QCloseEvent *event)
{
    Timer1->stop();
    zamknijOdtwarzacz();
    if (biezaca() == this)
        biezaca() = nullptr;
    event->accept();
}

void TWizytowka::zamknijOdtwarzacz()
{
    if (!m_odtwarzacz)
        return;
    // The callbacks hold this window's pointer, so they are removed before the player is closed. A
    // second call, from the destructor after closeEvent, finds no player and returns.
    m_odtwarzacz->przyKoncu(nullptr);
    m_odtwarzacz->przyBledzie(nullptr);
    m_odtwarzacz->zamknij();
    m_odtwarzacz.reset();
}

}  // namespace tools
