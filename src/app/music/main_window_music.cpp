// The main window's music player, handed to the music controller, over the playlist the
// opening keeps; the inline picture's double click.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/line_analysis/inline_previews.h"
#include "authoring/line_analysis/line_analysis_controller.h"
#include "platform/widgets/status_bar.h"
#include "shell/opening/opening_controller.h"
#include "tools/music/music_controller.h"
#include "tools/music/music_host.h"

#include <QFileInfo>

namespace {

// Gives the player direct access to window state it does not own. The playlist and the current
// index are references into the opening controller, so that controller must exist before the
// player asks for either of them.
class HostMuzyki : public tools::MusicHost {
public:
    explicit HostMuzyki(TMGlowny &okno) : m(okno) {}
    QStringList &lista() override { return m.otwieranie().ListaOdtwarzania; }
    int &aktualnyUtwor() override { return m.otwieranie().AktualnyUtwor; }
    QString &muzyka() override { return m.Muzyka; }
    void status(const QString &tekst) override
    {
        // Status starts as null in the window's widgets, so a text that comes before the status
        // bar is made is dropped.
        if (m.Status)
            m.Status->setPanelText(7, tekst);
    }
    QString komunikat(int slot) const override { return m.Komunikat(slot); }
    int &kodOperacji() override { return m.KodOperacji; }

private:
    TMGlowny &m;
};

}  // namespace

// Run this after the line analysis is built: analizaLinii() is dereferenced here to reach the
// inline previews, whose double click is wired to the window.
void TMGlowny::zbudujMuzyke()
{
    m_k->muzyka = new tools::MusicController(ZakladkaAnal, std::make_unique<HostMuzyki>(*this), this);
    connect(&analizaLinii().Podglady(), &authoring::PodgladyWLinii::Image1DblClick, this, &TMGlowny::Image1DblClick);
}

tools::MusicController &TMGlowny::odtwarzaczMuzyki() const { return *m_k->muzyka; }

void TMGlowny::GrajMP3() { odtwarzaczMuzyki().GrajMP3(); }

void TMGlowny::MediaPlayerNotify(bool koniec) { odtwarzaczMuzyki().MediaPlayerNotify(koniec); }

void TMGlowny::MediaPlayerPostClick(int przycisk)
{
    // The number is converted unchecked, so callers must pass a value of Przycisk.
    odtwarzaczMuzyki().MediaPlayerPostClick(static_cast<tools::MusicController::Przycisk>(przycisk));
}

// An empty path, a folder or a file that has since gone is ignored; only an existing file goes on
// to TestujPlik, whose result is not used.
void TMGlowny::Image1DblClick(const QString &sciezka)
{
    if (!sciezka.isEmpty() && QFileInfo(sciezka).isFile())
        TestujPlik(sciezka);
}
