// The first-run wizard as a user closes it without OK, having kept the built-in language: it
// stores "Jezyk" alone, and start-up then saves the defaults. Test programs set it so that no
// start stops in the wizard's modal loop.
#pragma once

#include "app/main_window/startup_probe.h"
#include "shell/first_run/tinstall.h"

#include <QComboBox>

inline void zamknijKreatorBezOk()
{
    KreatorTest() = [](shell::TInstall &kreator) {
        kreator.ComboBox1->setCurrentIndex(0);
        kreator.Timer1Timer();
    };
}
