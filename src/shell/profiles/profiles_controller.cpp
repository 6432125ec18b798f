/*
 * Moves profiles between their files, the window's settings record and the highlighters' colours.
 * Profile items pass through podlacz, which ties their click to the import, whether the settings
 * controller announced them or an export has just made them. An import replaces the record and the
 * colours together, applies and saves them, and puts both back if the save fails.
 */
#include "shell/profiles/profiles_controller.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "shell/forms/form_builder.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/profiles/profile_files.h"
#include "shell/profiles/profiles_host.h"
#include "shell/settings/settings_controller.h"

#include <QAction>
#include <QMenu>

namespace shell {

namespace {

constexpr int kObrazekProfilu = 151;

void ustawKolory(highlighting::ZestawKolorow &zestaw, const KoloryProfilu &kolory)
{
    // kolory[i] belongs to the highlighter at KolorowaniaZKolorami[i], the same order
    // koloryZestawu gives, so a set taken with that function can be restored with this one.
    for (int i = 0; i < highlighting::IloscKolorowanZKolorami; ++i)
        zestaw.ustaw(highlighting::KolorowaniaZKolorami[i].rodzaj, kolory[i]);
}

}  // namespace

ProfilesController::ProfilesController(OknoGlowne &okno, SettingsController &konfiguracja,
                                       std::unique_ptr<ProfilesHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_konfiguracja(konfiguracja), m_host(std::move(host))
{
    // An item announced before this connection exists would get neither its image nor its import.
    connect(&konfiguracja, &SettingsController::pozycjaProfilu, this, &ProfilesController::podlacz);
    connect(konfiguracja.Exportujprofil1, &QAction::triggered, this,
            [this] { ExportujUstawienia(m_konfiguracja.Exportujprofil1); });
}

ProfilesController::~ProfilesController() = default;

void ProfilesController::podlacz(QAction *pozycja)
{
    pozycja->setIcon(m_host->obrazek(kObrazekProfilu));
    // Call podlacz once for an item: a second connection would import the profile twice on one
    // click.
    connect(pozycja, &QAction::triggered, this, [this, pozycja] { ImportujUstawienia(pozycja); });
}

void ProfilesController::ImportujUstawienia(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodImportujUstawienia);
    QString nazwa = QString::fromLatin1(kProfilStandardowy);
    if (sender) {
        const auto *pozycja = qobject_cast<const QAction *>(sender);
        const QString plik = pozycja ? pozycja->data().toString() : QString();
        // A sender that is no action, or an item without a file name in its data, ends the import
        // without a message.
        if (plik.isEmpty())
            return;
        nazwa = nazwaProfiluPliku(plik);
    }
    if (!platform::programFileExists(plikUstawienProfilu(nazwa)))
        return;
    ZajeteOkno zajete(m_okno);
    highlighting::ZestawKolorow &zestaw = m_host->koloryKolorowania();
    // Taken before anything changes, because it serves twice: as the base for colours the profile
    // lacks and as the state to return to.
    const KoloryProfilu stareKolory = koloryZestawu(zestaw);
    const std::optional<Profil> profil = wczytajProfil(nazwa, m_okno.ustawienia(), stareKolory);
    bool udany = profil.has_value();
    if (udany) {
        // This must be a copy, since the next line overwrites the record it comes from.
        const Ustawienia stare = m_okno.ustawienia();
        m_okno.ustawienia() = profil->ustawienia;
        ustawKolory(zestaw, profil->kolory);
        m_konfiguracja.Zatwierdz_Zmiany();
        // An empty result means the save succeeded. After a failure Zatwierdz_Zmiany has to run
        // again, because its first run applied the new values.
        udany = m_konfiguracja.zapiszUstawieniaIKolory().isEmpty();
        if (!udany) {
            // The registry kept the old values: so do the fields and the interface.
            m_okno.ustawienia() = stare;
            ustawKolory(zestaw, stareKolory);
            m_konfiguracja.Zatwierdz_Zmiany();
        }
    }
    // A failure is shown even without a sender; only the success message depends on one.
    if (!udany)
        platform::showInfo(m_okno.okno(), m_okno.komunikat(SlotImportNieudany));
    else if (sender)
        platform::showInfo(m_okno.okno(), m_okno.komunikat(SlotImportUdany));
}

void ProfilesController::ExportujUstawienia(QObject *)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodExportujUstawienia);
    ZajeteOkno zajete(m_okno);
    bool ok = false;
    const QString nazwa = platform::dialogs().input(m_okno.okno(), m_okno.komunikat(SlotNazwaEksportu),
                                                    m_okno.komunikat(SlotPodajNazweEksportu), QString(), &ok);
    if (!ok || nazwa.isEmpty())
        return;
    // The name is checked first, so zapiszProfil does not run with one that cannot name a file.
    if (!nazwaProfiluPoprawna(nazwa)
        || !zapiszProfil(nazwa, m_okno.ustawienia(), koloryZestawu(m_host->koloryKolorowania()))) {
        platform::showInfo(m_okno.okno(), m_okno.komunikat(SlotEksportNieudany));
        return;
    }
    QMenu *menu = m_konfiguracja.Profile1;
    QAction *pozycja = nazwanaAkcja(menu, QString(), nazwa.toUpper());
    // The data keeps the name as typed, because the import finds the file by it: "Moj" gives
    // "Moj.exp", though the item was made with "MOJ".
    pozycja->setData(nazwa + QStringLiteral(".exp"));
    menu->insertAction(menu->actions().value(0), pozycja);
    podlacz(pozycja);
    platform::showInfo(m_okno.okno(), m_okno.komunikat(SlotEksportUdany));
}

}  // namespace shell
