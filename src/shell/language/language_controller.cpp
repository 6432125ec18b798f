/*
 * Runs the language menu and the switch between languages, and keeps the message table in step
 * with them. A click goes to ZmienJezyk, which stores the choice and opens the change window; the
 * callback given to that window applies the file through ZastosujJezyk, which fills Komunikaty and
 * passes its texts on to the services. zbudujMenuJezyka has to come first, because the file items,
 * the defaults and the click handler use the menu and the Polski1 it creates.
 */
#include "shell/language/language_controller.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/qt_translations.h"
#include "shell/language/tzmianajezyka.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_menus.h"
#include "shell/settings/settings_messages.h"
#include "shell/settings/settings_record.h"

#include <QAction>
#include <QMenu>

namespace shell {

LanguageController::LanguageController(OknoGlowne &okno, std::unique_ptr<LanguageHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

LanguageController::~LanguageController() = default;

void LanguageController::zbudujMenuJezyka(QMenu *opcje)
{
    Jzyk1 = podmenu(opcje, "Jzyk1", QStringLiteral("Język"));
    setTag(Jzyk1, 0);
    Jzyk1->addSeparator();
    Polski1 = nazwanaAkcja(m_okno.okno(), "Polski1", "Polski");
    Polski1->setCheckable(true);
    Polski1->setChecked(true);
    Jzyk1->addAction(Polski1);
    AktualnyJezyk = Polski1;
    // Connected to the menu and not to Polski1, so items that zbudujPozycjeJezykow adds later are
    // handled too.
    connect(Jzyk1, &QMenu::triggered, this, [this](QAction *item) { ZmienJezyk(item); });
}

bool LanguageController::zbudujPozycjeJezykow(const QString &jezyk)
{
    if (tag(Jzyk1) == 1)
        return false;
    setTag(Jzyk1, 1);
    const QList<QAction *> languages = wstawPozycjePlikow(Jzyk1,
                                                          platform::listProgramFolder(QStringLiteral("Data\\*.lng")));
    for (QAction *item : languages) {
        item->setCheckable(true);
        // With jezyk Data\Deutsch.lng, an item whose data is deutsch.lng matches. Without a match
        // the item checked so far stays checked.
        if ((QStringLiteral("Data\\") + item->data().toString()).compare(jezyk, Qt::CaseInsensitive) == 0) {
            AktualnyJezyk->setChecked(false);
            AktualnyJezyk = item;
            item->setChecked(true);
        }
    }
    return true;
}

QString LanguageController::Komunikat(int slot) const { return Komunikaty.tekst(slot); }

void LanguageController::ustawTekstyUslug()
{
    // The texts are taken from the table as it is now, so this has to run again after the table is
    // refilled.
    platform::setCaptions(Komunikat(SlotUwaga), Komunikat(SlotBlad));
    ustawKomunikatyUstawien(Komunikaty);
}

void LanguageController::DomyslneKomunikaty()
{
    Komunikaty.ustawDomyslne();
    ustawTekstyUslug();
    ustawTlumaczenieQt(nazwaZPodpisu(Polski1->text()));
}

QString LanguageController::KonwertujTlumaczenie(const QString &text)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodKonwertujTlumaczenie);
    // The bare name would find this method itself; shell:: reaches the free function.
    if (!text.isEmpty())
        return shell::KonwertujTlumaczenie(text);
    Komunikaty.konwertuj();
    return QString();
}

void LanguageController::ZastosujJezyk(const QString &path, QWidget *okno)
{
    // There is a progress bar only while ZmienJezyk has its window open; otherwise ZmianaJezyka is
    // null.
    shell::ZastosujJezyk(path, okno, Komunikaty, ZmianaJezyka ? ZmianaJezyka->Pasek : nullptr);
    ustawTekstyUslug();
}

void LanguageController::ZaladujJezyk(QWidget *okno) { ZastosujJezyk(odczytajJezyk(m_host->kluczGlowny()), okno); }

void LanguageController::ZmienJezyk(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodZmienJezyk);
    auto *item = qobject_cast<QAction *>(sender);
    if (!item)
        return;
    platform::TStatusBar *status = m_okno.pasekStatusu();
    // Kept in the old language: at the end it tells whether panel 7 still shows this message or
    // has been given another.
    const QString zamiana = Komunikat(SlotZamianaJezyka);
    status->setPanelText(7, zamiana);
    status->repaint();
    if (AktualnyJezyk)
        AktualnyJezyk->setChecked(false);
    AktualnyJezyk = item;
    item->setCheckable(true);
    // A click toggles a checkable item, so choosing the current language again would leave it
    // unchecked without this.
    item->setChecked(true);
    // The menu mnemonic is dropped: &Deutsch becomes Data\Deutsch.lng. Polski1 gives an empty name
    // and so Data\.lng, the value for the built-in texts.
    const QString value = wartoscJezyka(item == Polski1 ? QString() : item->text().remove(QLatin1Char('&')));
    // The chosen file is applied even when "Jezyk" could not be written: the settings store tells
    // that failure itself.
    static_cast<void>(zapiszJezyk(m_host->kluczGlowny(), value));
    QWidget *glowne = m_okno.okno();
    TZmianaJezyka okno([this, value, glowne] { ZastosujJezyk(value, glowne); }, m_okno.ustawienia().Konf_StyleXPFade,
                       glowne);
    ZmianaJezyka = &okno;
    // ZmianaJezyka points at a local, so it is reset on leaving, by an exception as well. koniec
    // is declared after okno and so destroyed before it: the pointer is cleared while the window
    // still exists.
    struct Koniec {
        TZmianaJezyka *&ref;
        ~Koniec() { ref = nullptr; }
    } koniec{ZmianaJezyka};
    okno.exec();
    // UstawTipsy reads NazwaJezyka and the table, so it comes after this line and after the window
    // has closed.
    NazwaJezyka = nazwaZPodpisu(item->text());
    ustawTlumaczenieQt(NazwaJezyka);
    UstawTipsy();
    // The panel says it in the language it now shows.
    if (status->panelText(7) == zamiana)
        status->setPanelText(7, Komunikat(SlotZamianaJezyka));
}

void LanguageController::UstawTipsy() { zastosujTipsy(JvTip, NazwaJezyka, Komunikaty); }

}  // namespace shell
