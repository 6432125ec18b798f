// TOtwieranieFTP, "Otwieranie FTP": a modeless FTP browser with a client of its own. It walks a
// server's folders, downloads, uploads, deletes and makes folders, and opens remote files as
// documents that save back to where they came from.
#pragma once

#include "platform/ftp/ftp_client.h"

#include <QDialog>
#include <QTimer>
#include <array>

class QAction;
class QAbstractItemView;
class QListView;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class QPushButton;

namespace shell {
class OknoGlowne;
}

namespace tools {

class FtpHost;

class TOtwieranieFTP : public QDialog {
    Q_OBJECT
public:
    TOtwieranieFTP(shell::OknoGlowne &okno, FtpHost &host, QWidget *parent = nullptr);
    ~TOtwieranieFTP() override;

    void FormCreate();
    void FormShow();
    void Polacz();
    void Rozlacz();
    void Download();
    void Upload();
    void Katalog();
    void Usun();
    void DoGory();
    void Odswiez();
    void Abort();
    void Openfile1Click(QObject *sender);
    void SpeedButton2Click();
    void LargeIcons1Click(QObject *sender);
    void CopyLocation1Click();
    void Timer1Timer();
    void MFtpListView1Click();
    void MFtpListView1FileDropped(const QStringList &paths);

    TMFtp MFtp1;
    int TrybOtwierania = 0;  // 0 none pending, 1 from "Open file", 2 from OK (the window closes)
    QString NazwaPliku;  // the remote file of the pending opening

    QToolButton *ToolButton1 = nullptr;
    QToolButton *ToolButton2 = nullptr;
    QToolButton *ToolButton4 = nullptr;
    QToolButton *ToolButton5 = nullptr;
    QToolButton *ToolButton11 = nullptr;
    QToolButton *ToolButton6 = nullptr;
    QToolButton *ToolButton8 = nullptr;
    QToolButton *ToolButton13 = nullptr;
    QToolButton *ToolButton10 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QTreeView *MFtpTreeView1 = nullptr;
    QListView *MFtpListView1 = nullptr;
    // The list's "Details" view: the same entries and selection in columns.
    QTreeView *MFtpListView1Szczegoly = nullptr;
    QStandardItemModel *modelDrzewa = nullptr;
    QStandardItemModel *modelListy = nullptr;
    QMenu *MenuListy = nullptr;
    QAction *Openfile1 = nullptr;
    QAction *LargeIcons1 = nullptr;
    QAction *SmallIcons1 = nullptr;
    QAction *List1 = nullptr;
    QAction *Details1 = nullptr;
    QAction *CopyLocation1 = nullptr;
    QTimer Timer1;

    // The selection of the list, in the list's order.
    QStringList zaznaczonePliki() const;
    QStringList zaznaczoneFoldery() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QAbstractItemView *, 2> widokiListy() const;  // the list and its "Details" view
    void naglowkiListy();
    QStackedWidget *m_miejsceListy = nullptr;  // the list or its "Details" view
    void MFtp1FtpBusy();
    void MFtp1FtpReady(TMFtp::Operation operation);
    void MFtp1FtpError(TMFtp::Error error, const QString &text);
    void MFtp1FtpInfo(TMFtp::Info info, const QString &text);
    void MFtp1FtpNeedInfo(TMFtp::NeedInfo need, QString &value);
    void MFtp1FtpQuit();
    void listowanie();
    void pokazListe(const QString &folder, const FtpEntries &entries);
    QStandardItem *wezelDrzewa(const QString &folder);
    void otworzPobrany();
    void koniecOtwierania();
    void pokazPostep();

    shell::OknoGlowne &okno;
    FtpHost &m_host;
    bool m_pobrany = false;  // the pending opening's download arrived
    QString m_kopia;  // its local copy
    bool m_pokazany = false;
};

}  // namespace tools
