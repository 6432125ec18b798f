// The main window's block commands: each hands over to the text blocks controller, which sees
// the window through HostBlokowTekstu.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/settings/settings_controller.h"

#include "shell/editing/edit_controller.h"
#include "shell/text_blocks/text_blocks_controller.h"
#include "shell/text_blocks/text_blocks_host.h"

namespace {

// The block commands need only the clipboard from the window; the menus and actions are handed to
// the controller separately when it builds its items.
class HostBlokowTekstu : public shell::TextBlocksHost {
public:
    explicit HostBlokowTekstu(TMGlowny &okno) : m(okno) {}
    QClipboard *schowekSystemowy() override { return m.SchowekSystemowy; }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujBlokiTekstu()
{
    m_k->blokiTekstu = new shell::TextBlocksController(*this, std::make_unique<HostBlokowTekstu>(*this), this);
    // MOpcje and OpcWklej belong to the settings and edit controllers, so both have to be built
    // before this method runs.
    blokiTekstu().zbudujPoleceniaTekstu(this, MEdycja, konfiguracja().MOpcje, PopupEkran, edycja().OpcWklej);
}

// The sender goes along with each command below, because it may carry the choice: one method
// serves several actions, which differ in name or tag.
void TMGlowny::OperacjeNaTekscie(QObject *sender) { blokiTekstu().OperacjeNaTekscie(sender); }
void TMGlowny::UsuwanieDuplikaty(QObject *sender) { blokiTekstu().UsuwanieDuplikaty(sender); }
void TMGlowny::UsunPusteLinie(QObject *sender) { blokiTekstu().UsunPusteLinie(sender); }
void TMGlowny::TZ1Click(QObject *sender) { blokiTekstu().TZ1Click(sender); }
void TMGlowny::WklejJakoElementy(QObject *sender) { blokiTekstu().WklejJakoElementy(sender); }
