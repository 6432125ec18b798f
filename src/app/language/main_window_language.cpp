// The main window's language: the message table, applying a window's section, the language
// switch from the language menu and the tips that follow the language.
#include "app/main_window/tmglowny.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/language/language_loader.h"
#include "shell/language/qt_translations.h"
#include "shell/language/tzmianajezyka.h"
#include "shell/settings/settings_menus.h"

#include <QAction>

namespace {

constexpr int SlotUwaga = 5;
constexpr int SlotBlad = 6;
constexpr int SlotZamianaJezyka = 54;

}  // namespace

QString TMGlowny::Komunikat(int slot) const { return Komunikaty.tekst(slot); }

void TMGlowny::DomyslneKomunikaty()
{
    Komunikaty.ustawDomyslne();
    platform::setCaptions(Komunikat(SlotUwaga), Komunikat(SlotBlad));
    shell::ustawTlumaczenieQt(shell::nazwaZPodpisu(Polski1->text()));
}

QString TMGlowny::KonwertujTlumaczenie(const QString &text)
{
    platform::OperationCode code(KodOperacji, 10016);
    if (!text.isEmpty())
        return shell::KonwertujTlumaczenie(text);
    Komunikaty.konwertuj();
    return QString();
}

void TMGlowny::ZastosujJezyk(const QString &path, QWidget *okno)
{
    shell::ZastosujJezyk(path, okno, Komunikaty, ZmianaJezyka ? ZmianaJezyka->Pasek : nullptr);
    platform::setCaptions(Komunikat(SlotUwaga), Komunikat(SlotBlad));
}

void TMGlowny::ZaladujJezyk(QWidget *okno) { ZastosujJezyk(shell::odczytajJezyk(KluczGlowny), okno); }

void TMGlowny::ZmienJezyk(QObject *sender)
{
    platform::OperationCode code(KodOperacji, 10145);
    auto *item = qobject_cast<QAction *>(sender);
    if (!item)
        return;
    Status->setPanelText(7, Komunikat(SlotZamianaJezyka));
    Status->repaint();
    if (AktualnyJezyk)
        AktualnyJezyk->setChecked(false);
    AktualnyJezyk = item;
    item->setCheckable(true);
    item->setChecked(true);
    const QString value = shell::wartoscJezyka(item == Polski1 ? QString() : item->text().remove(QLatin1Char('&')));
    shell::zapiszJezyk(KluczGlowny, value);
    // The chosen file is applied even when "Jezyk" could not be written.
    TZmianaJezyka okno([this, value] { ZastosujJezyk(value, this); }, Konf_StyleXPFade, this);
    ZmianaJezyka = &okno;
    struct Koniec {
        TZmianaJezyka *&ref;
        ~Koniec() { ref = nullptr; }
    } koniec{ZmianaJezyka};
    okno.exec();
    NazwaJezyka = shell::nazwaZPodpisu(item->text());
    shell::ustawTlumaczenieQt(NazwaJezyka);
    UstawTipsy();
}

void TMGlowny::UstawTipsy() { shell::zastosujTipsy(JvTip, NazwaJezyka, Komunikaty); }
