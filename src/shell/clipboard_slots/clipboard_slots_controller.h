// The ten private clipboard slots of the main window: the slots, their toolbar and menus,
// their files and the viewer.
#pragma once

#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/clipboard_slots_host.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QMainWindow;
class QMenu;

namespace shell {

class OknoGlowne;
class PasekSchowkow;

class ClipboardSlotsController : public QObject {
    Q_OBJECT
public:
    ClipboardSlotsController(OknoGlowne &okno, std::unique_ptr<ClipboardSlotsHost> host, QObject *parent);
    ~ClipboardSlotsController() override;

    std::unique_ptr<shell::Schowki> SchowkiPrywatne = std::make_unique<shell::Schowki>();
    shell::PasekSchowkow *PasekSchowkow = nullptr;  // PasekNarzedzi_Schowki

    // The toolbar on the window and the "Schowki" menus of the Edit menu and the context menu.
    void zbudujSchowki(QMainWindow &okno, QMenu *menuEdycji, QMenu *menuEkranu);
    // Every slot from its file "Data\SchowekN.txt", then the toolbar's state (start-up).
    void wczytajSchowki();
    // The slots changed in this run back to their files (close); files that fail are told.
    void zapiszSchowki();

    void XWczytaj(QByteArray &slot, const QString &plik);
    bool XZapisz(const QByteArray &text, const QString &plik);  // false when it failed
    void StanSchowkow();
    void PodgladSchowkow();  // command 3007: the viewer TSchowek, modal

private:
    void polecenie(QObject *sender);  // a slot item or button
    OknoGlowne &m_okno;
    std::unique_ptr<ClipboardSlotsHost> m_host;
};

}  // namespace shell
