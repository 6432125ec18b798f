/*
 * Plays the entries of a playlist in turn through one sound player. GrajMP3 moves the host's
 * current index on and opens that file, the loaded notice starts the playing, and the end notice
 * leads through MediaPlayerNotify back to GrajMP3 while Tag is 1. The index and the list belong to
 * the host and are changed there by reference. The buttons all arrive in MediaPlayerPostClick.
 */
#include "tools/music/music_controller.h"

#include "authoring/line_analysis/sound_player.h"
#include "platform/services/errors.h"
#include "shell/forms/form_builder.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/opening/playlist.h"
#include "tools/music/music_host.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace tools {

MusicController::MusicController(QWidget *zakladka, std::unique_ptr<MusicHost> host, QObject *parent)
        : QObject(parent), m_host(std::move(host))
{
    MediaPlayer = shell::Formularz(zakladka).panel("MediaPlayer");
    auto *uklad = new QHBoxLayout(MediaPlayer);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(1);
    const shell::Formularz f(MediaPlayer);
    // The click handlers keep only `this` and the role, as the form helper and this lambda are
    // gone once the constructor ends.
    const auto przycisk = [this, uklad, &f](const char *nazwa, QStyle::StandardPixmap ikona, Przycisk rola,
                                            const QString &podpis) {
        auto *b = f.nowy<QToolButton>(nazwa);
        b->setIcon(b->style()->standardIcon(ikona));
        b->setToolTip(podpis);
        uklad->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, rola] { MediaPlayerPostClick(rola); });
        return b;
    };
    Play = przycisk("btPlay", QStyle::SP_MediaPlay, Przycisk::Play, QStringLiteral("Graj"));
    Stop = przycisk("btStop", QStyle::SP_MediaStop, Przycisk::Stop, QStringLiteral("Zatrzymaj"));
    Prev = przycisk("btPrev", QStyle::SP_MediaSkipBackward, Przycisk::Prev, QStringLiteral("Poprzedni"));
    Next = przycisk("btNext", QStyle::SP_MediaSkipForward, Przycisk::Next, QStringLiteral("Następny"));
    Eject = przycisk("btEject", QStyle::SP_DialogCloseButton, Przycisk::Eject, QStringLiteral("Wysuń"));
    uklad->addStretch(1);
    if (auto *strona = qobject_cast<QBoxLayout *>(zakladka ? zakladka->layout() : nullptr))
        strona->addWidget(MediaPlayer);
    MediaPlayer->hide();
}

MusicController::~MusicController()
{
    // The callbacks hold `this`, so they are taken off before the player closes; a late notice
    // would otherwise reach an object being destroyed.
    if (m_odtwarzacz) {
        m_odtwarzacz->przyKoncu(nullptr);
        m_odtwarzacz->przyBledzie(nullptr);
        m_odtwarzacz->przyZaladowaniu(nullptr);
        m_odtwarzacz->zamknij();
    }
}

authoring::OdtwarzaczDzwieku &MusicController::odtwarzacz()
{
    // The player is made at its first use, with its callbacks set before the caller can open a
    // file.
    if (!m_odtwarzacz) {
        m_odtwarzacz = authoring::fabrykaOdtwarzacza()();
        m_odtwarzacz->przyKoncu([this] { MediaPlayerNotify(true); });
        m_odtwarzacz->przyBledzie([this] { MediaPlayerNotify(false); });
        // The track plays once it is loaded (no fixed wait).
        m_odtwarzacz->przyZaladowaniu([this] {
            // GrajMP3 sets the flag for each file it opens and it is cleared here, so one opening
            // starts the playing once.
            if (!m_grajPoZaladowaniu)
                return;
            m_grajPoZaladowaniu = false;
            m_odtwarzacz->graj();
        });
    }
    return *m_odtwarzacz;
}

void MusicController::przyciski(bool play, bool stop, bool eject)
{
    // Next and previous depend on the list's length alone, not on whether something is playing.
    const bool kilka = m_host->lista().size() > 1;
    Play->setEnabled(play);
    Stop->setEnabled(stop);
    Eject->setEnabled(eject);
    Next->setEnabled(kilka);
    Prev->setEnabled(kilka);
}

void MusicController::GrajMP3()
{
    platform::OperationCode code(m_host->kodOperacji(), shell::KodGrajMP3);
    const shell::KrokListy krok = shell::nastepnyUtwor(m_host->lista(), m_host->aktualnyUtwor());
    // The index counts from 1: a current entry of 1 is element 0 of the list, hence the -1 when
    // the file is opened.
    m_host->aktualnyUtwor() = krok.aktualny;
    if (!krok.znaleziony) {
        przyciski(false, false, false);
        Tag = 1;
        return;
    }
    authoring::OdtwarzaczDzwieku &gracz = odtwarzacz();
    // With no sound output every track "plays" at once to its end: the list would go round
    // for good. Said once; the player stops.
    if (!gracz.mozeGrac()) {
        m_grajPoZaladowaniu = false;
        m_host->status(m_host->komunikat(shell::SlotBrakDzwieku));
        nieGra();
        return;
    }
    // The earlier track is stopped and closed before the next file is opened in the same player.
    if (m_otwarty) {
        gracz.stop();
        gracz.zamknij();
    }
    MediaPlayer->show();
    m_otwarty = true;
    // Tag 1 before the file opens: a file that fails at once stops the player again.
    Tag = 1;
    przyciski(false, true, true);
    // Set before the file opens, because the loaded notice may come while otworz is still running.
    m_grajPoZaladowaniu = true;
    gracz.otworz(m_host->lista().at(krok.aktualny - 1));
}

void MusicController::MediaPlayerNotify(bool koniec)
{
    platform::OperationCode code(m_host->kodOperacji(), shell::KodMediaPlayerNotify);
    if (!koniec) {
        m_grajPoZaladowaniu = false;
        const int i = m_host->aktualnyUtwor();
        // The list belongs to the host, so the index is checked against its present length;
        // outside it the message gets an empty file name.
        const QString plik = i >= 1 && i <= m_host->lista().size() ? m_host->lista().at(i - 1) : QString();
        m_host->status(m_host->komunikat(shell::SlotUtworNieGra).arg(QFileInfo(plik).fileName()));
        nieGra();
        return;
    }
    // nieGra sets Tag to 0, which breaks the chain: an end notice after a stop starts no further
    // track.
    if (Tag == 1)
        GrajMP3();
}

void MusicController::nieGra()
{
    if (m_odtwarzacz)
        m_odtwarzacz->stop();
    // A file that is still open can be played again or ejected; with none open all three buttons
    // are off.
    przyciski(m_otwarty, false, m_otwarty);
    Tag = 0;
}

void MusicController::MediaPlayerPostClick(Przycisk przycisk)
{
    platform::OperationCode code(m_host->kodOperacji(), shell::KodMediaPlayerPostClick);
    switch (przycisk) {
    case Przycisk::Stop:
        nieGra();
        return;
    case Przycisk::Eject:
        nieGra();
        if (m_odtwarzacz)
            m_odtwarzacz->zamknij();
        m_otwarty = false;
        MediaPlayer->hide();
        m_host->muzyka().clear();
        return;
    case Przycisk::Play:
        if (!m_otwarty)
            return;
        przyciski(false, true, true);
        odtwarzacz().stop();  // from the start
        odtwarzacz().graj();
        Tag = 1;
        return;
    case Przycisk::Next:
        GrajMP3();
        return;
    case Przycisk::Prev:
        // GrajMP3 moves on from the stored index, so going back one track takes two steps: on
        // track 3 the index becomes 1. On track 1 the result -1 is raised to 0, the place before
        // the first entry.
        m_host->aktualnyUtwor() = qMax(0, m_host->aktualnyUtwor() - 2);
        GrajMP3();
        return;
    }
}

}  // namespace tools
