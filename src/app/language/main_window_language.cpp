// The main window's language: each command hands over to the language controller, which keeps
// the message table, the language menu and the tips.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/language/language_controller.h"
#include "shell/language/language_host.h"

namespace {

class HostJezyka : public shell::LanguageHost {
public:
    explicit HostJezyka(TMGlowny &okno) : m(okno) {}
    platform::RegRoot kluczGlowny() const override { return m.KluczGlowny; }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujJezyk()
{
    m_k->jezyk = new shell::LanguageController(*this, std::make_unique<HostJezyka>(*this), this);
}

QString TMGlowny::Komunikat(int slot) const { return jezyk().Komunikat(slot); }

void TMGlowny::DomyslneKomunikaty() { jezyk().DomyslneKomunikaty(); }

QString TMGlowny::KonwertujTlumaczenie(const QString &text) { return jezyk().KonwertujTlumaczenie(text); }

void TMGlowny::ZastosujJezyk(const QString &path, QWidget *okno) { jezyk().ZastosujJezyk(path, okno); }

void TMGlowny::ZaladujJezyk(QWidget *okno) { jezyk().ZaladujJezyk(okno); }

void TMGlowny::ZmienJezyk(QObject *sender) { jezyk().ZmienJezyk(sender); }

void TMGlowny::UstawTipsy() { jezyk().UstawTipsy(); }
