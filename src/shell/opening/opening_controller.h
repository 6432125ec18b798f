// The opening of documents: the loader, the filter of files that are not text, the Open and
// "Wczytaj plik" commands, the recent files, dropped files, the tabs' context menu and the
// context menu's "Otwórz:" / "Utwórz:" item.
#pragma once

#include "shell/opening/opening_result.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QAction;
class QMenu;
class QPoint;
class QTabWidget;
class QToolBar;
struct TEdytor;

namespace shell {

class OknoGlowne;
class OpeningHost;

class OpeningController : public QObject {
    Q_OBJECT
public:
    OpeningController(OknoGlowne &okno, std::unique_ptr<OpeningHost> host, QObject *parent = nullptr);
    ~OpeningController() override;

    // The recent files go into plik before przed and on the Open button (otworz on pasek);
    // "Wczytaj plik" and "Otwórz:" into ekran; zakladki gets its tabs' context menu.
    void zbudujMenuHistorii(QMenu *plik, QAction *przed, QToolBar *pasek, QAction *otworz, QMenu *ekran,
                            QTabWidget *zakladki);

    bool TestujPlik(const QString &path);  // true when the file is taken over (not opened as text)
    // The opening hand-shake for a new document (mode 5).
    Otwarcie OtworzDokument(const QString &path);
    void Wczytaj_plik(const QString &path);
    void OpcOtworzExecute();
    void WczytajPlik2Click();  // load another file into the current document
    void Rejestruj(const QString &path);  // put the path into the recent files
    void HistoriaUpdate();
    void OpcHistoriaExecute(QObject *sender);  // sender: one of HISA1 .. HISA10
    void WMDropFiles(const QStringList &files);
    void PageMouseUp(Qt::MouseButton button, const QPoint &pos);  // pos relative to the tabs
    void MNWSKClick(QObject *sender);  // sender: the "Otwórz:" / "Utwórz:" item
    void GrajMP3();  // the playlist's player plays the next playable entry

    QList<QAction *> HISA;  // the recent files, entry 1 first
    QList<QAction *> HIS;  // "Ostatnio otwarte" items, item n showing entry n
    QMenu *PopupOtworz = nullptr;  // entries 1 to 5 on the Open button
    QAction *WczytajPlik2 = nullptr;  // "Wczytaj plik" of PopupEkran
    QAction *MNWSK = nullptr;  // "Otwórz:" / "Utwórz:" of PopupEkran
    QAction *MNWSK1 = nullptr;  // its separator
    QStringList ListaOdtwarzania;  // the playlist, entry 1 first (IloscUtworow its size)
    int AktualnyUtwor = 0;

private:
    // Loads the file into the current document when TestujPlik leaves it; false when it is gone.
    bool wczytajDoDokumentu(TEdytor &dokument, const QString &path);
    // Markup for a file dropped on a document; false when the remaining files should be skipped.
    bool upuscNaDokument(TEdytor &dokument, const QString &path);
    bool kopiujDoProjektu(const QString &path);  // the binary file offered for the project
    void wstawZnacznik(TEdytor &dokument, const QString &markup);

    OknoGlowne &okno;
    std::unique_ptr<OpeningHost> m_host;
    QPointer<QMenu> m_ekran;  // PopupEkran
};

}  // namespace shell
