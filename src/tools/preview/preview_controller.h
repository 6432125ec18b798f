// The preview: the preview page "Podgląd" and its controls (WebOpcje), the live-preview pane,
// the text writer Zapisz and the outside browsers with their menu items and tool button.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace tools {

class DesignController;
class PodgladDynamiczny;
class PreviewHost;
class StronaPodgladu;

// Where the preview's widgets go in the window's layout.
struct MiejscaPodgladu {
    QTabWidget *OgolnaZak = nullptr;  // pages "Dokument", "Podgląd" (TabSheet2), "Design"
    QWidget *TabSheet2 = nullptr;
    QWidget *Panel2 = nullptr;  // live-preview pane
    QSplitter *ObszarEdycji = nullptr;  // the documents above the pane
    QMenu *MDokument = nullptr;  // the items go after GMN57
    QAction *GMN57 = nullptr;
    QToolBar *PasekNarzedzi_Glowny = nullptr;  // GMNT6 goes at its end
};

class PreviewController : public QObject {
    Q_OBJECT
public:
    PreviewController(shell::OknoGlowne &okno, std::unique_ptr<PreviewHost> host, QObject *parent = nullptr);
    ~PreviewController() override;

    // The preview page, the pane, the items of "Podgląd dokumentu", PopupIE and GMNT6.
    void zbuduj(const MiejscaPodgladu &miejsca);

    // A preview page control, or OgolnaZak for a page change.
    void WebOpcje(QObject *sender);
    void GMN88Click();  // the preview page on or off
    void AdresKeyPress();
    // Writes the text, converted as the save settings ask for the document, ended by CR LF.
    bool Zapisz(const QString &plik, const QByteArray &tekst, const TEdytor &dokument);
    void PodgladPrzegladarka(QObject *sender);  // the sender's Tag selects the browser
    void OdswiezPodgladDynamiczny();  // the timer's live-preview duty
    void podgladPoWczytaniu(TEdytor &dokument);  // a loaded text: both browsers show it anew
    // A page of the runners: Adres takes its path, the preview page is shown with it. Once
    // the preview shows something else, or the preview page is left, stronaZakryta tells.
    void pokazStrone(const QString &sciezka);

    QTabWidget *OgolnaZak = nullptr;  // the window's, not owned
    QWidget *TabSheet2 = nullptr;
    StronaPodgladu *Podglad = nullptr;  // the preview page's controls and its browser Web
    PodgladDynamiczny *Podglad2 = nullptr;  // the live-preview pane's browser Web2
    QAction *GMN88 = nullptr;  // "Podgląd" (Ctrl+B)
    QToolButton *GMNT6 = nullptr;  // "Podgląd dokumentu", its menu PopupIE
    QMenu *PopupIE = nullptr;
    QAction *MN_BrakPrzegladarek = nullptr;  // PopupIE's line when no browser is found
    DesignController *Projekt = nullptr;  // the design page, not owned

signals:
    void stronaZakryta(const QString &sciezka);

private:
    void zakryjStrone();  // the runners' page is no longer shown
    QString kopiaPodgladu(TEdytor &dokument);  // writes the preview copy; its path
    QString folderPodgladu(const TEdytor &dokument) const;  // where relative addresses start
    void pokazPodglad(TEdytor &dokument);
    // The browser items show for the browsers set or found; PopupIE says when there is none.
    void pokazPrzegladarki();

    shell::OknoGlowne &m_okno;
    std::unique_ptr<PreviewHost> m_host;
    bool m_przelaczaniePodgladu = false;
    QString m_stronaRunnera;  // the runners' page while the preview shows it
    bool m_sledzenieAdresu = false;
};

}  // namespace tools
