// Mail through a stand-in xdg-email on PATH that records its arguments and answers the exit
// code it is told to; and the main window's "Wyślij pocztą" commands over it.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/mail/mapi_send_mail.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/fake_xdg_email.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

using vtest::FakeXdgEmail;
using vtest::readAll;

namespace {

// "Wyślij pocztą": 1 the text as the body, 2 the file as an attachment.
bool wyslij(TMGlowny &window, int jak)
{
    // Any value but 1 picks the attachment command. The action is found by its object name, so
    // renaming it makes findChild return null.
    const char *nazwa = jak == 1 ? "Wyslijjakotresc1" : "Wyslijjakozalacznik1";
    return vtest::choose(window.findChild<QAction *>(QString::fromLatin1(nazwa)));
}

}  // namespace

// Checks mail at two levels: TMapiSendMail filled in directly, and the main window's commands,
// which save the document and compose the message first. Both end in the argument list the fake
// recorded, so the tests compare order, encoding and line ends exactly.
class TestMapiSendMail : public QObject {
    Q_OBJECT
private slots:
    void handsTheMessageOver()
    {
        vtest::TestEnvironment env;
        FakeXdgEmail fake(env);
        const QString file = env.write("report.txt", "r");
        TMapiSendMail mail;
        // The second recipient starts with dashes and would be read as an option on a command
        // line. It must be left out of the arguments while the first still gets the mail.
        mail.Too << "autor@example.org"
                 << "--evil";
        mail.Subject = "Uwagi żółć";
        // The lines are joined with CRLF and none is added at the end; the empty one leaves a
        // blank line in the body.
        mail.Text << "Cześć!"
                  << ""
                  << "druga";
        mail.Attachments << file;
        QCOMPARE(mail.Send(), 0);
        QCOMPARE(fake.arguments(), (QStringList{"--utf8", "--subject", "Uwagi żółć", "--body", "Cześć!\r\n\r\ndruga",
                                                "--attach", file, "autor@example.org"}));
    }

    void longBodyGoesAsAnAttachment()
    {
        vtest::TestEnvironment env;
        FakeXdgEmail fake(env);
        TMapiSendMail mail;
        const QString line(1000, QLatin1Char('x'));
        // 200 lines of 1000 characters with CRLF between them make 200,398 bytes, more than the
        // 128 KiB Linux usually allows for a single argument. Send() must therefore hand the text
        // over as a file.
        for (int i = 0; i < 200; ++i)
            mail.Text << line;
        QCOMPARE(mail.Send(), 0);
        const QStringList args = fake.arguments();
        QVERIFY(!args.contains("--body"));
        QCOMPARE(args.value(1), QString("--attach"));
        // Read after Send() has returned, so the file with the body must outlive the call.
        QCOMPARE(readAll(args.value(2)), mail.Text.join("\r\n").toUtf8());
    }

    void nothingSent_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<bool>("missingAttachment");
        QTest::newRow("refused") << 3 << true << false;
        QTest::newRow("failed") << 4 << true << false;
        QTest::newRow("no xdg-email") << 0 << false << false;
        QTest::newRow("attachment gone") << 0 << true << true;
    }

    void nothingSent()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, onPath);
        QFETCH(bool, missingAttachment);
        vtest::TestEnvironment env;
        std::optional<FakeXdgEmail> fake;
        // Taken before PATH is changed, so that the last line can put it back.
        const QByteArray path = qgetenv("PATH");
        if (onPath)
            fake.emplace(env, exitCode);
        else
            qputenv("PATH", env.file("empty").toLocal8Bit());
        TMapiSendMail mail;
        mail.Subject = "x";
        if (missingAttachment)
            mail.Attachments << env.file("gone.txt");
        QCOMPARE(mail.Send(), -1);
        // An empty record shows that the attachment is checked before xdg-email is run. This row
        // has onPath set, so fake holds a value here.
        if (missingAttachment)
            QVERIFY(fake->arguments().isEmpty());
        qputenv("PATH", path);
    }

    void mainWindowMailsTheSavedDocument()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        FakeXdgEmail fake(env);
        const QString path = env.write("site/index.htm", "old\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().Konf_AdresWWW = "https://vornik.example/";
        window.PrzejdzDoDokumentu(path, true);
        // The editor takes windows-1250 bytes and saves them unchanged, adding the missing final
        // line break. The mail must carry the same text as UTF-8.
        window.AktualnyEdytor()->setText("za\xBF\xF3\xB3\xE6\r\nkoniec");
        QVERIFY(wyslij(window, 1));
        QCOMPARE(readAll(path), QByteArray("za\xBF\xF3\xB3\xE6\r\nkoniec\r\n"));  // saved first
        // The body is the saved text with its final CRLF, then two more line breaks and the
        // signature. The attachment command below sends the signature alone as the body.
        QCOMPARE(fake.arguments(),
                 (QStringList{"--utf8", "--subject", "Dokument index.htm", "--body",
                              "zażółć\r\nkoniec\r\n\r\n\r\n--------\r\n  Vornik v5.0\r\n  https://vornik.example/"}));

        // Clears the record of the first mail, so the next comparison sees the second one only.
        QFile::remove(env.file("xdg-email.log"));
        QVERIFY(wyslij(window, 2));
        QCOMPARE(fake.arguments(),
                 (QStringList{"--utf8", "--subject", "Dokument index.htm", "--body",
                              "\r\n\r\n--------\r\n  Vornik v5.0\r\n  https://vornik.example/", "--attach", path}));
    }

    // Shipped without an address: the signature has no address line.
    void noAddressNoAddressLine()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        FakeXdgEmail fake(env);
        const QString path = env.write("site/index.htm", "tekst\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Makes sure the default really is empty before the body is compared; otherwise the
        // missing line would prove nothing.
        QCOMPARE(window.ustawienia().Konf_AdresWWW, QString());
        window.PrzejdzDoDokumentu(path, true);
        QVERIFY(wyslij(window, 1));
        QCOMPARE(fake.arguments(), (QStringList{"--utf8", "--subject", "Dokument index.htm", "--body",
                                                "tekst\r\n\r\n\r\n--------\r\n  Vornik v5.0"}));
    }

    void unsavedDocumentIsNotMailed()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;  // the save dialog is cancelled
        FakeXdgEmail fake(env);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // A new document has no file yet, so mailing it must first ask where to save.
        QVERIFY(vtest::choose(window.OpcNowy));
        window.AktualnyEdytor()->setText("nowy");
        // True even though nothing is sent: the command itself could be chosen. That the mail was
        // given up shows in the single save dialog and the empty record below.
        QVERIFY(wyslij(window, 1));
        QCOMPARE(dialogs->count("save"), 1);
        QVERIFY(fake.arguments().isEmpty());
    }
};

VORNIK_TEST_MAIN(TestMapiSendMail)
#include "tst_mapi_send_mail.moc"
