/*
 * Shows the remarks dialog and sends its text by mail. The constructor builds the controls, and
 * each showing loads the language and puts the cursor in the message. A click on the send button
 * first writes the computer report to disk, then fills the mail object with address, text and
 * chosen attachments, and sends it. The messages shown on failure come from the komunikat callback
 * in the context, which may be unset.
 */
#include "tools/feedback/tuwagi.h"

#include "platform/mail/mapi_send_mail.h"
#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/system/system_info.h"
#include "platform/text/cp1250.h"
#include "platform/text/text_lines.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/own_messages.h"
#include "tools/feedback/computer_report.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TUwagi::TUwagi(const tools::KontekstUwag &kontekst, QWidget *parent) : QDialog(parent), m_kontekst(kontekst)
{
    setObjectName(QStringLiteral("Uwagi"));
    setWindowTitle(QStringLiteral("Uwagi do autora"));
    // Set before the window is shown, since changing the flags of a visible window hides it.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    const shell::Formularz f(this, m_kontekst.plaskie);
    auto *uklad = new QVBoxLayout(this);

    Memo1 = f.nowy<QPlainTextEdit>("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Keeps the introduction out of the tab order, so typing goes to the message field.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(
        QStringLiteral("Masz uwagi do programu? Znalazłeś błąd? A może masz pomysł na nową funkcję? Napisz do autora: "
                       "każda uwaga pomaga ulepszyć Vornika."));
    // Room for three lines of text plus 8 pixels.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3 + 8);
    Memo1->viewport()->setAutoFillBackground(false);
    uklad->addWidget(Memo1);

    Memo2 = f.nowy<QPlainTextEdit>("Memo2");
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setPlainText(
        QStringLiteral("Cześć!\n\n  Piszę w sprawie Twojego programu... mam co do niego kilka uwag..."));
    // The stretch factor gives this field the extra height when the dialog is enlarged.
    uklad->addWidget(Memo2, 1);

    CheckBox1 = f.pole("CheckBox1", QStringLiteral("Dołącz plik raportu o błędach"));
    CheckBox2 = f.pole("CheckBox2", QStringLiteral("Dołącz plik konfiguracji Twojego komputera"));
    CheckBox3 = f.pole("CheckBox3", QStringLiteral("Dołącz plik słownika użytkownika"));
    for (QCheckBox *pole : {CheckBox1, CheckBox2, CheckBox3}) {
        pole->setChecked(true);
        uklad->addWidget(pole);
    }

    auto *wiersz = new QHBoxLayout;
    wiersz->addStretch();
    SpeedButton1 = f.narzedzie("SpeedButton1", QStringLiteral("  &WYŚLIJ"));
    SpeedButton1->setMinimumWidth(110);
    wiersz->addWidget(SpeedButton1);
    uklad->addLayout(wiersz);
    connect(SpeedButton1, &QToolButton::clicked, this, &TUwagi::SpeedButton1Click);

    Poczta = f.nowy<TMapiSendMail>("Poczta");
    resize(460, 400);
}

void TUwagi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TUwagi::FormShow()
{
    // Runs after the constructor has set its Polish texts, and again at each showing.
    ZaladujJezyk(this);
    Memo2->setFocus();
}

bool TUwagi::zapiszRaport(QString &sciezka)
{
    const QString data = tools::dataCzasRaportu(platform::clock().now(), QLocale());
    const QStringList linie = tools::raportKomputera(TSystemInfo::read(), data, m_kontekst.katalogProgramu,
                                                     tools::EkranRaportu::biezacy());
    QList<QByteArray> bajty;
    for (const QString &linia : linie)
        bajty << platform::cp1250::encode(linia);
    // Set before writing, so the caller can name the file in its error message even when false is
    // returned.
    sciezka = platform::writePath(QString::fromLatin1(tools::kPlikRaportu));
    return platform::writeLines(sciezka, bajty, "\r\n");
}

void TUwagi::SpeedButton1Click()
{
    QString raport;
    // The report is written on each click, even if its box is unticked. On failure nothing is sent
    // and the dialog stays open with the text typed so far.
    if (!zapiszRaport(raport)) {
        // Calling an empty std::function throws, hence the test; the text's placeholder receives
        // the report's path.
        const QString tekst = m_kontekst.komunikat ? m_kontekst.komunikat(shell::SlotRaportNieZapisany) : QString();
        platform::showError(this, tekst.arg(raport));
        return;
    }
    // The mail object lives as long as the dialog, so without clearing, addresses and attachments
    // from an earlier click would be added again.
    Poczta->Too.clear();
    Poczta->Text.clear();
    Poczta->Attachments.clear();
    if (!m_kontekst.adres.trimmed().isEmpty())
        Poczta->Too << m_kontekst.adres.trimmed();
    Poczta->Subject = QStringLiteral("Uwagi na temat programu Vornik");
    Poczta->Text = Memo2->toPlainText().split(QLatin1Char('\n'));
    const QString log = platform::findInProgramFolder(QStringLiteral("Data\\Error\\vornik.log"));
    // An empty path adds no attachment, even with the box ticked.
    if (CheckBox1->isChecked() && !log.isEmpty())
        Poczta->Attachments << log;
    // Needs no test of the path: a report that could not be written has already ended the method.
    if (CheckBox2->isChecked())
        Poczta->Attachments << raport;
    const QString slownik = platform::findInProgramFolder(QStringLiteral("Data\\user-sl.dat"));
    if (CheckBox3->isChecked() && !slownik.isEmpty())
        Poczta->Attachments << slownik;
    // Any result other than 0 counts as failure and brings a warning if there is a callback; the
    // dialog then closes just as after success.
    if (Poczta->Send() != 0 && m_kontekst.komunikat)
        platform::showWarning(this, m_kontekst.komunikat(shell::SlotUwagiNieWyslane));
    accept();
}
