// The main window's settings operations: defaults, loading, saving and applying, each over the
// settings record the window holds, and the settings' items in the menus.
#include "app/main_window/tmglowny.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/language/language_controller.h"
#include "shell/main_window/named_action.h"
#include "shell/main_window/tag.h"
#include "shell/settings/screen_width.h"
#include "shell/settings/settings_apply.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_menus.h"
#include "shell/settings/settings_store.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolButton>

void TMGlowny::zbudujMenuUstawien()
{
    MOpcje = menuBar()->addMenu(QStringLiteral("&Opcje"));
    MOpcje->setObjectName(QStringLiteral("Opcje1"));
    jezyk().zbudujMenuJezyka(MOpcje);
    Profile1 = MOpcje->addMenu(QStringLiteral("Profile"));
    Profile1->setObjectName(QStringLiteral("Profile1"));
    Profile1->addSeparator()->setObjectName(QStringLiteral("N159"));
    Exportujprofil1 = shell::nazwanaAkcja(this, "Exportujprofil1", "Exportuj profil");
    Profile1->addAction(Exportujprofil1);

    // Hidden: in no menu, its shortcut works on the window.
    Uaktywnij1 = shell::nazwanaAkcja(this, "Uaktywnij1", "Uaktywnij konfiguracje",
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_U));
    addAction(Uaktywnij1);
    connect(Uaktywnij1, &QAction::triggered, this, &TMGlowny::Uaktywnij1Click);

    GMN97 = shell::nazwanaAkcja(this, "GMN97", "Dokument XHTML");
    GMN97->setCheckable(true);
    MDokument->addAction(GMN97);
    // The command inverts the mode and the check mark itself: undo the toggle the trigger made.
    connect(GMN97, &QAction::triggered, this, [this](bool checked) {
        GMN97->setChecked(!checked);
        GMN97Click();
    });
}

// The language and profile files' items, once a run (the language controller marks it). The items
// carry their file name as data; choosing a language and importing a profile act on them.
void TMGlowny::zbudujPozycjeUstawien(const QString &jezyk)
{
    if (!m_jezyk->zbudujPozycjeJezykow(jezyk))
        return;
    shell::wstawPozycjePlikow(Profile1, platform::listProgramFolder(QStringLiteral("Data\\Export\\*.exp")));
}

void TMGlowny::Domyslne_Ustawienia()
{
    platform::OperationCode code(KodOperacji, 10048);
    shell::ustawDomyslne(*this, shell::szerokoscEkranu());
    Uruchomien = 0;
    KonfSzczegoly = false;
}

void TMGlowny::Wczytaj_Ustawienia()
{
    platform::OperationCode code(KodOperacji, 10010);
    KatalogProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QString jezyk;
    {
        platform::Registry registry(KluczGlowny);
        if (registry.openKey(shell::settingsKey(), true))
            registry.tryReadString(QStringLiteral("Jezyk"), jezyk);
    }
    zbudujPozycjeUstawien(jezyk);
    m_jezyk->NazwaJezyka = shell::nazwaZPodpisu(m_jezyk->AktualnyJezyk->text());
    shell::highlighting::WczytajKolory(KluczGlowny, shell::settingsKey(), koloryKolorowania());
    platform::Registry registry(KluczGlowny);
    if (registry.openKeyReadOnly(shell::settingsKey())) {
        Historia = shell::wczytajHistorie(registry);
        HistoriaUpdate();
        shell::wczytajUstawienia(registry, *this, shell::szerokoscEkranu());
    } else if (!registry.keyExists(shell::settingsKey())) {
        Domyslne_Ustawienia();
    }
    Zatwierdz_Zmiany();
}

bool TMGlowny::Zapisz_Ustawienia()
{
    platform::OperationCode code(KodOperacji, 10011);
    QString failure;
    try {
        shell::highlighting::ZapiszKolory(KluczGlowny, shell::settingsKey(), koloryKolorowania());
        platform::Registry registry(KluczGlowny);
        if (registry.openKey(shell::settingsKey(), true))
            shell::zapiszUstawienia(registry, *this);
        else
            failure = QStringLiteral("Cannot open the settings key %1").arg(shell::settingsKey());
    } catch (const platform::RegistryError &error) {
        failure = error.message();
    }
    if (failure.isEmpty())
        return true;
    platform::dialogs().show(this, Komunikat(6), failure, platform::MessageKind::Error);
    return false;
}

void TMGlowny::Uaktywnij1Click()
{
    Wczytaj_Ustawienia();
    Zatwierdz_Zmiany();
}

void TMGlowny::Zatwierdz_Zmiany()
{
    platform::OperationCode code(KodOperacji, 10009);
    Wciecie = Konf_WcieciaR ? QStringLiteral("  ") : QString();
    // The live-preview pane follows "Konf_SzybkiPodglad" (the command inverts the mark).
    if (GMN57) {
        GMN57->setChecked(!Konf_SzybkiPodglad);
        GMN57Click();
    }
    shell::zastosujNaWierzchu(*this, Konf_NaWierzchu);
    Wczytaj_SlownikAutoKorekta();
    // Every editor takes the settings, then its document's type with its highlighter.
    ZastosujTypyDokumentow();
    // Servers, the "Dodatk&i" menu, the outside programs, its separators, the user programs.
    shell::zastosujPozycjeProgramow(*this, *this);
    // XHTML mode: the command inverts it back and sets the check, the suffix and the status text.
    XHTMLEnabled = !XHTMLEnabled;
    GMN97Click();
    if (TSynEdit *editor = AktualnyEdytor())
        editor->viewport()->update();
    // Side panel on the left with "Konf_Wyrownanie" on, else on the right.
    if (Suwak && Prawy_Pasek)
        Suwak->insertWidget(Konf_Wyrownanie ? 0 : 1, Prawy_Pasek);
    // Minimising into the tray follows "Konf_Minimize" (see changeEvent).
    if (IloscDokumentow() > 0)
        Status->setVisible(Konf_PasekStatus);
    if (auto *button = findChild<QToolButton *>(QStringLiteral("SpeedButton1")))
        button->setAutoRaise(Konf_PlaskieIkony);
    shell::zastosujKolory(*this, *Status, *this);
}
