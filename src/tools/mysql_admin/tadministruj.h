// TAdministruj, "Administracja MySQL": connects to a MySQL or MariaDB server, lists its
// databases and a database's tables, describes a table, drops tables and databases and
// creates databases. Each step is one connection of the dataset `SQL`; a failed step shows the
// server's error and leaves the window usable.
#pragma once

#include "platform/mysql/mysql_dataset.h"
#include "platform/registry/registry.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace platform {
class TStatusBar;
}

namespace shell {
class OknoGlowne;
}

struct KontekstAdministracji {
    shell::OknoGlowne *okno = nullptr;  // the message table
    platform::RegRoot klucz = platform::RegRoot::CurrentUser;  // the settings root
};

class TAdministruj : public QDialog {
    Q_OBJECT
public:
    explicit TAdministruj(const KontekstAdministracji &kontekst, QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;  // server
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;  // user
    QLabel *Label3 = nullptr;
    QLineEdit *Edit3 = nullptr;  // password, masked
    QLabel *Label5 = nullptr;
    QLineEdit *Edit5 = nullptr;  // port, digits
    QPushButton *BitBtn1 = nullptr;  // connect or disconnect
    QGroupBox *GroupBox2 = nullptr;
    QLineEdit *Edit6 = nullptr;  // server information
    QLineEdit *Edit7 = nullptr;  // client information
    QLineEdit *Edit8 = nullptr;  // host information
    QLabel *Label11 = nullptr;
    QListWidget *ListBox1 = nullptr;  // databases
    QLabel *Label12 = nullptr;
    QListWidget *ListBox2 = nullptr;  // tables
    QPushButton *Button1 = nullptr;  // "Odśwież"
    QLabel *Label4 = nullptr;
    QTableWidget *Tablica2 = nullptr;  // table description
    platform::TStatusBar *StatusBar1 = nullptr;
    QPlainTextEdit *Okno = nullptr;  // the statement, never shown
    QMenu *PopupMenu1 = nullptr;
    QAction *Usutabel1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Usubazdanych1 = nullptr;
    QAction *Utwrzbazdanych1 = nullptr;

    platform::TMySQLDataset SQL;

    void Button1Click(QObject *sender);
    void ListBox1Click();
    void ListBox2Click();
    void Usutabel1Click();
    void Usubazdanych1Click();
    void Utwrzbazdanych1Click();
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    void TStatus(const QString &tekst);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    bool FormKeyPress(QKeyEvent *event);  // true: the key closed the window
    bool Edit5KeyPress(QKeyEvent *event);  // true: the key is taken
    void rozlacz();  // back to the first state
    // Runs the statement of `Okno` with the database; false after a failure, which is shown.
    // slotBledu: the sentence the message shows above the server's or the client library's error,
    // which the status bar shows alone.
    bool wykonaj(const QString &polecenie, const QString &baza, int slotBledu = -1);
    void bladKroku(const QString &tekst, const QString &szczegoly = QString());
    // Asks, then runs a drop; true when it ran.
    bool usun(const QString &pytanie, const QString &polecenie, const QString &baza);
    QList<QWidget *> wynikowe() const;  // the lists, the refresh button and the grid with their labels
    // True when the server could take the name as a database or table name; a message else.
    bool nazwaPrzyjeta(const QString &nazwa);
    QString zaznaczony(const QListWidget *lista) const;  // empty with nothing selected
    QString komunikat(int slot) const;

    KontekstAdministracji m_kontekst;
    bool m_pokazany = false;
    bool m_zamkniety = false;
};
