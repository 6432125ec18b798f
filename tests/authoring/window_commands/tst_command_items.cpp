// The window and tool commands as a user reaches them: every Tag of the command table has an
// item in the real menus or toolbars of the main window; an enabled item opens its window or
// does its work in place, a disabled one (its window is not there yet) does nothing, and
// registering a window enables its items.
#include "app/main_window/tmglowny.h"
#include "authoring/window_commands/command_items.h"
#include "authoring/window_commands/command_table.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QToolBar>

namespace {

// The items of the window commands in the window's menus (from the bar down) and toolbars.
QList<QAction *> pozycjePolecen(TMGlowny &okno)
{
    QList<QAction *> wynik;
    QList<QAction *> doPrzejscia = okno.menuBar()->actions();
    for (QToolBar *pasek : okno.findChildren<QToolBar *>())
        doPrzejscia += pasek->actions();
    QSet<QAction *> widziane;
    while (!doPrzejscia.isEmpty()) {
        QAction *akcja = doPrzejscia.takeFirst();
        if (widziane.contains(akcja))
            continue;
        widziane.insert(akcja);
        if (akcja->menu())
            doPrzejscia += akcja->menu()->actions();
        else if (authoring::polecenieOkna(shell::tag(akcja)))
            wynik << akcja;
    }
    return wynik;
}

// Chooses the item where a user finds it; every modal window that opens is closed at once.
// Gives the first one's class name.
QString wyzwol(TMGlowny &okno, QAction *akcja)
{
    QString otwarte;
    QTimer zamykanie;
    zamykanie.setInterval(0);
    QObject::connect(&zamykanie, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (otwarte.isEmpty())
                otwarte = QString::fromLatin1(modal->metaObject()->className()).section("::", -1);
            modal->close();
        }
    });
    zamykanie.start();
    if (!vtest::chooseItem(okno, akcja))
        return QStringLiteral("(not chosen)");
    return otwarte;
}

int g_mapy = 0;

QWidget *oknoMapy(const authoring::WywolanieOkna &w)
{
    ++g_mapy;
    return new QDialog(w.wlasciciel);
}

}  // namespace

class TestCommandItems : public QObject {
    Q_OBJECT
private slots:
    void everyTagHasAnItem()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QSet<int> tagi;
        for (QAction *akcja : pozycjePolecen(window)) {
            tagi.insert(shell::tag(akcja));
            QVERIFY2(!akcja->objectName().isEmpty(), qPrintable(akcja->text()));
        }
        for (const authoring::PolecenieOkna &row : authoring::tabelaPolecenOkien())
            QVERIFY2(tagi.contains(row.tag), qPrintable(QString::number(row.tag)));
    }

    // A shortcut two actions share does nothing: the items' own are theirs alone.
    void shortcutsAreTheItemsAlone()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QHash<QKeySequence, QString> uzyte;
        for (QAction *akcja : window.findChildren<QAction *>())
            for (const QKeySequence &skrot : akcja->shortcuts())
                uzyte.insert(skrot, uzyte.contains(skrot) ? QStringLiteral("*") : akcja->objectName());
        int zeSkrotem = 0;
        for (QAction *akcja : pozycjePolecen(window)) {
            if (akcja->shortcut().isEmpty())
                continue;
            QCOMPARE(uzyte.value(akcja->shortcut()), akcja->objectName());
            ++zeSkrotem;
        }
        QVERIFY(zeSkrotem >= 4);
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("MPol3016"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    }

    void everyEnabledItemDoesItsCommand()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString css = env.write("css/styl.css", "p {}");
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "<html>\r\n<head>\r\n</head>\r\n<p class=a>x</p>\r\n</html>");
        window.Zmien_TypPliku(1);
        QVERIFY(window.Zapisz_plik(env.file(QStringLiteral("strona.html"))));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList wlaczone;
        for (QAction *akcja : pozycjePolecen(window)) {
            const int tag = shell::tag(akcja);
            const authoring::PolecenieOkna *row = authoring::polecenieOkna(tag);
            QCOMPARE(akcja->isEnabled(), authoring::polecenieDostepne(tag));
            const QByteArray przed = editor->text();
            if (!akcja->isEnabled())
                continue;  // a user's click on it does nothing
            wlaczone << akcja->objectName();
            if (row->pokaz == authoring::Pokaz::Niemodalne) {
                // A single modeless window shows beside the main window.
                QVERIFY(vtest::chooseItem(window, akcja));
                QWidget *shown = nullptr;
                for (QWidget *w : window.findChildren<QWidget *>())
                    if (w->isWindow() && w->isVisible()
                        && QString::fromLatin1(w->metaObject()->className()).section("::", -1)
                               == QLatin1String(row->klasa))
                        shown = w;
                QVERIFY2(shown, row->klasa);
                // Closed once it has taken the activation, as a user closes it. Its end leaves
                // no window active, and the change would close the next item's menu as it opens:
                // the main window takes the activation back first, as the window manager gives it
                // back before a user reaches the menu bar.
                QVERIFY(QTest::qWaitForWindowActive(shown));
                const QPointer<QWidget> closed = shown;
                shown->close();
                QTRY_VERIFY(!closed);
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
                continue;
            }
            if (row->pokaz != authoring::Pokaz::WMiejscu) {
                const int dokumenty = window.IloscDokumentow();
                QCOMPARE(wyzwol(window, akcja), QLatin1String(row->klasa));
                if (tag == 3012) {  // the cancelled wizard closes its new page itself
                    QCOMPARE(window.IloscDokumentow(), dokumenty);
                    QCOMPARE(window.AktualnyEdytor(), editor);
                }
                continue;
            }
            if (tag == 3023)
                dialogs->openResults << QStringList{css};
            QCOMPARE(wyzwol(window, akcja), QString());
            switch (tag) {
            case 3017:
                QVERIFY(editor->text().contains("<P CLASS=\"a\">x</P>"));
                break;
            case 3018:
                QVERIFY(editor->text().contains("<P CLASS="));
                break;
            case 3019:
                QVERIFY(editor->text().contains("<p class=\"a\">x</p>"));
                break;
            case 3020:
                QVERIFY(editor->text().contains("<p class="));
                break;
            case 3023:
                QVERIFY2(editor->text().toLower().contains("href=\"css/styl.css\""), editor->text().constData());
                break;
            case 3024:  // its file dialogs were cancelled
                QCOMPARE(editor->text(), przed);
                break;
            default:
                QFAIL(qPrintable(QString::number(tag)));
            }
        }
        // The windows there are today, and the in-place commands.
        wlaczone.sort();
        QCOMPARE(wlaczone,
                 QStringList({"Interpreter1", "MPlikKreator", "MPol3000",        "MPol3001", "MPol3002",  "MPol3003",
                              "MPol3004",     "MPol3005",     "MPol3006",        "MPol3008", "MPol3009",  "MPol3010",
                              "MPol3011",     "MPol3012",     "MPol3013",        "MPol3014", "MPol3015",  "MPol3016",
                              "MPol3017",     "MPol3018",     "MPol3019",        "MPol3020", "MPol3021",  "MPol3022",
                              "MPol3023",     "MPol3024",     "MPol3025",        "MPol3026", "MPol3027",  "MPol3028",
                              "MPol3029",     "MPol3030",     "MPol3032",        "MPol3033", "MPol30330", "MPol3034",
                              "MPol3040",     "MPol3041",     "MPol3042",        "MPol3044", "OPCJA48",   "OPCJA61",
                              "OPCJA93",      "OPCJA94",      "Zawartocschowkw1"}));
    }

    void registeringAWindowEnablesItsItem()
    {
        vtest::TestEnvironment env;
        // The Tag's own window steps aside for the test's and comes back at the end.
        const authoring::FabrykaOkna wlasne = authoring::zarejestrujOkno(3027, nullptr);
        QVERIFY(!authoring::fabrykaOkna(3027));
        authoring::zarejestrujOkno(3027, &oknoMapy);
        {
            TMGlowny window({});
            vtest::editorWith(window, "x");
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *mapa = window.findChild<QAction *>(QStringLiteral("MPol3027"));
            QVERIFY(mapa && mapa->isEnabled());
            wyzwol(window, mapa);
            QCOMPARE(g_mapy, 1);
        }
        authoring::zarejestrujOkno(3027, nullptr);
        {
            TMGlowny window({});
            QVERIFY(!window.findChild<QAction *>(QStringLiteral("MPol3027"))->isEnabled());
        }
        authoring::zarejestrujOkno(3027, wlasne);
    }

    void insertionButtonsOfMissingWindowsStayDisabled()
    {
        vtest::TestEnvironment env;
        const authoring::FabrykaOkna skrypty = authoring::zarejestrujOkno(3040, nullptr);  // as if it were missing
        const auto przywroc = qScopeGuard([skrypty] { authoring::zarejestrujOkno(3040, skrypty); });
        TMGlowny window({});
        auto *filters = window.findChild<QAction *>(QStringLiteral("OPCJA61"));  // 3040: the scripts window
        auto *link = window.findChild<QAction *>(QStringLiteral("OPCJA93"));  // 30151: the link dialog
        auto *picture = window.findChild<QAction *>(QStringLiteral("OPCJA94"));  // 30221: the picture dialog
        QVERIFY(filters && link && picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::choose(window.OpcNowy));  // enables the insertion buttons
        QVERIFY(picture->isEnabled());
        QVERIFY(link->isEnabled());
        QVERIFY(!filters->isEnabled());
        QVERIFY(vtest::choose(window.OpcZamknij));
        QVERIFY(!picture->isEnabled());
        QVERIFY(!link->isEnabled());
    }
};

VORNIK_TEST_MAIN(TestCommandItems)
#include "tst_command_items.moc"
