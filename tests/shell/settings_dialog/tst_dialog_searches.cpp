// The settings dialog's two searches over temporary trees: what they fill, the caption and the
// buttons while they run, the closes they refuse, the report to the first-run wizard, a found
// browser started from the preview menu, and a dialog freed in the middle of a search.
#include "platform/services/launcher.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/search_observer.h"
#include "shell/settings_dialog/tmustawienia.h"
#include "support/settings_dialog_item.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using shell::TMUstawienia;
using vtest::kontrolka;

namespace {

void program(vtest::TestEnvironment &env, const QString &nazwa)
{
    const QString plik = env.write(nazwa, "#!/bin/sh\n");
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct Stan {
    QString podpis;
    bool przyciski = false;  // any of OK, Cancel and the two searches enabled
};

// Lists as the real listing does, noting the dialog's caption and buttons at each folder.
void notuj(TMUstawienia *okno, QList<Stan> &stany)
{
    okno->ListowanieSzukania = [okno, &stany](const QString &folder) {
        bool wlaczone = false;
        for (QPushButton *b : {okno->SpeedButton1, okno->SpeedButton2, okno->SpeedButton13, okno->SpeedButton14})
            wlaczone = wlaczone || b->isEnabled();
        stany.append({okno->windowTitle(), wlaczone});
        return shell::listujFolder(folder);
    };
}

class Kreator : public shell::ObserwatorWyszukiwania {
public:
    QStringList foldery;
    QList<QPair<int, QString>> znalezione;
    int konce = 0;
    bool szukanieTrwaloPrzyKoncu = true;
    TMUstawienia *okno = nullptr;
    void folder(const QString &sciezka) override { foldery << sciezka; }
    void znaleziono(int slot, const QString &sciezka) override { znalezione.append({slot, sciezka}); }
    void zakonczone() override
    {
        ++konce;
        szukanieTrwaloPrzyKoncu = okno->szukanieTrwa();
    }
};

}  // namespace

class TestDialogSearches : public QObject {
    Q_OBJECT
private slots:
    // The server search fills the four edit boxes, first find winning, past a dotted folder;
    // the caption and the buttons show it running; the settings take the boxes on OK.
    void theServerSearchFillsTheEditBoxes()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::TestEnvironment &env = shown.env();
        program(env, "drzewo/a/bin/php");
        program(env, "drzewo/b/perl");
        program(env, "drzewo/b/apache2");
        program(env, "drzewo/b/php");  // found later: "a" wins
        program(env, "drzewo/c.d/mysql");  // never entered
        program(env, "drzewo/e/mariadb");
        const QString r = env.file("drzewo/");
        window.ustawienia().Konf_PathMYSQL = "/stary/";
        QList<Stan> stany;
        platform::ScriptedDialogs &d = *shown.dialogs().operator->();
        QVERIFY(vtest::wUstawieniach(window, "Programy1", [&](TMUstawienia *okno) {
            okno->KorzenieSzukania = {{env.file("drzewo"), 3}};
            notuj(okno, stany);
            d.calls.clear();
            QVERIFY(vtest::click(okno->SpeedButton13));
            QCOMPARE(okno->Edit1->text(), r + "a/bin/");
            QCOMPARE(okno->Edit7->text(), r + "b/");
            QCOMPARE(okno->Edit2->text(), r + "b/");
            QCOMPARE(okno->Edit3->text(), r + "e/");
            QCOMPARE(window.ustawienia().Konf_PathMYSQL, QString("/stary/"));  // the boxes only, until OK
            QCOMPARE(okno->windowTitle(), QString("Ustawienia..."));
            QVERIFY(okno->SpeedButton1->isEnabled() && okno->SpeedButton2->isEnabled());
            QVERIFY(okno->SpeedButton13->isEnabled() && okno->SpeedButton14->isEnabled());
            QCOMPARE(d.calls.size(), 1);
            QCOMPARE(d.calls[0].caption, window.Komunikat(shell::SlotUwaga));
            QCOMPARE(d.calls[0].text, window.Komunikat(shell::SlotPrzeszukiwanieZakonczone));
            QVERIFY(vtest::click(okno->SpeedButton1));
        }));
        QVERIFY(!stany.isEmpty());
        for (const Stan &s : std::as_const(stany)) {
            QCOMPARE(s.podpis, "Ustawienia...  " + window.Komunikat(shell::SlotTrwaWyszukiwanie));
            QVERIFY(!s.przyciski);
        }
        QCOMPARE(window.ustawienia().Konf_PathPHP, r + "a/bin/");
        QCOMPARE(window.ustawienia().Konf_PathMYSQL, r + "e/");
    }

    // While a search runs, a close posted before it, Esc, Cancel and the other search are all
    // refused; afterwards the dialog closes as before.
    void closesAreRefusedWhileASearchRuns()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::TestEnvironment &env = shown.env();
        for (const char *f : {"t/a/x", "t/b/x", "t/c/x", "t/d/x"})
            env.write(f, "");
        window.ustawienia().Konf_PRGP[0] = "/zostaje";
        bool obsluzone = false;
        bool zamkniete = false;
        QVERIFY(vtest::wUstawieniach(window, "Programy1", [&](TMUstawienia *okno) {
            okno->KorzenieSzukania = {{env.file("t"), 2}};
            QCoreApplication::postEvent(okno, new QCloseEvent);
            auto *cyfry = kontrolka<QComboBox>(okno, "ComboBox18");
            QTimer::singleShot(0, okno, [okno, cyfry, &obsluzone] {
                vtest::pressKey(cyfry, Qt::Key_Escape);  // Esc typed in a list while the search runs
                // Clicks on the buttons the search has disabled do nothing.
                QTest::mouseClick(okno->SpeedButton14, Qt::LeftButton);
                QTest::mouseClick(okno->SpeedButton2, Qt::LeftButton);
                okno->reject();
                vtest::pressInWindow(okno, Qt::Key_Escape);
                obsluzone = okno->close() == false;
            });
            QVERIFY(vtest::click(okno->SpeedButton13));
            QVERIFY(obsluzone);
            QVERIFY(okno->isVisible());
            QCOMPARE(okno->result(), 0);
            QVERIFY(vtest::click(okno->SpeedButton2));
            zamkniete = !okno->isVisible();
        }));
        QVERIFY(zamkniete);
        QCOMPARE(window.ustawienia().Konf_PRGP[0], QString("/zostaje"));  // no tool search ran
    }

    // With the first-run wizard following, it is told of the folders, the finds and the end,
    // and the user gets no message.
    void theWizardIsToldInsteadOfTheUser()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::TestEnvironment &env = shown.env();
        program(env, "k/bin/gimp");
        Kreator kreator;
        platform::ScriptedDialogs &d = *shown.dialogs().operator->();
        QVERIFY(vtest::wUstawieniach(window, "Programy1", [&](TMUstawienia *okno) {
            kreator.okno = okno;
            okno->ObserwatorKreatora = &kreator;
            okno->KorzenieSzukania = {{env.file("k"), 2}};
            d.calls.clear();
            QVERIFY(vtest::click(okno->SpeedButton14));
            QCOMPARE(d.calls.size(), 0);
            QVERIFY(okno->SpeedButton1->isEnabled());
            okno->ObserwatorKreatora = nullptr;
        }));
        QCOMPARE(kreator.konce, 1);
        QVERIFY(!kreator.szukanieTrwaloPrzyKoncu);
        QCOMPARE(kreator.foldery, QStringList({env.file("k/"), env.file("k/bin/")}));
        QCOMPARE(kreator.znalezione, (QList<QPair<int, QString>>{{6, env.file("k/bin/gimp")}}));
        QCOMPARE(window.ustawienia().Konf_PRGP[6], env.file("k/bin/gimp"));
    }

    // The tool search empties every program slot, fills the slots it finds at once, and a
    // browser found for slot 2 is started by "Netscape" of the preview menu after OK.
    void aFoundBrowserIsStartedByItsMenuItem()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::TestEnvironment &env = shown.env();
        program(env, "przegladarki/bin/chromium");
        shell::Ustawienia &u = window.ustawienia();
        u.Konf_PRGP[5] = "/stary/menedzer";
        u.Konf_PRGN[0] = "nazwa";
        QVERIFY(vtest::wUstawieniach(window, "Programy1", [&](TMUstawienia *okno) {
            okno->KorzenieSzukania = {{env.file("przegladarki"), 2}};
            QVERIFY(vtest::click(okno->SpeedButton14));
            QCOMPARE(u.Konf_PRGP[1], env.file("przegladarki/bin/chromium"));
            for (int n = 0; n < shell::kIloscPRG; ++n) {
                QVERIFY(u.Konf_PRGN[std::size_t(n)].isEmpty());
                QVERIFY(n == 1 || u.Konf_PRGP[std::size_t(n)].isEmpty());
            }
            QVERIFY(vtest::click(okno->SpeedButton1));
        }));
        window.PrzejdzDoDokumentu(env.write("strona/index.html", "<html><body>x</body></html>"), true);
        auto nagrywarka = std::make_shared<platform::RecordingLauncher>();
        const std::shared_ptr<platform::Launcher> poprzedni = platform::setLauncher(nagrywarka);
        auto *netscape = window.findChild<QAction *>("MN_NETS");
        QVERIFY(netscape && netscape->isVisible());
        QVERIFY(vtest::choose(netscape));
        platform::setLauncher(poprzedni);
        QCOMPARE(nagrywarka->calls.size(), 1);
        QCOMPARE(nagrywarka->calls[0].kind, QString("start"));
        QCOMPARE(nagrywarka->calls[0].program, env.file("przegladarki/bin/chromium"));
        QCOMPARE(nagrywarka->calls[0].arguments,
                 QStringList(QUrl::fromLocalFile(window.AktualnyDokument()->NazwaTemp).toString(QUrl::FullyEncoded)));
    }

    // A dialog freed while its search runs ends the search, and nothing touches it again.
    void aDialogFreedDuringASearchEndsIt()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::TestEnvironment &env = shown.env();
        for (const char *f : {"w/a/x", "w/b/x", "w/c/x"})
            env.write(f, "");
        int listowane = 0;
        QVERIFY(vtest::wUstawieniach(window, "Programy1", [&](TMUstawienia *okno) {
            okno->KorzenieSzukania = {{env.file("w"), 2}};
            okno->ListowanieSzukania = [&listowane](const QString &folder) {
                if (++listowane == 2)
                    QTimer::singleShot(0,
                                       [] { delete qobject_cast<TMUstawienia *>(QApplication::activeModalWidget()); });
                return shell::listujFolder(folder);
            };
            QVERIFY(vtest::click(okno->SpeedButton14));
        }));
        QVERIFY(!window.findChild<TMUstawienia *>());
        QVERIFY(listowane < 4);  // "w/c" is never listed
        QVERIFY(!window.zajete());
    }
};

VORNIK_TEST_MAIN(TestDialogSearches)
#include "tst_dialog_searches.moc"
