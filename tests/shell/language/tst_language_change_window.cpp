// The language-change window applies the language once, cannot be closed before that, and
// closes itself with or without fading. Qt's own texts follow the language.
#include "platform/services/errors.h"
#include "shell/language/qt_translations.h"
#include "shell/language/tzmianajezyka.h"
#include "support/test_environment.h"

#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The window gets the work of changing the language as a callback, so the tests can count its
// calls or make it throw. Each test that shows the window also runs a guard timer, which turns a
// window that never closes into a failure instead of a hang.
class TestLanguageChangeWindow : public QObject {
    Q_OBJECT
private slots:
    void appliesOnceAndClosesItself_data()
    {
        QTest::addColumn<bool>("fade");
        QTest::newRow("fading") << true;
        QTest::newRow("without fading") << false;
    }

    void appliesOnceAndClosesItself()
    {
        QFETCH(bool, fade);
        int applied = 0;
        bool closedEarly = false;
        // The counter and the flag are declared before the window because its callback refers to
        // them. They must outlive it.
        TZmianaJezyka window([&] { ++applied; }, fade);
        QCOMPARE(window.windowTitle(), QStringLiteral("Language"));
        QVERIFY(window.Pasek);
        // Checked in both rows, so the timer has its 5 ms interval without fading too.
        QCOMPARE(window.PlynneWejscie->interval(), 5);
        // Runs once exec() below has started the event loop. If the language has already been
        // applied by then, the attempt is left out and closedEarly stays false.
        QTimer::singleShot(0, &window, [&] {
            // Before the language is applied neither a close nor Esc ends the window.
            if (applied == 0) {
                window.close();
                // QDialog answers Esc by calling reject(), so this stands for the key.
                window.reject();
                closedEarly = !window.isVisible();
            }
        });
        QTimer guard;
        guard.setSingleShot(true);
        // done() ends the dialog without going through close() or reject(), which the window may
        // refuse.
        connect(&guard, &QTimer::timeout, &window, [&] { window.done(QDialog::Rejected); });
        guard.start(20000);
        window.exec();
        // A single-shot timer is inactive once it has fired, so this fails if the guard had to end
        // the window.
        QVERIFY(guard.isActive());
        QVERIFY(!closedEarly);
        QCOMPARE(applied, 1);
        QCOMPARE(window.etap(), 3);
        QVERIFY(window.moznaZamknac());
        QVERIFY(!window.isVisible());
    }

    void aFailureStillLetsTheWindowClose()
    {
        // The exception must not get out of the window into Qt's event loop, and it must not leave
        // the window impossible to close.
        TZmianaJezyka window([] { throw std::runtime_error("read error"); }, false);
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &window, [&] { window.done(QDialog::Rejected); });
        guard.start(20000);
        // show() returns at once, unlike exec(), and the QTRY checks below run the event loop.
        window.show();
        QTRY_VERIFY(window.moznaZamknac() || !guard.isActive());
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(guard.isActive());
    }

    void qtTextsFollowTheLanguage()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm")))
            QSKIP("Qt's Polish texts (qtbase_pl.qm of Debian's qt6-translations-l10n) are not installed");
        QVERIFY(shell::ustawTlumaczenieQt(QStringLiteral("polski")));
        QMessageBox polish(QMessageBox::Question, "x", "y", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(polish.button(QMessageBox::Yes)->text(), QStringLiteral("&Tak"));
        QCOMPARE(polish.button(QMessageBox::Cancel)->text(), QStringLiteral("Anuluj"));
        QFileDialog polishFiles;
        // A native dialog brings its own labels, so Qt's translated ones could not be checked
        // there.
        polishFiles.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(polishFiles.labelText(QFileDialog::Reject), QStringLiteral("Anuluj"));
        // Switching back shows that the Polish texts are dropped again. New boxes are made after
        // each switch, so that their texts are looked up in the language now set.
        QVERIFY(shell::ustawTlumaczenieQt(QStringLiteral("english")));
        QMessageBox english(QMessageBox::Question, "x", "y", QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(english.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
        QCOMPARE(english.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        QFileDialog englishFiles;
        englishFiles.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(englishFiles.labelText(QFileDialog::Reject), QStringLiteral("Cancel"));
        QCOMPARE(shell::lokalizacjaQt(QStringLiteral("polski")), QStringLiteral("pl"));
        // English needs no translation file, as Qt's built-in texts are English, so its locale is
        // empty.
        QCOMPARE(shell::lokalizacjaQt(QStringLiteral("english")), QString());
    }
};

VORNIK_TEST_MAIN_APP(TestLanguageChangeWindow, platform::Application)
#include "tst_language_change_window.moc"
