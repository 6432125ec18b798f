// The runners: "Interpretuj PHP" runs a PHP or Perl document through its interpreter and shows
// the page it printed, its first error in the red bar InfoBlad and on its line, and its cookies.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "tools/runners/script_output.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace tools {

class RunnersHost;
class TCiasteczka;

struct MiejscaUruchamiania {
    QMenu *menu = nullptr;  // GMN38 goes at its end
    QToolBar *pasek = nullptr;  // GMNT7 goes at its end
    QWidget *nadEdytorem = nullptr;  // InfoBlad lies over its top edge
};

// The most of a run's output, and of its errors, that is kept and shown: what a script prints
// past it is read and dropped, and the user is told.
inline constexpr qint64 MaksWynikuSkryptu = qint64(16) << 20;

class RunnersController : public QObject {
    Q_OBJECT
public:
    RunnersController(shell::OknoGlowne &okno, std::unique_ptr<RunnersHost> host, QObject *parent = nullptr);
    ~RunnersController() override;

    void zbuduj(const MiejscaUruchamiania &miejsca);
    void Interpretuj();
    // The outside preview of a type no browser shows: "Comp\<type>F.bat", started on its own.
    void PodgladSzablonu(TEdytor &dokument);
    // Ends the process group of the run under way; false when there is none.
    bool ZabijProc();
    void ukryjInfoBlad();  // the 100 ms timer's hideErrorLine
    bool trwa() const { return m_grupa != 0; }
    // The preview no longer shows the page at sciezka, or the document is being closed: the
    // last run's page goes unless an outside browser was given it.
    void stronaZakryta(const QString &sciezka);
    void dokumentZamykany(const TEdytor &dokument);

    QAction *GMN38 = nullptr;  // "Interpretuj PHP" (Ctrl+F9)
    QToolButton *GMNT7 = nullptr;
    QLabel *InfoBlad = nullptr;
    QStringList BuforWatek;
    WynikSkryptu ostatniWynik;  // cookies and content type of the last run
    QPointer<TCiasteczka> Ciasteczka;  // the cookies window, at most one; freed when closed
    // Runs a document in the script interpreter (a template's last line "Vornik"). While it is
    // empty such a template runs nothing and the user is told.
    std::function<void(TEdytor &dokument)> InterpreterSkryptu;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void uruchomSkrypt(TEdytor &dokument, bool php);
    void uruchomSzablon(TEdytor &dokument, const QString &szablon, bool podglad);
    void uruchomWTerminalu(const QString &plik, const QString &folder, const QStringList &srodowisko);
    void pokazRaport();  // BuforWatek as "Temp\raport.htm" on the preview page
    // Runs praca as a run that Esc and ZabijProc stop, holding the window busy meanwhile.
    void wTrakcie(const std::function<void()> &praca);
    void uruchomiony(qint64 grupa) { m_grupa = grupa > 0 ? grupa : 1; }
    void pokazBlad(TEdytor &dokument, const QString &liniaBledu);
    void pokazCiasteczka();
    // The result page, written anew in folder beside the copy; empty (and the user told why)
    // when it cannot be written.
    QString zapiszStroneWyniku(const QString &folder, const QStringList &linie);
    void usunStroneWyniku();  // the page the last run made, if any
    void powiedzOObcieciu();  // the output past MaksWynikuSkryptu was dropped

    shell::OknoGlowne &m_okno;
    std::unique_ptr<RunnersHost> m_host;
    qint64 m_grupa = 0;
    bool m_stop = false;
    QString m_stronaWyniku;  // the result page this program made, replaced by the next run
    const TEdytor *m_dokumentWyniku = nullptr;  // the document whose run made it
    bool m_stronaNaZewnatrz = false;  // an outside browser was given it
};

}  // namespace tools
