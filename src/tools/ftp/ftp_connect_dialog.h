// TFTPPolaczZ, "Łączenie...": the server and credentials of the FTP browser's client, kept in
// the FTP key (the password in the secret store).
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMFtp;

namespace tools {

class TFTPPolaczZ : public QDialog {
    Q_OBJECT
public:
    // anonymousPassword: the password of anonymous logins.
    TFTPPolaczZ(TMFtp &ftp, const QString &anonymousPassword, QWidget *parent = nullptr);

    void FormShow();
    void Button1Click();  // "&Połącz"
    void CheckBox1Click();

    QLineEdit *Edit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;  // "Tryb pasywny"
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    // The first showing runs FormShow before the window is shown: the secret store may wait
    // for its service, and a window caught half shown keeps a wrong size.
    void setVisible(bool visible) override;

signals:
    void hasloNiezapisane();  // the password was to be kept and no secret store took it

private:
    TMFtp &m_ftp;
    QString m_hasloAnonimowe;
};

}  // namespace tools
