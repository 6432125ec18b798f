/*
 * Looks the buttons up by object name, first as a QToolButton and then as a QAction, and applies
 * one state to those whose Tag matches.
 */
#include "authoring/insertion/tool_buttons.h"

#include "authoring/window_commands/command_items.h"
#include "shell/main_window/tag.h"

#include <QAction>
#include <QToolButton>

namespace authoring {

namespace {

constexpr int IloscPrzyciskow = 150;

}  // namespace

void ustawPrzyciski(QObject *okno, StanPrzycisku stan, int tag, bool wartosc)
{
    if (!okno)
        return;
    for (int n = 1; n <= IloscPrzyciskow; ++n) {
        const QString nazwa = QStringLiteral("OPCJA") + QString::number(n);
        if (auto *przycisk = okno->findChild<QToolButton *>(nazwa)) {
            if (tag != -1 && shell::tag(przycisk) != tag)
                continue;
            // Enabling also asks polecenieDostepne, so a call for all buttons cannot switch on one
            // whose command is unavailable.
            if (stan == StanPrzycisku::Dostepny)
                przycisk->setEnabled(wartosc && polecenieDostepne(shell::tag(przycisk)));
            else if (przycisk->isCheckable())
                przycisk->setChecked(wartosc);
            else
                przycisk->setDown(wartosc);
        } else if (auto *akcja = okno->findChild<QAction *>(nazwa)) {
            if (tag != -1 && shell::tag(akcja) != tag)
                continue;
            // An action that is not checkable has no pressed state to set, so Wcisniety leaves it
            // as it is.
            if (stan == StanPrzycisku::Dostepny)
                akcja->setEnabled(wartosc && polecenieDostepne(shell::tag(akcja)));
            else if (akcja->isCheckable())
                akcja->setChecked(wartosc);
        }
    }
}

}  // namespace authoring
