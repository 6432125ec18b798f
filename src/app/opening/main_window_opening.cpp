// The main window's opening commands: each hands over to the opening controller, which keeps
// the recent files, the playlist and the context menu's "Wczytaj plik" and "Otwórz:" items.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "app/picture_browser/picture_browser_window.h"
#include "tools/preview/preview_controller.h"
#include "tools/projects/projects_controller.h"
#include "tools/side_panel/folder_panel.h"
#include "tools/side_panel/side_panel_controller.h"

#include "authoring/editor_keys/editor_keys_controller.h"
#include "authoring/insertion/insertion_controller.h"

#include "platform/editor/dropped_files.h"
#include "shell/opening/opening_controller.h"
#include "shell/opening/opening_host.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <functional>

namespace {

// The window's private load steps, handed over by zbudujOtwieranie.
struct KrokiWczytania {
    std::function<void(QByteArray &tekst, int typPliku)> wielkoscTagow;  // wielkoscTagowPoWczytaniu
    std::function<void(TEdytor &dokument)> podglad;  // podgladPoWczytaniu
};

// Answers the opening controller's questions from the window and its other controllers. Nearly
// every method looks its target up when called, so the host can be made before the preview or
// projects controller, as long as they exist when a call needs them.
class HostOtwierania : public shell::OpeningHost {
public:
    // The steps are moved in because the host keeps them for its whole life; both functions must
    // be filled, as they are called without a check.
    HostOtwierania(TMGlowny &okno, KrokiWczytania kroki) : m(okno), k(std::move(kroki)) {}
    platform::RegRoot kluczGlowny() const override { return m.KluczGlowny; }
    QString &muzyka() override { return m.Muzyka; }
    QString sufiksXHTML() const override { return m.SufiksXHTML; }
    bool projektOtwarty() const override { return m.ProjektOtwarty(); }
    void wczytajProjekt(const QString &sciezka) override { m.projekty().WczytajProjekt(sciezka); }
    QString katalogProjektu() const override { return m.projekty().Projekt.Katalog; }
    QString folderDialogow() const override { return m.projekty().katalogStartowy(); }
    QString sciezka(const QString &path) override { return m.Sciezka(path); }
    // The window's own signals are emitted on the controller's behalf, so listeners connect to the
    // window and need not know the controller.
    void dokumentyZmienione() override { emit m.dokumentyZmienione(); }
    void dokumentWczytany(TEdytor &dokument) override { emit m.dokumentWczytany(&dokument); }
    void wielkoscTagowPoWczytaniu(QByteArray &tekst, int typPliku) override { k.wielkoscTagow(tekst, typPliku); }
    void zmienKodowanie(int kodowanie) override { m.Zmien_Kodowanie(kodowanie); }
    void zmienTypPliku(int typ) override { m.Zmien_TypPliku(typ); }
    void pokazKatalog(const QString &katalog) override
    {
        // PanelKatalogu may be null, in which case the request to show the folder is dropped.
        if (tools::PanelKatalogu *panel = m.panelBoczny().PanelKatalogu)
            panel->ustawKatalog(katalog);  // a folder that cannot be shown is left
    }
    void podgladPoWczytaniu(TEdytor &dokument) override { k.podglad(dokument); }
    void analizaDokumentu() override { m.AnalizaDokumentu(); }
    bool zapiszPlik(TEdytor &dokument, const QString &sciezka) override { return m.Zapisz_plik(dokument, sciezka); }
    void usunTemp(TEdytor &dokument) override { m.UsunTemp(&dokument); }
    QByteArray kodZnacznik(const QByteArray &tekst) override { return m.KodZnacznik(tekst); }
    void wstawTresc(const QByteArray &tekst) override { m.WstawTresc(tekst); }
    void maksymalizuj() override { m.Maksymalizuj2Click(); }
    // Pictures leave the document path here and go to the one modeless browser window.
    void pokazObraz(const QString &sciezka) override { pokazObrazWPrzegladarce(m, sciezka); }
    // Closes a loop between two controllers: the opening asks the window to play, and the music
    // controller then reads ListaOdtwarzania and AktualnyUtwor back from the opening through
    // HostMuzyki. The list and index must therefore be set before this call.
    void grajMP3() override { m.GrajMP3(); }
    QAction *znajdzPom1() override { return m.klawisze().ZnajdzPom1; }
    QAction *znajdzPom2() override { return m.klawisze().ZnajdzPom2; }
    QAction *sep() override { return m.klawisze().Sep; }
    QWidget *prawyPasek() override { return m.Prawy_Pasek; }
    QSplitter *suwak() override { return m.Suwak; }

private:
    TMGlowny &m;
    KrokiWczytania k;
};

}  // namespace

// Call it once the File menu, the toolbar, the editors' context menu and Page exist, because their
// pointers are handed over as they stand at that moment.
void TMGlowny::zbudujOtwieranie()
{
    KrokiWczytania kroki;
    // The lambdas are made in a member of the window, which gives them access the host class
    // lacks. They call wstawianie() and podglad() only when a document is loaded, so those
    // controllers may be built after this method.
    kroki.wielkoscTagow = [this](QByteArray &tekst, int typPliku) {
        wstawianie().wielkoscTagowPoWczytaniu(tekst, typPliku);
    };
    kroki.podglad = [this](TEdytor &dokument) { podglad().podgladPoWczytaniu(dokument); };
    // The controller takes ownership of the host through the unique_ptr, while the window, passed
    // last as the parent, owns the controller. The pointer must be stored before the next
    // statement, which already goes through otwieranie().
    m_k->otwieranie = new shell::OpeningController(*this, std::make_unique<HostOtwierania>(*this, std::move(kroki)),
                                                   this);
    otwieranie().zbudujMenuHistorii(MPlik, Uruchomkopie1, PasekNarzedzi_Glowny, OpcOtworz, PopupEkran, Page);
}

// Also the entry for a double click on an inline picture, so one routine decides what happens to a
// path from either source.
bool TMGlowny::TestujPlik(const QString &path) { return otwieranie().TestujPlik(path); }
TMGlowny::Otwarcie TMGlowny::OtworzDokument(const QString &path) { return otwieranie().OtworzDokument(path); }
void TMGlowny::Wczytaj_plik(const QString &path) { otwieranie().Wczytaj_plik(path); }
void TMGlowny::OpcOtworzExecute() { otwieranie().OpcOtworzExecute(); }
void TMGlowny::WczytajPlik2Click() { otwieranie().WczytajPlik2Click(); }
void TMGlowny::Rejestruj(const QString &path) { otwieranie().Rejestruj(path); }
void TMGlowny::HistoriaUpdate() { otwieranie().HistoriaUpdate(); }
void TMGlowny::OpcHistoriaExecute(QObject *sender) { otwieranie().OpcHistoriaExecute(sender); }
// Takes plain paths, already filtered by dropEvent, so nothing of the drag event reaches the
// controller.
void TMGlowny::WMDropFiles(const QStringList &files) { otwieranie().WMDropFiles(files); }
void TMGlowny::PageMouseUp(Qt::MouseButton button, const QPoint &pos) { otwieranie().PageMouseUp(button, pos); }
void TMGlowny::MNWSKClick(QObject *sender) { otwieranie().MNWSKClick(sender); }

// ---- Dropped files

void TMGlowny::dragEnterEvent(QDragEnterEvent *event)
{
    // The drag is accepted as soon as it carries at least one local file. Anything else, such as
    // dragged text, is left to QMainWindow.
    if (!platform::droppedLocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void TMGlowny::dropEvent(QDropEvent *event)
{
    // The list is taken again from the drop itself by the same helper as in dragEnterEvent, so
    // both events judge the data alike.
    const QStringList files = platform::droppedLocalFiles(event->mimeData());
    if (files.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    // Accepted before the files are opened, so the answer to the drag source does not depend on
    // whether they load.
    event->acceptProposedAction();
    WMDropFiles(files);
}
