#include "shell/settings/settings_controller.h"

#include "platform/editor/synedit.h"
#include "platform/registry/registry_store.h"
#include "platform/registry/registry_tree.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/screen_width.h"
#include "shell/settings/settings_apply.h"
#include "shell/settings/settings_host.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_menus.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace shell {

SettingsController::SettingsController(OknoGlowne &okno, std::unique_ptr<SettingsHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

SettingsController::~SettingsController() = default;

void SettingsController::zbudujMenu(QMenuBar *pasek, QMenu *dokument)
{
    QWidget *okno = m_okno.okno();
    MOpcje = menuPaska(pasek, "Opcje1", QStringLiteral("&Opcje"));
    m_host->zbudujMenuJezyka(MOpcje);
    Profile1 = podmenu(MOpcje, "Profile1", QStringLiteral("Profile"));
    nazwany(Profile1->addSeparator(), "N159");
    Exportujprofil1 = nazwanaAkcja(okno, "Exportujprofil1", "Exportuj profil");
    Profile1->addAction(Exportujprofil1);

    // Hidden: in no menu, its shortcut works on the window.
    Uaktywnij1 = nazwanaAkcja(okno, "Uaktywnij1", "Uaktywnij konfiguracje",
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_U));
    okno->addAction(Uaktywnij1);
    connect(Uaktywnij1, &QAction::triggered, this, &SettingsController::Uaktywnij1Click);

    GMN97 = nazwanaAkcja(okno, "GMN97", "Dokument XHTML");
    GMN97->setCheckable(true);
    dokument->addAction(GMN97);
    // The command inverts the mode and the check mark itself: undo the toggle the trigger made.
    connect(GMN97, &QAction::triggered, this, [this](bool checked) {
        GMN97->setChecked(!checked);
        GMN97Click();
    });
}

// The language and profile files' items, once a run. The items carry their file name as data;
// choosing a language and importing a profile act on them.
void SettingsController::zbudujPozycjeUstawien(const QString &jezyk)
{
    if (!m_host->zbudujPozycjeJezykow(jezyk))
        return;
    for (QAction *pozycja :
         wstawPozycjePlikow(Profile1, platform::listProgramFolder(QStringLiteral("Data\\Export\\*.exp"))))
        emit pozycjaProfilu(pozycja);
}

void SettingsController::Domyslne_Ustawienia()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodDomyslne_Ustawienia);
    ustawDomyslne(m_okno.ustawienia(), szerokoscEkranu());
    m_host->uruchomien() = 0;
    m_host->konfSzczegoly() = false;
}

void SettingsController::Wczytaj_Ustawienia()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodWczytaj_Ustawienia);
    m_host->katalogProgramu() = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const platform::RegRoot klucz = m_host->kluczGlowny();
    QString jezyk;
    {
        platform::Registry registry(klucz);
        if (registry.openKey(settingsKey(), true))
            registry.tryReadString(QStringLiteral("Jezyk"), jezyk);
    }
    zbudujPozycjeUstawien(jezyk);
    m_host->ustawNazweJezyka();
    highlighting::WczytajKolory(klucz, settingsKey(), m_host->koloryKolorowania());
    platform::Registry registry(klucz);
    if (registry.openKeyReadOnly(settingsKey())) {
        m_okno.ustawienia().Historia = wczytajHistorie(registry);
        m_host->historiaUpdate();
        wczytajUstawienia(registry, m_okno.ustawienia(), szerokoscEkranu());
    } else if (!registry.keyExists(settingsKey())) {
        Domyslne_Ustawienia();
    }
    Zatwierdz_Zmiany();
}

bool SettingsController::Zapisz_Ustawienia()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodZapisz_Ustawienia);
    const QString failure = zapiszUstawieniaIKolory();
    if (failure.isEmpty())
        return true;
    platform::dialogs().show(m_okno.okno(), m_okno.komunikat(SlotBlad), failure, platform::MessageKind::Error);
    return false;
}

QString SettingsController::zapiszUstawieniaIKolory()
{
    const auto wartosci = wartosciUstawien(m_okno.ustawienia());
    const highlighting::ZestawKolorow &kolory = m_host->koloryKolorowania();
    try {
        platform::registry_store::modify(m_host->kluczGlowny(), [&](platform::RegKeyNode &drzewo) {
            platform::RegKeyNode &klucz = platform::ensureKey(drzewo, settingsKey());
            bool zmiana = highlighting::ZapiszKoloryWKluczu(klucz, kolory);
            for (const auto &[nazwa, wartosc] : wartosci)
                zmiana = klucz.setEntry(nazwa, wartosc) || zmiana;
            return zmiana;
        });
    } catch (const platform::RegistryError &error) {
        return error.message();
    }
    return {};
}

void SettingsController::Uaktywnij1Click()
{
    Wczytaj_Ustawienia();
    Zatwierdz_Zmiany();
}

void SettingsController::Zatwierdz_Zmiany()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodZatwierdz_Zmiany);
    Ustawienia &u = m_okno.ustawienia();
    QWidget &okno = *m_okno.okno();
    m_host->wciecie() = u.Konf_WcieciaR ? QStringLiteral("  ") : QString();
    // The live-preview pane follows "Konf_SzybkiPodglad" (the command inverts the mark).
    m_host->przelaczPodgladDynamiczny(!u.Konf_SzybkiPodglad);
    zastosujNaWierzchu(okno, u.Konf_NaWierzchu);
    m_host->wczytajSlownikAutoKorekta();
    // Every editor takes the settings, then its document's type with its highlighter.
    m_host->zastosujTypyDokumentow();
    // Servers, the "Dodatk&i" menu, the outside programs, its separators, the user programs.
    zastosujPozycjeProgramow(okno, u);
    // The design page's details: the command inverts the setting back and shows it.
    m_host->konfSzczegoly() = !m_host->konfSzczegoly();
    m_host->GMN99Click();
    zastosujMenu(okno, m_host->menuEkranu(), u);
    // XHTML mode: the command inverts it back and sets the check, the suffix and the status text.
    u.XHTMLEnabled = !u.XHTMLEnabled;
    GMN97Click();
    if (const TEdytor *dokument = m_okno.aktualnyDokument(); dokument && dokument->Edytor)
        dokument->Edytor->viewport()->update();
    // Side panel on the left with "Konf_Wyrownanie" on, else on the right.
    m_host->ustawPasekBoczny(u.Konf_Wyrownanie);
    // Minimising into the tray follows "Konf_Minimize" (see changeEvent).
    if (m_okno.dokumenty().lista().IloscDokumentow() > 0)
        m_okno.pasekStatusu()->setVisible(u.Konf_PasekStatus);
    if (QToolButton *button = m_host->speedButton1())
        button->setAutoRaise(u.Konf_PlaskieIkony);
    zastosujKolory(okno, *m_okno.pasekStatusu(), m_host->poleHint(), u);
}

}  // namespace shell
