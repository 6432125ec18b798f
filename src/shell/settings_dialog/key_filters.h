// The key filters of the settings dialog's combo boxes: Esc closes the dialog as Cancel; a digits
// box drops every typed character but "0" to "9" (editing keys pass), any other box every typed
// character.
#pragma once

#include "shell/settings/setting_control.h"

#include <QObject>
#include <functional>

class QWidget;

namespace shell {

// Marks the control with what typing into it lets through; the dialog filters the marked ones.
void oznaczPisanie(QWidget *kontrolka, Pisanie pisanie);
Pisanie pisanieKontrolki(const QWidget *kontrolka);

class FiltrKlawiszy : public QObject {
public:
    enum Rodzaj {
        Cyfry,  // PisanieCyfr
        Brak,  // PisanieBrak
    };
    FiltrKlawiszy(Rodzaj rodzaj, std::function<void()> esc, QObject *parent);
    // Filters the box and, when it has one, its edit line.
    void filtruj(QWidget *kontrolka);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Rodzaj m_rodzaj;
    std::function<void()> m_esc;
};

}  // namespace shell
