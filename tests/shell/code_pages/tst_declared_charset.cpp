// The charset a page declares follows its code page through the real main window: the code-page
// menu and "UTF-8" (then saved), the conversion on load and the conversion back on save.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "support/web_page_text.h"

#include <QAction>
#include <QApplication>

namespace {

const QByteArray kMeta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n";

void trigger(TMGlowny &window, const char *name)
{
    QAction *action = window.findChild<QAction *>(QLatin1String(name));
    QVERIFY2(action, name);
    QVERIFY(vtest::choose(action));
}

TSynEdit *openPage(TMGlowny &window, const QString &path)
{
    window.PrzejdzDoDokumentu(path, true);
    return window.AktualnyEdytor();
}

}  // namespace

class TestDeclaredCharset : public QObject {
    Q_OBJECT
private slots:
    // "Strona główna" in Windows-1250, named ISO 8859-2 and then UTF-8 from the menu.
    void theMenuTakesTheDeclarationAlong()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write("strona.htm", kMeta + "<p>Strona g\xB3\xF3wna</p>\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, path);
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);

        trigger(window, "KISO");
        QCOMPARE(editor->text(),
                 QByteArray(kMeta).replace("windows-1250", "ISO-8859-2") + "<p>Strona g\xB3\xF3wna</p>\r\n");
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        vtest::focusEditor(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);  // one step back
        QCOMPARE(editor->text(), kMeta + "<p>Strona g\xB3\xF3wna</p>\r\n");

        trigger(window, "KWIN");
        trigger(window, "KUTF");
        trigger(window, "OpcZapisz");
        QCOMPARE(vtest::readAll(path), QByteArray(kMeta).replace("windows-1250", "UTF-8") + "<p>Strona główna</p>\r\n");
    }

    // Loaded from ISO 8859-2 into Windows-1250, saved back: each copy declares its own code page,
    // and a page without Polish letters keeps what it says.
    void theLoadAndSaveConversionsTakeItAlong()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QByteArray iso = "<meta charset=\"iso-8859-2\">\r\n<p>\xB6wiat</p>\r\n";
        const QString path = env.write("iso.htm", iso);
        const QString ascii = env.write("ascii.htm", "<meta charset=\"utf-8\">\r\n<p>world</p>\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().Konf_CzytajKonwertuj = 2;
        window.ustawienia().Konf_ZapiszKonwertuj = 0;
        TSynEdit *editor = openPage(window, path);
        QCOMPARE(editor->text(), QByteArray("<meta charset=\"Windows-1250\">\r\n<p>\x9Cwiat</p>\r\n"));
        trigger(window, "OpcZapisz");
        QCOMPARE(vtest::readAll(path), QByteArray("<meta charset=\"ISO-8859-2\">\r\n<p>\xB6wiat</p>\r\n"));

        editor = openPage(window, ascii);
        QCOMPARE(editor->text(), QByteArray("<meta charset=\"utf-8\">\r\n<p>world</p>\r\n"));
    }
};

VORNIK_TEST_MAIN(TestDeclaredCharset)
#include "tst_declared_charset.moc"
