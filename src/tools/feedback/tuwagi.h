// "Uwagi do autora": remarks mailed to the author through the desktop's mail client, with the
// error log, a report on the computer and the user dictionary attached on request.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QToolButton;
class TMapiSendMail;

namespace tools {

struct KontekstUwag {
    bool plaskie = false;  // Konf_PlaskieIkony
    QString adres;  // Konf_AdresUwag
    QString katalogProgramu;  // KatalogProgramu
    std::function<QString(int)> komunikat;
};

}  // namespace tools

class TUwagi : public QDialog {
    Q_OBJECT
public:
    explicit TUwagi(const tools::KontekstUwag &kontekst, QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;  // the error log
    QCheckBox *CheckBox2 = nullptr;  // the report on the computer
    QCheckBox *CheckBox3 = nullptr;  // the user dictionary
    QToolButton *SpeedButton1 = nullptr;  // "  &WYŚLIJ"
    TMapiSendMail *Poczta = nullptr;

    void FormShow();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool zapiszRaport(QString &sciezka);

    tools::KontekstUwag m_kontekst;
};
