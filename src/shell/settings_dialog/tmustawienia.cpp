/*
 * Runs the settings dialog around one table, opisyUstawien(): FormShow() walks it to put the
 * settings into the controls, and SpeedButton1Click() walks it again to take them back before
 * saving and reloading. Tips, the start sound, autostart, shortcuts and file associations are
 * handled beside the table, in steps of their own. The constructor has FormCreate() fill the lists
 * once, and FormShow() later renames entries by their position in them. m_skojarzeniaNieczytelne,
 * set on showing, makes OK leave the associations alone.
 */
#include "shell/settings_dialog/tmustawienia.h"

#include "platform/desktop/association_groups.h"
#include "platform/desktop/desktop_integration.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "shell/code_pages/code_pages.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/language/language_loader.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_table.h"
#include "shell/settings_dialog/control_bindings.h"
#include "shell/settings_dialog/dependent_controls.h"
#include "shell/settings_dialog/highlighter_list.h"
#include "shell/settings_dialog/key_filters.h"
#include "shell/settings_dialog/settings_dialog_host.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

namespace shell {

// zbudujStrony() has to come first: the control pointers start as null, and the filters,
// connections and list filling after it use them.
TMUstawienia::TMUstawienia(OknoGlowne &okno, SettingsDialogHost &host, QWidget *parent)
        : QDialog(parent), m_okno(okno), m_host(host)
{
    setObjectName(QStringLiteral("MUstawienia"));
    setWindowTitle(QStringLiteral("Ustawienia..."));
    zbudujStrony();
    zbudujFiltry();
    // The result is dropped here, because SpeedButton1Click() closes the dialog itself through
    // accept() when it succeeds.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, &TMUstawienia::SpeedButton2Click);
    // clicked comes from the user's clicks and not from setChecked(), so code that sets these
    // boxes must call Klikniete() itself, as FormShow() does.
    for (QAbstractButton *pole : przelacznikiZaleznosci(this))
        connect(pole, &QAbstractButton::clicked, this, &TMUstawienia::Klikniete);
    for (const OpisUstawienia &o : opisyUstawien()) {
        if (o.wiazanie != RodzajWiazania::Kolor)
            continue;
        // Found by object name, so a Kolor entry of the table must carry the name of an existing
        // QPushButton.
        auto *przycisk = findChild<QPushButton *>(QLatin1String(o.kontrolka));
        connect(przycisk, &QPushButton::clicked, this, [this, przycisk] { SpeedButton3Click(przycisk); });
    }
    // Send To and favourites have no form on a Linux desktop.
    CheckBox38->setEnabled(false);
    CheckBox38->setToolTip(platform::desktop::desktopTexts().noFavorites);
    CheckBox39->setEnabled(false);
    CheckBox39->setToolTip(platform::desktop::desktopTexts().noSendTo);
    Link.LinkName = QStringLiteral("Vornik");
    FormCreate();
    polaczKolorowanie();
    polaczZamykanie();
    polaczSzukanie();
    polaczProgramy();
}

TMUstawienia::~TMUstawienia() = default;

void TMUstawienia::zbudujFiltry()
{
    const auto esc = [this] { SpeedButton2Click(); };
    // One filter of each kind serves all its controls; as children of the dialog both are deleted
    // with it.
    auto *cyfry = new FiltrKlawiszy(FiltrKlawiszy::Cyfry, esc, this);
    auto *brak = new FiltrKlawiszy(FiltrKlawiszy::Brak, esc, this);
    // Reaches only the controls that exist by now; one created later would go unfiltered.
    for (QWidget *k : findChildren<QWidget *>()) {
        if (pisanieKontrolki(k) == Pisanie::Cyfry)
            cyfry->filtruj(k);
        else if (pisanieKontrolki(k) == Pisanie::Brak)
            brak->filtruj(k);
    }
}

void TMUstawienia::FormCreate()
{
    // A second run would append the same entries to the lists again.
    if (m_utworzone)
        return;
    m_utworzone = true;
    const Ustawienia &u = m_okno.ustawienia();
    for (QPushButton *b : {SpeedButton1, SpeedButton2})
        b->setFlat(u.Konf_PlaskieIkony);
    auto *slowniki = kontrolkaUstawienia<QComboBox>(this, "Konf_Slownik");
    // Drops the four characters of the extension: "pl.dic" is listed as "PL".
    for (const QString &plik : platform::listProgramFolder(QStringLiteral("Data\\*.dic")))
        slowniki->addItem(plik.left(plik.size() - 4).toUpper());
    QStringList kodowania;
    for (const char *nazwa : codepages::NazwyKodowan)
        kodowania << QLatin1String(nazwa);
    kontrolkaUstawienia<QComboBox>(this, "Konf_Kodowanie")->addItems(kodowania);
    // The two entries in front move the first code page to position 2, and the single one below
    // moves it to 1. FormShow() renames by these positions, so change both places together.
    kontrolkaUstawienia<QComboBox>(this, "Konf_ZapiszKonwertuj")
        ->addItems(QStringList{QStringLiteral("[----------]"), QStringLiteral("[Oryginalny]")} + kodowania);
    kontrolkaUstawienia<QComboBox>(this, "Konf_CzytajKonwertuj")
        ->addItems(QStringList{QStringLiteral("[----------]")} + kodowania);
    for (const QString &znacznik : m_host.znacznikiOpcjonalne())
        ComboBox10->addItem(znacznik.toUpper());
    ComboBox10->setCurrentIndex(ComboBox10->count() > 0 ? 0 : -1);
    // Element 0 goes with the tag at index 0, selected just above.
    CheckBox26->setChecked(u.Konf_POM[0]);
    ComboBox12->addItems(QFontDatabase::families());
    // Takes position 0, so entry i of kolorowaniaStrony() stands at i + 1.
    ComboBox13->addItem(QStringLiteral("(żaden)"));
    for (const KolorowanieStrony &k : kolorowaniaStrony())
        ComboBox13->addItem(k.jezyk);
    ComboBox13->setCurrentIndex(0);
}

void TMUstawienia::czytajTipsy()
{
    QCheckBox *tipsy = CheckBox71;
    QCheckBox *dzwiek = CheckBox70;
    platform::Registry registry(m_host.kluczGlowny());
    // Without the key both boxes are off; the default of on for the sound applies only once the
    // key is open.
    if (!registry.openKeyReadOnly(settingsKey())) {
        tipsy->setChecked(false);
        dzwiek->setChecked(false);
        return;
    }
    // Each on its own: a missing "Tipsy" is off, a missing "SoundStart" on.
    qint32 wartosc = 0;
    tipsy->setChecked(registry.tryReadInteger(QStringLiteral("Tipsy"), wartosc) == platform::RegRead::Ok && wartosc);
    wartosc = 1;
    // The result is ignored: a missing value counts as on because the 1 set above is still there.
    registry.tryReadInteger(QStringLiteral("SoundStart"), wartosc);
    dzwiek->setChecked(wartosc != 0);
}

void TMUstawienia::FormShow()
{
    ZaladujJezyk(this);
    // The code-page lists name the first code page in the language shown.
    for (const auto &[ustawienie, pozycja] :
         {std::pair{"Konf_Kodowanie", 0}, std::pair{"Konf_ZapiszKonwertuj", 2}, std::pair{"Konf_CzytajKonwertuj", 1}})
        if (auto *lista = kontrolkaUstawienia<QComboBox>(this, ustawienie); lista && pozycja < lista->count())
            lista->setItemText(pozycja, m_okno.komunikat(SlotBezPolskich));
    // The caret lists name the carets in the language shown.
    const std::pair<const char *, int> kursory[] = {{"Pełny", SlotKursorPelny},
                                                    {"Połówkowy", SlotKursorPolowkowy},
                                                    {"Poziomy", SlotKursorPoziomy},
                                                    {"Pionowy", SlotKursorPionowy}};
    // Looks for the fixed name in the item's data, not its text, so the entry is found again after
    // its text was changed to another language. Lists without that data give -1 and are passed
    // over.
    for (QComboBox *lista : findChildren<QComboBox *>())
        for (const auto &[kursor, slot] : kursory)
            if (const int pozycja = lista->findData(QString::fromUtf8(kursor)); pozycja >= 0)
                lista->setItemText(pozycja, m_okno.komunikat(slot));
    czytajTipsy();
    // Asked of the desktop rather than of the settings, so the box shows the actual state.
    CheckBox63->setChecked(platform::desktop::desktop().autostartIsOn());
    Ustawienia &u = m_okno.ustawienia();
    {
        // Showing the font is no choice of the user's: nothing is applied.
        const QSignalBlocker czcionka(ComboBox12), rozmiar(ComboBox15);
        for (const OpisUstawienia &o : opisyUstawien())
            if (o.kontrolka)
                pokazUstawienie(this, o, u);
    }
    pokazSkojarzenia();
    // Comes after the values are in, since the enabled state of the dependent controls follows
    // from them.
    Klikniete();
    PageControl1->setCurrentIndex(tag(PageControl1));
}

void TMUstawienia::zapiszTipsy()
{
    platform::Registry registry(m_host.kluczGlowny());
    // A failure ends only this step: it is logged, and OK goes on with autostart and the settings.
    try {
        if (!registry.openKey(settingsKey(), true))
            return;
        registry.writeBool(QStringLiteral("Tipsy"), CheckBox71->isChecked());
        registry.writeBool(QStringLiteral("SoundStart"), CheckBox70->isChecked());
    } catch (const platform::RegistryError &) {
        platform::logIgnoredException();
    }
}

// Associations that cannot be read show as none and are told once; their boxes are disabled,
// and OK leaves the associations alone.
void TMUstawienia::pokazSkojarzenia()
{
    QString blad;
    try {
        for (const platform::desktop::AssociationGroup &g : platform::desktop::associationGroups()) {
            bool wszystkie = true;
            // isAssociated() stands before the && so that each extension is asked, even after one
            // has answered no; an unreadable one later in the group is then still noticed. One
            // unassociated extension is enough to keep the group from being checked here.
            for (const platform::desktop::Extension &e : g.extensions)
                wszystkie = platform::desktop::desktop().isAssociated(QLatin1String(e.name)) && wszystkie;
            if (wszystkie)
                findChild<QCheckBox *>(QLatin1String(g.box))->setChecked(true);
        }
    } catch (const platform::Error &e) {
        blad = e.message();
    }
    m_skojarzeniaNieczytelne = !blad.isEmpty();
    // A second pass over the groups, because the error may have come after some boxes were already
    // checked; those are cleared again here.
    for (const platform::desktop::AssociationGroup &g : platform::desktop::associationGroups()) {
        auto *pole = findChild<QCheckBox *>(QLatin1String(g.box));
        pole->setEnabled(!m_skojarzeniaNieczytelne);
        if (m_skojarzeniaNieczytelne)
            pole->setChecked(false);
    }
    if (m_skojarzeniaNieczytelne)
        platform::showError(this, blad);
}

// Checked groups become this program's, unchecked ones lose what is this program's. False when
// an association could not be made or removed (reported).
bool TMUstawienia::skojarz()
{
    // Counts as success, so that OK can still close the dialog.
    if (m_skojarzeniaNieczytelne)
        return true;
    platform::desktop::DesktopIntegration &pulpit = platform::desktop::desktop();
    // The first error ends the walk. Associations changed before it stay changed, and the next OK
    // starts again from the first group.
    try {
        for (const platform::desktop::AssociationGroup &g : platform::desktop::associationGroups()) {
            const bool zaznaczona = findChild<QCheckBox *>(QLatin1String(g.box))->isChecked();
            for (const platform::desktop::Extension &e : g.extensions) {
                if (zaznaczona)
                    pulpit.associate(QLatin1String(e.name), e.icon);
                else
                    pulpit.restore(QLatin1String(e.name));
            }
        }
    } catch (const platform::Error &error) {
        platform::reportError(error.message());
        return false;
    }
    return true;
}

bool TMUstawienia::SpeedButton1Click()
{
    // Refused before anything is written, as a running search still works in this dialog.
    if (m_szukanie)
        return false;
    zapiszTipsy();
    platform::desktop::desktop().setAutostart(CheckBox63->isChecked());
    // A reference to the window's own settings: the values land there before they are saved.
    Ustawienia &u = m_okno.ustawienia();
    for (const OpisUstawienia &o : opisyUstawien())
        if (o.kontrolka)
            przyjmijUstawienie(this, o, u);
    // When saving fails, the shortcuts and associations are not touched, but the tips values and
    // autostart have already been handled.
    if (!m_host.zapiszUstawienia())
        return false;
    m_host.wczytajUstawienia();
    // CreateLink() comes last, after the four places and the path of the running program have been
    // set.
    Link._Desktop = CheckBox22->isChecked();
    Link._Favorites = CheckBox38->isChecked();
    Link._MenuStart = CheckBox37->isChecked();
    Link._SendTo = CheckBox39->isChecked();
    Link.FileName = QCoreApplication::applicationFilePath();
    Link.CreateLink(this);
    // The dialog stays open on failure, though the settings are saved by then and the shortcut
    // step has run.
    if (!skojarz())
        return false;
    accept();
    return true;
}

// Like accept(), reject() ends in the virtual done(), which this class overrides, so both ways of
// closing pass through it.
void TMUstawienia::SpeedButton2Click() { reject(); }

void TMUstawienia::Klikniete() { zastosujZaleznosci(this); }

void TMUstawienia::SpeedButton3Click(QPushButton *przycisk)
{
    const QString kolor = m_host.wybierzKolor();
    // An empty name leaves the button as it was. Otherwise only the button changes here; the
    // settings follow on OK.
    if (!kolor.isEmpty())
        ustawKolorPrzycisku(przycisk, highlighting::KolorDoLiczby(QColor(kolor)));
}

}  // namespace shell
