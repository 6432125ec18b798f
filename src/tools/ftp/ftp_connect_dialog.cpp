/*
 * Collects a server and login for an FTP client that the caller owns, and starts the login when
 * the user confirms. The first showing fills the fields from the stored record. Confirming copies
 * them into the client, calls logIn, writes the record back and closes the dialog. The outcome of
 * the login is not examined here.
 */
#include "tools/ftp/ftp_connect_dialog.h"

#include "platform/ftp/ftp_client.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "tools/ftp/ftp_login_record.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace tools {

// Keeps a reference to ftp, so the client must outlive the dialog.
TFTPPolaczZ::TFTPPolaczZ(TMFtp &ftp, const QString &anonymousPassword, QWidget *parent)
        : QDialog(parent), m_ftp(ftp), m_hasloAnonimowe(anonymousPassword)
{
    setObjectName(QStringLiteral("FTPPolaczZ"));
    setWindowTitle(QStringLiteral("Łączenie..."));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const shell::Formularz f(this);
    auto *uklad = new QGridLayout(this);
    auto *Label1 = f.etykieta("Label1", QStringLiteral("Serwer:"));
    Edit1 = f.edycja("Edit1");
    CheckBox1 = f.pole("CheckBox1", QStringLiteral("Logowanie anonymous"));
    CheckBox1->setChecked(true);
    Label5 = f.etykieta("Label5", QStringLiteral("Użytkownik:"));
    Edit3 = f.edycja("Edit3");
    Label6 = f.etykieta("Label6", QStringLiteral("Hasło:"));
    Edit4 = f.edycja("Edit4");
    Edit4->setEchoMode(QLineEdit::Password);
    Label7 = f.etykieta("Label7", QStringLiteral("Account:"));
    Edit5 = f.edycja("Edit5");
    CheckBox2 = f.pole("CheckBox2", QStringLiteral("Zapisz hasło"));
    CheckBox2->setChecked(true);
    CheckBox3 = f.pole("CheckBox3", QStringLiteral("Tryb pasywny"));
    Button1 = f.przyciskDialogu("Button1", QStringLiteral("&Połącz"), true);
    Button2 = f.przyciskDialogu("Button2", QStringLiteral("&Anuluj"));
    Label1->setBuddy(Edit1);
    Label5->setBuddy(Edit3);
    Label6->setBuddy(Edit4);
    Label7->setBuddy(Edit5);
    uklad->addWidget(Label1, 0, 0);
    uklad->addWidget(Edit1, 0, 1);
    uklad->addWidget(CheckBox1, 1, 0, 1, 2);
    uklad->addWidget(Label5, 2, 0);
    uklad->addWidget(Edit3, 2, 1);
    uklad->addWidget(Label6, 3, 0);
    uklad->addWidget(Edit4, 3, 1);
    uklad->addWidget(Label7, 4, 0);
    uklad->addWidget(Edit5, 4, 1);
    uklad->addWidget(CheckBox2, 5, 0, 1, 2);
    uklad->addWidget(CheckBox3, 6, 0, 1, 2);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    uklad->addLayout(przyciski, 7, 0, 1, 2);
    connect(CheckBox1, &QCheckBox::toggled, this, &TFTPPolaczZ::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TFTPPolaczZ::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TFTPPolaczZ::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The boxes were set before their signals were connected, so the fields' enabled state has to
    // be set once by hand.
    CheckBox1Click();
}

void TFTPPolaczZ::setVisible(bool visible)
{
    // The flag lives in a dynamic property and is set before FormShow runs, so a later showing
    // keeps what the user typed instead of reloading the record.
    if (visible && !isVisible() && !property("pokazany").toBool()) {
        setProperty("pokazany", true);
        FormShow();
        // Texts may have changed in FormShow; the window only grows, so 300x200 with a hint of
        // 340x180 becomes 340x200.
        resize(size().expandedTo(sizeHint()));
    }
    QDialog::setVisible(visible);
}

void TFTPPolaczZ::FormShow()
{
    ::ZaladujJezyk(this);
    // Without a stored record the constructor's defaults stay: anonymous login and password saving
    // on, passive mode off.
    const OdczytLogowania odczyt = wczytajLogowanie();
    if (!odczyt.istnieje)
        return;
    const LogowanieFTP &l = odczyt.logowanie;
    Edit1->setText(l.serwer);
    Edit3->setText(l.uzytkownik);
    Edit4->setText(l.haslo);
    Edit5->setText(l.konto);
    CheckBox1->setChecked(l.anonimowe);
    CheckBox2->setChecked(l.zapiszHaslo);
    CheckBox3->setChecked(l.pasywny);
    CheckBox1Click();
}

void TFTPPolaczZ::CheckBox1Click()
{
    // Credentials are editable only for a non-anonymous login; disabled fields keep their text.
    const bool wlasne = !CheckBox1->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label6), static_cast<QWidget *>(Label7),
                       static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit4), static_cast<QWidget *>(Edit5)})
        w->setEnabled(wlasne);
}

void TFTPPolaczZ::Button1Click()
{
    // "host:port" reaches a server on another port than 21.
    static const QRegularExpression zPortem(QStringLiteral("^\\s*([^:\\[\\]]+):(\\d{1,5})\\s*$"));
    // "host:2121" gives server "host" and port 2121. Plain "host" does not match, and neither does
    // a bracketed address such as "[::1]:21"; then the whole text is the server and the port is
    // 21.
    const QRegularExpressionMatch m = zPortem.match(Edit1->text());
    m_ftp.setServer(m.hasMatch() ? m.captured(1) : Edit1->text());
    m_ftp.setPort(m.hasMatch() ? m.captured(2).toInt() : 21);
    if (CheckBox1->isChecked()) {
        m_ftp.setUsername(QStringLiteral("anonymous"));
        m_ftp.setPassword(m_hasloAnonimowe);
        // Clears any account left in the client by an earlier login.
        m_ftp.setAccount(QString());
    } else {
        m_ftp.setUsername(Edit3->text());
        m_ftp.setPassword(Edit4->text());
        m_ftp.setAccount(Edit5->text());
    }
    m_ftp.setPassive(CheckBox3->isChecked());
    // Server, credentials and mode must all be set before this call.
    m_ftp.logIn();

    LogowanieFTP l;
    // Taken from the fields, not the client, so a typed port and the user name behind an anonymous
    // login come back next time.
    l.serwer = Edit1->text();
    l.uzytkownik = Edit3->text();
    l.haslo = Edit4->text();
    l.konto = Edit5->text();
    l.anonimowe = CheckBox1->isChecked();
    l.zapiszHaslo = CheckBox2->isChecked();
    l.pasywny = CheckBox3->isChecked();
    const bool zapisane = zapiszLogowanie(l);
    l.haslo.fill(QChar(0));
    accept();
    // Reported after accept, so the dialog is already closed when a handler runs, and a failed
    // save does not hold up the login.
    if (!zapisane)
        emit hasloNiezapisane();
}

}  // namespace tools
