// The settings dialog's two searches. They run on the main thread and let waiting events be
// handled before each folder, so the window stays alive; meanwhile the dialog refuses to close
// and to start another search. Should it be freed all the same, the search stops and nothing
// of it is touched again.
#include "shell/language/message_slots.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/search_observer.h"
#include "shell/settings_dialog/tmustawienia.h"

#include "platform/services/dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace shell {

namespace {

class ObserwatorDialogu final : public ObserwatorSzukania {
public:
    ObserwatorDialogu(TMUstawienia *okno, std::function<void(int, const QString &)> naZnalezisko)
            : m_okno(okno), m_kreator(okno->ObserwatorKreatora), m_naZnalezisko(std::move(naZnalezisko))
    {
    }

    void folder(const QString &sciezka) override
    {
        if (m_okno && m_kreator)
            m_kreator->folder(sciezka);
        if (m_okno)
            QCoreApplication::processEvents();
        if (!m_okno)
            m_stop.request_stop();
    }
    void znaleziono(int slot, const QString &sciezka) override
    {
        if (!m_okno)
            return;
        m_naZnalezisko(slot, sciezka);
        if (m_kreator)
            m_kreator->znaleziono(slot, sciezka);
    }

    std::stop_token stop() const { return m_stop.get_token(); }

private:
    QPointer<TMUstawienia> m_okno;
    ObserwatorSzukania *m_kreator;
    std::function<void(int, const QString &)> m_naZnalezisko;
    std::stop_source m_stop;
};

}  // namespace

void TMUstawienia::done(int wynik)
{
    if (!m_szukanie)
        QDialog::done(wynik);
}

void TMUstawienia::closeEvent(QCloseEvent *zdarzenie)
{
    if (m_szukanie) {
        zdarzenie->ignore();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}

void TMUstawienia::polaczSzukanie()
{
    connect(SpeedButton13, &QPushButton::clicked, this, &TMUstawienia::SpeedButton13Click);
    connect(SpeedButton14, &QPushButton::clicked, this, &TMUstawienia::SpeedButton14Click);
}

void TMUstawienia::szukaj(const std::function<void()> &przygotuj, void (TMUstawienia::*wyszukiwanie)())
{
    if (m_szukanie)
        return;
    const QPointer<TMUstawienia> okno(this);
    m_szukanie = true;
    const QList<QPushButton *> przyciski = {SpeedButton1, SpeedButton2, SpeedButton13, SpeedButton14};
    for (QPushButton *b : przyciski)
        b->setEnabled(false);
    przygotuj();
    const QString podpis = windowTitle();
    setWindowTitle(podpis + QStringLiteral("  ") + m_okno.komunikat(SlotTrwaWyszukiwanie));
    (this->*wyszukiwanie)();
    if (!okno)
        return;
    setWindowTitle(podpis);
    if (!ObserwatorKreatora) {
        platform::dialogs().show(this, m_okno.komunikat(SlotUwaga), m_okno.komunikat(SlotPrzeszukiwanieZakonczone),
                                 platform::MessageKind::Information);
        if (!okno)
            return;
    }
    for (QPushButton *b : przyciski)
        b->setEnabled(true);
    m_szukanie = false;
    if (ObserwatorKreatora)
        ObserwatorKreatora->zakonczone();
}

void TMUstawienia::przeszukaj(const std::function<void(int, const QString &)> &naZnalezisko, bool narzedzia)
{
    ObserwatorDialogu obserwator(this, naZnalezisko);
    OpcjeSzukania opcje;
    opcje.korzenie = KorzenieSzukania;
    opcje.listowanie = ListowanieSzukania;
    opcje.obserwator = &obserwator;
    opcje.stop = obserwator.stop();
    if (narzedzia)
        szukajNarzedzi(opcje);
    else
        szukajProgramowSerwera(opcje);
}

void TMUstawienia::SpeedButton13Click()
{
    szukaj(
        [this] {
            for (QLineEdit *pole : {Edit1, Edit2, Edit3, Edit7})
                pole->clear();
        },
        &TMUstawienia::SzukajPRG);
}

// Each find shows in its edit box at once; the settings take the boxes on OK.
void TMUstawienia::SzukajPRG()
{
    przeszukaj([this](int program, const QString &folder) { poleProgramu(ProgramSerwera(program))->setText(folder); },
               false);
}

void TMUstawienia::SpeedButton14Click()
{
    szukaj(
        [this] {
            m_okno.ustawienia().Konf_PRGN.fill(QString());
            m_okno.ustawienia().Konf_PRGP.fill(QString());
        },
        &TMUstawienia::SzukajDOD);
}

// Each find goes into the window's settings at once; the menus follow at the next apply.
void TMUstawienia::SzukajDOD()
{
    Ustawienia &u = m_okno.ustawienia();
    przeszukaj([&u](int slot, const QString &plik) { u.Konf_PRGP[std::size_t(slot)] = plik; }, true);
}

}  // namespace shell
