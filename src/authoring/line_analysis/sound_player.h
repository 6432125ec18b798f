// Every sound of the program plays through this seam (the inline preview, the playlist, the
// splash and the about box): Qt Multimedia in the program, a
// recording fake in tests (which need no audio device).
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace authoring {

class OdtwarzaczDzwieku {
public:
    virtual ~OdtwarzaczDzwieku() = default;
    virtual void otworz(const QString &sciezka) = 0;
    virtual void graj() = 0;
    virtual void pauza() = 0;
    virtual void stop() = 0;  // back to the start, the file kept
    virtual void zamknij() = 0;  // stops and lets the file go
    // False when the system has no sound output: whatever opens then plays to nobody.
    virtual bool mozeGrac() const { return true; }

    // The notices come from the event loop, never from inside the player's own signals, so a
    // reaction may open the next file at once.
    // Called when the opened file cannot be played.
    void przyBledzie(std::function<void()> reakcja) { m_blad = std::move(reakcja); }
    // Called when the sound has played to its end.
    void przyKoncu(std::function<void()> reakcja) { m_koniec = std::move(reakcja); }
    // Called when the opened file is loaded and ready to play.
    void przyZaladowaniu(std::function<void()> reakcja) { m_zaladowany = std::move(reakcja); }

protected:
    void zglosBlad()
    {
        if (m_blad)
            m_blad();
    }
    void zglosKoniec()
    {
        if (m_koniec)
            m_koniec();
    }
    void zglosZaladowanie()
    {
        if (m_zaladowany)
            m_zaladowany();
    }

private:
    std::function<void()> m_blad;
    std::function<void()> m_koniec;
    std::function<void()> m_zaladowany;
};

// Qt Multimedia's player with its audio output, made when the first sound opens.
std::unique_ptr<OdtwarzaczDzwieku> odtwarzaczMultimediow();

// What makes the preview's player; tests put their own in.
std::function<std::unique_ptr<OdtwarzaczDzwieku>()> &fabrykaOdtwarzacza();

}  // namespace authoring
