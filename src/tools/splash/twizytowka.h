// The start-up splash: the program's picture with the progress label "Loading...", on top and
// centred, fading out by itself. It plays the start-up sound when "SoundStart" is on. Once
// faded it is hidden (without a compositor the opacity shows nothing) and lives on only for
// the sound and its closing rule.
#pragma once

#include "tools/splash/splash_fade.h"

#include <QWidget>
#include <memory>

class QLabel;
class QTimer;

namespace authoring {
class OdtwarzaczDzwieku;
}

namespace tools {

class TWizytowka : public QWidget {
    Q_OBJECT
public:
    explicit TWizytowka(QWidget *parent = nullptr);
    ~TWizytowka() override;

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;  // the progress
    QTimer *Timer1 = nullptr;  // 10 ms
    int Tag() const { return m_zanikanie.Tag; }
    const ZanikanieWizytowki &zanikanie() const { return m_zanikanie; }
    bool gra() const { return m_odtwarzacz != nullptr; }

    void Timer1Timer();
    // The progress text, while the label shows.
    void postep(const QString &tekst);

    // Where the splash reads "SoundStart": the user's settings, or the machine's when the
    // user's key cannot be read; on when missing.
    static bool dzwiekStartu();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void zamknijOdtwarzacz();
    ZanikanieWizytowki m_zanikanie;
    std::unique_ptr<authoring::OdtwarzaczDzwieku> m_odtwarzacz;
    bool m_pokazana = false;
};

// The one splash of the run (nullptr when none shows) and its progress text.
TWizytowka *wizytowka();
void ustawWizytowke(TWizytowka *w);
void postepStartu(const QString &tekst);

}  // namespace tools
