// FTP in the main window: "Otwórz z FTP" with its single browser, and the save-back of the
// documents opened from it.
#pragma once

#include "tools/ftp/ftp_browser.h"
#include "tools/ftp/ftp_save_back.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QToolBar;

namespace tools {

class FtpHost;

class FtpController : public QObject {
    Q_OBJECT
public:
    FtpController(shell::OknoGlowne &okno, std::unique_ptr<FtpHost> host, QObject *parent = nullptr);
    ~FtpController() override;

    // "Otwórz z FTP" goes into plik before przed, its button onto pasek.
    void zbuduj(QMenu *plik, QAction *przed, QToolBar *pasek);
    void Action12Click();  // opens the browser unless one is open
    void FormClose();  // the browser closed, the save-back's client let go

    FtpSaveBack &zapis() { return m_zapis; }
    TOtwieranieFTP *przegladarka() const { return OtwieranieFTP; }

    QAction *Action12 = nullptr;
    QAction *ToolButton87 = nullptr;

private:
    shell::OknoGlowne &okno;
    std::unique_ptr<FtpHost> m_host;
    FtpSaveBack m_zapis;
    QPointer<TOtwieranieFTP> OtwieranieFTP;
};

}  // namespace tools
