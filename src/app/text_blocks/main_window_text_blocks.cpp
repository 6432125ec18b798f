// The main window's block commands: each hands over to the text blocks controller, which sees
// the window through HostBlokowTekstu.
#include "app/main_window/tmglowny.h"
#include "shell/settings/settings_controller.h"

#include "shell/editing/edit_controller.h"
#include "shell/text_blocks/text_blocks_controller.h"
#include "shell/text_blocks/text_blocks_host.h"

namespace {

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
    m_blokiTekstu = new shell::TextBlocksController(*this, std::make_unique<HostBlokowTekstu>(*this), this);
    m_blokiTekstu->zbudujPoleceniaTekstu(this, MEdycja, konfiguracja().MOpcje, PopupEkran, edycja().OpcWklej);
}

void TMGlowny::OperacjeNaTekscie(QObject *sender) { m_blokiTekstu->OperacjeNaTekscie(sender); }
void TMGlowny::UsuwanieDuplikaty(QObject *sender) { m_blokiTekstu->UsuwanieDuplikaty(sender); }
void TMGlowny::UsunPusteLinie(QObject *sender) { m_blokiTekstu->UsunPusteLinie(sender); }
void TMGlowny::TZ1Click(QObject *sender) { m_blokiTekstu->TZ1Click(sender); }
void TMGlowny::WklejJakoElementy(QObject *sender) { m_blokiTekstu->WklejJakoElementy(sender); }
