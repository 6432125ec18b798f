/*
 * Runs the first-run wizard as a front for a hidden settings dialog that does the searching and
 * saving. The constructor builds the widgets and then creates that dialog; a short timer applies
 * the initial language once events run. Searches report through an observer into two arrays, and
 * Tag is 1 while one is running, which blocks a second search and OK. OK loads defaults and the
 * standard profile, lays search results and the wizard's choices over them, asks about searches
 * not yet made, and saves. Since these steps can process events, the wizard and the dialog are
 * checked again after them.
 */
#include "shell/first_run/tinstall.h"

#include "shell/first_run/first_run_host.h"
#include "shell/first_run/language_choice.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/qt_translations.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_menus.h"
#include "shell/settings_dialog/search_observer.h"
#include "shell/settings_dialog/tmustawienia.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

// Keeps what a search of the hidden dialog finds and gives the wizard its buttons back at the end.
class TInstall::Obserwator final : public ObserwatorWyszukiwania {
public:
    explicit Obserwator(TInstall &kreator) : m(kreator) {}
    // Chooses the array that receives results. The value must be set before a search starts, as a
    // slot number alone does not tell the two kinds apart.
    bool narzedzia = false;
    void znaleziono(int slot, const QString &sciezka) override
    {
        // A slot outside the chosen array is ignored, so a report cannot write past its end.
        if (narzedzia && slot >= 0 && slot < kIloscPRG)
            m.SciezkiDOD[std::size_t(slot)] = sciezka;
        else if (!narzedzia && slot >= 0 && slot < kIloscProgramowSerwera)
            m.FolderyPRG[std::size_t(slot)] = sciezka;
    }
    void zakonczone() override
    {
        // This is where a search ends for the wizard: until the call comes, the buttons stay off
        // and Tag stays 1.
        m.przyciski(true);
        m.Tag = 0;
    }

private:
    TInstall &m;
};

namespace {

// Follows the window's title while a search runs.
const QString kCzekaj = QStringLiteral(": Please wait");

}  // namespace

TInstall::TInstall(FirstRunHost &host, bool systemPolski, QWidget *parent)
        : QDialog(parent), m_host(host), m_obserwator(std::make_unique<Obserwator>(*this))
{
    setObjectName(QStringLiteral("Install"));
    setWindowTitle(QStringLiteral("Instalator"));
    // The widgets must exist before FormCreate, which fills the language list and reads CheckBox1.
    zbuduj();
    FormCreate(systemPolski);
}

TInstall::~TInstall()
{
    // FormClose: the hidden dialog goes with the wizard.
    if (m_ustawienia)
        m_ustawienia->ObserwatorKreatora = nullptr;
    // The hidden dialog has no parent, so it is deleted here. Its observer is cleared first, so
    // that it holds no pointer to an object about to go; deleting a null pointer does nothing.
    delete m_ustawienia.data();
}

void TInstall::zbuduj()
{
    const Formularz f(this);
    auto *uklad = new QVBoxLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);  // fixed, and fitted again to each language's texts
    QGroupBox *k1 = f.grupa("GroupBox1", QStringLiteral("Krok 1"));
    QGroupBox *k2 = f.grupa("GroupBox2", QStringLiteral("Krok 2"));
    QGroupBox *k3 = f.grupa("GroupBox3", QStringLiteral("Krok 3"));
    const Formularz j = f.w(k1);
    QLabel *etykieta = j.etykieta("Label1", QStringLiteral("Język:"));
    ComboBox1 = j.lista("ComboBox1");
    wierszGrupy(k1, {etykieta, ComboBox1})->setStretchFactor(ComboBox1, 1);
    // One row for each check box: the member to fill, its step, object name, caption and initial
    // state. The object name matters beyond this form, because OK uses it to find the matching box
    // in the settings dialog.
    const struct {
        QCheckBox **pole;
        QGroupBox *krok;
        const char *nazwa;
        const char *podpis;
        bool zaznaczone;
    } pola[] = {{&CheckBox59, k1, "CheckBox59", "Otwieraj nie zamknięte pliki", true},
                {&CheckBox64, k1, "CheckBox64", "Minimalizuj przy zamykaniu", false},
                {&CheckBox63, k1, "CheckBox63", "Uruchamiaj przy starcie systemu", false},
                {&CheckBox14, k2, "CheckBox14", "Czy wyświetlić prawy margines", false},
                {&CheckBox1, k2, "CheckBox1", "Użyj menu w stylu XP", false},
                {&CheckBox2, k2, "CheckBox2", "Gradient + Flat", false},
                {&CheckBox10, k2, "CheckBox10", "Czy kolorować składnię", true},
                {&CheckBox57, k2, "CheckBox57", "Czy wyświetlać inspektor TAGów", true},
                {&CheckBox6, k2, "CheckBox6", "Czy wyświetlać podpowiedzi", true},
                {&CheckBox38, k3, "CheckBox38", "Utwórz skrót w ulubionych", false},
                {&CheckBox39, k3, "CheckBox39", "Utwórz skrót w \"Wyślij do...\"", false},
                {&W2, k3, "W2", "PHP/PHP3/PHP4/PHTML", true},
                {&W3, k3, "W3", "CGI/PL/JS/VBS", true},
                {&W4, k3, "W4", "CSS", true},
                {&W5, k3, "W5", "SQL", true}};
    for (const auto &p : pola) {
        *p.pole = f.w(p.krok).pole(p.nazwa, QString::fromUtf8(p.podpis));
        (*p.pole)->setChecked(p.zaznaczone);
        doGrupy(p.krok, {*p.pole});
    }
    // No favourites nor "Send To" on a Linux desktop: shown as the settings dialog shows them.
    CheckBox38->setEnabled(false);
    CheckBox39->setEnabled(false);

    auto *kroki = new QHBoxLayout;
    kroki->addWidget(k1);
    kroki->addWidget(k2);
    kroki->addWidget(k3);
    uklad->addLayout(kroki);

    // The language file addresses the buttons as speed buttons.
    SpeedButton13 = f.przyciskSzybki("SpeedButton13", QStringLiteral("Autolokalizacja"));
    SpeedButton14 = f.przyciskSzybki("SpeedButton14", QStringLiteral("Wyszukaj narzędzia"));
    SpeedButton1 = f.przyciskSzybki("SpeedButton1", QStringLiteral(" &OK"));
    auto *dol = new QHBoxLayout;
    dol->addWidget(SpeedButton13);
    dol->addWidget(SpeedButton14);
    dol->addStretch(1);
    dol->addWidget(SpeedButton1);
    uklad->addLayout(dol);

    // Texts of the wizard's questions, kept in hidden fields and read when a question is asked, so
    // a change made to a field by then is what the user sees.
    const struct {
        QLineEdit **pole;
        const char *nazwa;
        const char *tekst;
    } ukryte[] = {{&Tlum1, "Tlum1", "Nie wyszukano serwerów i interpreterów. Czy dokonać teraz AUTOLOKALIZACJI?"},
                  {&Tlum2, "Tlum2", "Nie wyszukano narzędzi. Czy chcesz teraz dokonać wyszukiwania?"},
                  {&Tlum3, "Tlum3", "Uwaga!"}};
    for (const auto &u : ukryte) {
        *u.pole = f.edycja(u.nazwa);
        (*u.pole)->setText(QString::fromUtf8(u.tekst));
        (*u.pole)->hide();
    }

    Timer1 = f.nowy<QTimer>("Timer1");
    // Fires once, soon after the event loop gets control. Timer2 repeats each second for as long
    // as the wizard lives.
    Timer1->setInterval(50);
    Timer1->setSingleShot(true);
    Timer2 = f.nowy<QTimer>("Timer2");
    Timer2->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TInstall::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TInstall::Timer2Timer);

    // The activated signal comes from a user's choice only. Setting the index in FormCreate
    // therefore saves nothing; the first save comes from Timer1.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, &TInstall::CheckBox1Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &TInstall::SpeedButton13Click);
    connect(SpeedButton14, &QPushButton::clicked, this, &TInstall::SpeedButton14Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TInstall::SpeedButton1Click);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TInstall::FormCreate(bool systemPolski)
{
    platform::writePath(QStringLiteral("Temp\\"));  // makes the folder
    SzukanoPRG = SzukanoDOD = false;
    const QStringList pozycje = pozycjeJezykow(platform::listProgramFolder(QStringLiteral("Data\\*.lng")));
    ComboBox1->addItems(pozycje);
    ComboBox1->setCurrentIndex(wybierzJezyk(pozycje, systemPolski));
    CheckBox1Click();
    // Made here, not on the first tick: a search may be clicked before it.
    m_ustawienia = new TMUstawienia(m_host.okno(), m_host.hostUstawien(), nullptr);
    // Connected before any button can be clicked, so results of the first search are not lost.
    m_ustawienia->ObserwatorKreatora = m_obserwator.get();
    Timer1->start();
    Timer2->start();
}

void TInstall::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // Qt can send further show events, for instance after hiding. The language load and centring
    // are done for the first one only, so a window the user has moved stays put.
    if (m_pokazane)
        return;
    m_pokazane = true;
    FormShow();
}

void TInstall::FormShow()
{
    ZaladujJezyk(this);
    // The translated texts can change the size, so the window is fitted before its centre is
    // worked out. On a 1920x1080 area at the origin, a 600x400 wizard moves to (660, 340): 959-299
    // and 539-199.
    adjustSize();
    if (QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
}

void TInstall::Timer1Timer()
{
    Timer1->stop();
    // Applies the preselected language exactly as if the user had chosen it, including saving it.
    ComboBox1Change();
}

void TInstall::Timer2Timer() { m_host.zwolnijWizytowke(); }

void TInstall::ComboBox1Change()
{
    // With nothing selected the first entry, the built-in language, is used.
    const QString pozycja = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : ComboBox1->itemText(0);
    // A failed write is told by the settings store itself; the wizard goes on in the language.
    static_cast<void>(zapiszJezyk(m_host.kluczGlowny(), jezykPozycji(pozycja)));
    // Restoring comes before loading; the other way round, the built-in texts would replace those
    // of the chosen language.
    przywrocWbudowane(this);
    ZaladujJezyk(this);
    // The language's caption replaced the title: a search that runs still says so.
    if (Tag != 0)
        setWindowTitle(windowTitle() + kCzekaj);
    // The wizard's questions show Qt's buttons in the chosen language.
    ustawTlumaczenieQt(nazwaZPodpisu(pozycja));
}

// Only availability follows CheckBox1. The check in CheckBox2 is kept, so it returns unchanged
// when the box is enabled again.
void TInstall::CheckBox1Click() { CheckBox2->setEnabled(CheckBox1->isChecked()); }

void TInstall::przyciski(bool wlaczone)
{
    for (QPushButton *b : {SpeedButton1, SpeedButton13, SpeedButton14})
        b->setEnabled(wlaczone);
}

// Starts one kind of search in the hidden dialog. The flag for that kind is set at the start and
// not reset by the outcome, so a search that finds nothing still counts as made and OK does not
// ask about it again.
void TInstall::szukaj(bool narzedzia)
{
    if (Tag != 0 || !m_ustawienia)
        return;
    // Guards against the wizard being destroyed while the search handles events; after the call,
    // members are touched only if this is still set.
    const QPointer<TInstall> ja(this);
    // "Instalator" becomes "Instalator: Please wait", and the 13 added characters are cut off at
    // the end. The ending is tested first, because a language change may have replaced the title.
    setWindowTitle(windowTitle() + kCzekaj);
    (narzedzia ? SzukanoDOD : SzukanoPRG) = true;
    przyciski(false);
    Tag = 1;
    m_obserwator->narzedzia = narzedzia;
    if (narzedzia) {
        // Old results go first, so a slot the new search does not report ends up empty rather than
        // keeping a stale path.
        SciezkiDOD.fill(QString());
        m_ustawienia->SpeedButton14Click();
    } else {
        FolderyPRG.fill(QString());
        m_ustawienia->SpeedButton13Click();
    }
    // The title of the language shown now, which may have changed during the search.
    if (ja && windowTitle().endsWith(kCzekaj))
        setWindowTitle(windowTitle().chopped(kCzekaj.size()));
}

void TInstall::SpeedButton13Click() { szukaj(false); }
void TInstall::SpeedButton14Click() { szukaj(true); }

void TInstall::ustawPole(const char *nazwa, bool zaznaczone)
{
    // The hidden dialog must exist, which callers check. A name it does not contain is skipped
    // silently.
    if (auto *p = m_ustawienia->findChild<QCheckBox *>(QLatin1String(nazwa)))
        p->setChecked(zaznaczone);
}

// Cancel: false. Yes runs the search now.
bool TInstall::zapytaj(const QString &tekst, bool narzedzia)
{
    const platform::Answer odpowiedz = platform::dialogs().ask(
        this, Tlum3->text(), tekst, platform::Buttons::YesNoCancel, platform::MessageKind::Warning);
    if (odpowiedz == platform::Answer::Cancel)
        return false;
    // The wizard may be gone when the search returns, so no member is used after it. The caller
    // has to check its own pointers before going on.
    if (odpowiedz == platform::Answer::Yes)
        szukaj(narzedzia);
    return true;
}

void TInstall::SpeedButton1Click()
{
    if (Tag != 0 || !m_ustawienia)
        return;
    const QPointer<TInstall> ja(this);
    // Defaults and profile come before the wizard's values, which would otherwise be overwritten.
    // Cancelling a later question does not undo this step; the next OK starts again from here.
    m_host.domyslneUstawienia();
    m_host.importujStandard();
    try {
        m_ustawienia->FormShow();
    } catch (const platform::Error &blad) {
        platform::showError(this, blad.message());
    }
    if (!ja || !m_ustawienia)
        return;
    // Writes back the results of searches that were made and leaves the other settings alone. It
    // runs twice: now for searches made before OK, and after the questions for those started by a
    // Yes. If SzukanoPRG was false and the user agrees, only the second run copies FolderyPRG.
    const auto przywroc = [this] {
        Ustawienia &u = m_host.okno().ustawienia();
        if (SzukanoDOD)
            u.Konf_PRGP = SciezkiDOD;
        if (SzukanoPRG) {
            for (int i = 0; i < kIloscProgramowSerwera; ++i)
                m_ustawienia->poleProgramu(ProgramSerwera(i))->setText(FolderyPRG[std::size_t(i)]);
        }
    };
    przywroc();
    // Flat buttons as on the newer systems.
    ustawPole("CheckBox69", false);
    // These boxes have the same object names in both dialogs, so the name is enough to carry the
    // state over. CheckBox1 and CheckBox2 go to differently named boxes and are handled
    // separately.
    for (QCheckBox *p : {CheckBox59, CheckBox63, CheckBox64, CheckBox14, CheckBox10, CheckBox57, CheckBox6, CheckBox38,
                         CheckBox39, W2, W3, W4, W5})
        ustawPole(p->objectName().toLatin1().constData(), p->isChecked());
    ustawPole("CheckBox65", CheckBox1->isChecked());
    ustawPole("CheckBox66", CheckBox2->isChecked());
    ustawPole("CheckBox22", false);
    ustawPole("CheckBox37", false);
    ustawPole("W10", true);
    // Cancel leaves the wizard open with nothing saved by the hidden dialog; No goes on without
    // the search.
    if (!SzukanoPRG && !zapytaj(Tlum1->text(), false))
        return;
    // The question and the search both let events through, so either object may have been
    // destroyed.
    if (!ja || !m_ustawienia)
        return;
    if (!SzukanoDOD && !zapytaj(Tlum2->text(), true))
        return;
    if (!ja || !m_ustawienia)
        return;
    przywroc();
    // A finished search has switched the buttons on again and Tag is 0, so without this a second
    // click handled by processEvents could enter this method again.
    przyciski(false);
    QCoreApplication::processEvents();
    if (!ja || !m_ustawienia)
        return;
    // Records whether a tool search was made, whatever it found. It is set late because the answer
    // to the second question can change it.
    ustawPole("CheckBox20", SzukanoDOD);
    // A failed save has shown its error; the wizard closes all the same.
    try {
        m_ustawienia->SpeedButton1Click();
    } catch (const platform::Error &blad) {
        platform::showError(this, blad.message());
    }
    if (!ja)
        return;
    // accept() passes through done(), which may refuse to close, so the buttons must work again by
    // then.
    przyciski(true);
    accept();
}

void TInstall::closeEvent(QCloseEvent *zdarzenie)
{
    // QDialog turns an accepted close into reject(), which reaches done() and asks FormCloseQuery
    // once more. The query therefore has to give the same answer when repeated.
    if (!FormCloseQuery()) {
        zdarzenie->ignore();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}

void TInstall::done(int wynik)
{
    // OK, Escape and reject() all end here, so a refusal keeps the wizard open whichever way it
    // was to be closed.
    if (FormCloseQuery())
        QDialog::done(wynik);
}

}  // namespace shell
