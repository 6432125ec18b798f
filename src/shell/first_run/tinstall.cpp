#include "shell/first_run/tinstall.h"

#include "shell/first_run/first_run_host.h"
#include "shell/first_run/language_choice.h"
#include "shell/language/component_roles.h"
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
    bool narzedzia = false;
    void znaleziono(int slot, const QString &sciezka) override
    {
        if (narzedzia && slot >= 0 && slot < kIloscPRG)
            m.SciezkiDOD[std::size_t(slot)] = sciezka;
        else if (!narzedzia && slot >= 0 && slot < kIloscProgramowSerwera)
            m.FolderyPRG[std::size_t(slot)] = sciezka;
    }
    void zakonczone() override
    {
        m.przyciski(true);
        m.Tag = 0;
    }

private:
    TInstall &m;
};

namespace {

// Follows the window's title while a search runs.
const QString kCzekaj = QStringLiteral(": Please wait");

QCheckBox *pole(QWidget *rodzic, QLayout *uklad, const char *nazwa, const char *podpis, bool zaznaczone)
{
    auto *p = new QCheckBox(QString::fromUtf8(podpis), rodzic);
    p->setObjectName(QLatin1String(nazwa));
    p->setChecked(zaznaczone);
    uklad->addWidget(p);
    return p;
}

QGroupBox *krok(QWidget *rodzic, const char *nazwa, const char *podpis)
{
    auto *g = new QGroupBox(QString::fromUtf8(podpis), rodzic);
    g->setObjectName(QLatin1String(nazwa));
    new QVBoxLayout(g);
    return g;
}

QLineEdit *ukrytyTekst(QWidget *rodzic, const char *nazwa, const char *tekst)
{
    auto *e = new QLineEdit(QString::fromUtf8(tekst), rodzic);
    e->setObjectName(QLatin1String(nazwa));
    e->hide();
    return e;
}

}  // namespace

TInstall::TInstall(FirstRunHost &host, bool systemPolski, QWidget *parent)
        : QDialog(parent), m_host(host), m_obserwator(std::make_unique<Obserwator>(*this))
{
    setObjectName(QStringLiteral("Install"));
    setWindowTitle(QStringLiteral("Instalator"));
    zbuduj();
    FormCreate(systemPolski);
}

TInstall::~TInstall()
{
    // FormClose: the hidden dialog goes with the wizard.
    if (m_ustawienia)
        m_ustawienia->ObserwatorKreatora = nullptr;
    delete m_ustawienia.data();
}

void TInstall::zbuduj()
{
    auto *uklad = new QVBoxLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);  // fixed, and fitted again to each language's texts
    QGroupBox *k1 = krok(this, "GroupBox1", "Krok 1");
    auto *jezyk = new QHBoxLayout;
    auto *etykieta = new QLabel(QString::fromUtf8("Język:"), k1);
    etykieta->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(k1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    jezyk->addWidget(etykieta);
    jezyk->addWidget(ComboBox1, 1);
    static_cast<QVBoxLayout *>(k1->layout())->addLayout(jezyk);
    CheckBox59 = pole(k1, k1->layout(), "CheckBox59", "Otwieraj nie zamknięte pliki", true);
    CheckBox64 = pole(k1, k1->layout(), "CheckBox64", "Minimalizuj przy zamykaniu", false);
    CheckBox63 = pole(k1, k1->layout(), "CheckBox63", "Uruchamiaj przy starcie systemu", false);

    QGroupBox *k2 = krok(this, "GroupBox2", "Krok 2");
    CheckBox14 = pole(k2, k2->layout(), "CheckBox14", "Czy wyświetlić prawy margines", false);
    CheckBox1 = pole(k2, k2->layout(), "CheckBox1", "Użyj menu w stylu XP", false);
    CheckBox2 = pole(k2, k2->layout(), "CheckBox2", "Gradient + Flat", false);
    CheckBox10 = pole(k2, k2->layout(), "CheckBox10", "Czy kolorować składnię", true);
    CheckBox57 = pole(k2, k2->layout(), "CheckBox57", "Czy wyświetlać inspektor TAGów", true);
    CheckBox6 = pole(k2, k2->layout(), "CheckBox6", "Czy wyświetlać podpowiedzi", true);

    QGroupBox *k3 = krok(this, "GroupBox3", "Krok 3");
    // No favourites nor "Send To" on a Linux desktop: shown as the settings dialog shows them.
    CheckBox38 = pole(k3, k3->layout(), "CheckBox38", "Utwórz skrót w ulubionych", false);
    CheckBox39 = pole(k3, k3->layout(), "CheckBox39", "Utwórz skrót w \"Wyślij do...\"", false);
    CheckBox38->setEnabled(false);
    CheckBox39->setEnabled(false);
    W2 = pole(k3, k3->layout(), "W2", "PHP/PHP3/PHP4/PHTML", true);
    W3 = pole(k3, k3->layout(), "W3", "CGI/PL/JS/VBS", true);
    W4 = pole(k3, k3->layout(), "W4", "CSS", true);
    W5 = pole(k3, k3->layout(), "W5", "SQL", true);

    auto *kroki = new QHBoxLayout;
    kroki->addWidget(k1);
    kroki->addWidget(k2);
    kroki->addWidget(k3);
    uklad->addLayout(kroki);

    auto *dol = new QHBoxLayout;
    const auto przycisk = [this, dol](const char *nazwa, const char *podpis) {
        auto *b = new QPushButton(QString::fromUtf8(podpis), this);
        b->setObjectName(QLatin1String(nazwa));
        ustawKodKlasy(b, 'S');  // the language file addresses them as speed buttons
        b->setAutoDefault(false);
        dol->addWidget(b);
        return b;
    };
    SpeedButton13 = przycisk("SpeedButton13", "Autolokalizacja");
    SpeedButton14 = przycisk("SpeedButton14", "Wyszukaj narzędzia");
    dol->addStretch(1);
    SpeedButton1 = przycisk("SpeedButton1", " &OK");
    uklad->addLayout(dol);

    Tlum1 = ukrytyTekst(this, "Tlum1", "Nie wyszukano serwerów i interpreterów. Czy dokonać teraz AUTOLOKALIZACJI?");
    Tlum2 = ukrytyTekst(this, "Tlum2", "Nie wyszukano narzędzi. Czy chcesz teraz dokonać wyszukiwania?");
    Tlum3 = ukrytyTekst(this, "Tlum3", "Uwaga!");

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    Timer1->setSingleShot(true);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TInstall::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TInstall::Timer2Timer);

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
    m_ustawienia->ObserwatorKreatora = m_obserwator.get();
    Timer1->start();
    Timer2->start();
}

void TInstall::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (m_pokazane)
        return;
    m_pokazane = true;
    FormShow();
}

void TInstall::FormShow()
{
    ZaladujJezyk(this);
    adjustSize();
    if (QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
}

void TInstall::Timer1Timer()
{
    Timer1->stop();
    ComboBox1Change();
}

void TInstall::Timer2Timer() { m_host.zwolnijWizytowke(); }

void TInstall::ComboBox1Change()
{
    const QString pozycja = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : ComboBox1->itemText(0);
    // A failed write is told by the settings store itself; the wizard goes on in the language.
    static_cast<void>(zapiszJezyk(m_host.kluczGlowny(), jezykPozycji(pozycja)));
    przywrocWbudowane(this);
    ZaladujJezyk(this);
    // The language's caption replaced the title: a search that runs still says so.
    if (Tag != 0)
        setWindowTitle(windowTitle() + kCzekaj);
    // The wizard's questions show Qt's buttons in the chosen language.
    ustawTlumaczenieQt(nazwaZPodpisu(pozycja));
}

void TInstall::CheckBox1Click() { CheckBox2->setEnabled(CheckBox1->isChecked()); }

void TInstall::przyciski(bool wlaczone)
{
    for (QPushButton *b : {SpeedButton1, SpeedButton13, SpeedButton14})
        b->setEnabled(wlaczone);
}

void TInstall::szukaj(bool narzedzia)
{
    if (Tag != 0 || !m_ustawienia)
        return;
    const QPointer<TInstall> ja(this);
    setWindowTitle(windowTitle() + kCzekaj);
    (narzedzia ? SzukanoDOD : SzukanoPRG) = true;
    przyciski(false);
    Tag = 1;
    m_obserwator->narzedzia = narzedzia;
    if (narzedzia) {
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
    if (odpowiedz == platform::Answer::Yes)
        szukaj(narzedzia);
    return true;
}

void TInstall::SpeedButton1Click()
{
    if (Tag != 0 || !m_ustawienia)
        return;
    const QPointer<TInstall> ja(this);
    m_host.domyslneUstawienia();
    m_host.importujStandard();
    try {
        m_ustawienia->FormShow();
    } catch (const platform::Error &blad) {
        platform::showError(this, blad.message());
    }
    if (!ja || !m_ustawienia)
        return;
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
    for (QCheckBox *p : {CheckBox59, CheckBox63, CheckBox64, CheckBox14, CheckBox10, CheckBox57, CheckBox6, CheckBox38,
                         CheckBox39, W2, W3, W4, W5})
        ustawPole(p->objectName().toLatin1().constData(), p->isChecked());
    ustawPole("CheckBox65", CheckBox1->isChecked());
    ustawPole("CheckBox66", CheckBox2->isChecked());
    ustawPole("CheckBox22", false);
    ustawPole("CheckBox37", false);
    ustawPole("W10", true);
    if (!SzukanoPRG && !zapytaj(Tlum1->text(), false))
        return;
    if (!ja || !m_ustawienia)
        return;
    if (!SzukanoDOD && !zapytaj(Tlum2->text(), true))
        return;
    if (!ja || !m_ustawienia)
        return;
    przywroc();
    przyciski(false);
    QCoreApplication::processEvents();
    if (!ja || !m_ustawienia)
        return;
    ustawPole("CheckBox20", SzukanoDOD);
    // A failed save has shown its error; the wizard closes all the same.
    try {
        m_ustawienia->SpeedButton1Click();
    } catch (const platform::Error &blad) {
        platform::showError(this, blad.message());
    }
    if (!ja)
        return;
    przyciski(true);
    accept();
}

void TInstall::closeEvent(QCloseEvent *zdarzenie)
{
    if (!FormCloseQuery()) {
        zdarzenie->ignore();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}

void TInstall::done(int wynik)
{
    if (FormCloseQuery())
        QDialog::done(wynik);
}

}  // namespace shell
