// The help window in Qt WebEngine: the shipped pages of tags and PHP, the page's title in the
// keyword box, history, one window at a time, and no request to the network unless the
// keyword is a web address.
#include "app/main_window/tmglowny.h"
#include "authoring/editor_keys/editor_keys_controller.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "shell/help/help_window.h"
#include "support/active_window.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/recorded_help.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/web_page_text.h"
#include "support/web_right_click.h"
#include "tools/help/offline_requests.h"
#include "tools/help/topomoc.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

constexpr int kLoadWait = vtest::kWebLoadWait;

tools::TOPomoc *helpWindow()
{
    return qobject_cast<tools::TOPomoc *>(authoring::instancjaOkna(QStringLiteral("TOPomoc")).data());
}

// Opens the help on a keyword and waits for its page.
tools::TOPomoc *showHelp(const QString &keyword)
{
    if (!shell::pokazPomoc(keyword))
        return nullptr;
    tools::TOPomoc *help = helpWindow();
    if (help && help->WebPomoc->url().isEmpty())
        return nullptr;
    return help;
}

bool loaded(tools::TOPomoc *help, const QString &endsWith)
{
    return QTest::qWaitFor(
        [&] { return help->WebPomoc->url().toLocalFile().endsWith(endsWith) && !help->WebPomoc->title().isEmpty(); },
        kLoadWait);
}

}  // namespace

class TestWebHelpWindow : public QObject {
    Q_OBJECT
private slots:
    // A tag's shipped page with its title in the keyword box; another keyword in the same
    // window; back and forward through the history; closing frees the window.
    void showsShippedPages()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        tools::TOPomoc *help = showHelp(QStringLiteral("<table>"));
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(loaded(help, "VornPomoc/html/e/table.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("<table> - znacznik HTML"), kLoadWait);
        // The title arrives while the body may still be parsing.
        QVERIFY(QTest::qWaitFor([&] { return vtest::plainText(help->WebPomoc).contains(QStringLiteral("Atrybuty")); },
                                kLoadWait));
        QCOMPARE(help->windowTitle(), QStringLiteral("<table>"));

        QCOMPARE(showHelp(QStringLiteral("str_replace")), help);
        QVERIFY(loaded(help, "/function.str-replace.html"));
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("str_replace - PHP"), kLoadWait);
        QTRY_VERIFY_WITH_TIMEOUT(help->WebPomoc->history()->canGoBack(), kLoadWait);
        QTest::mouseClick(help->ToolButton1, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("<table> - znacznik HTML"), kLoadWait);
        QTRY_VERIFY_WITH_TIMEOUT(help->WebPomoc->history()->canGoForward(), kLoadWait);
        QTest::mouseClick(help->ToolButton2, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("str_replace - PHP"), kLoadWait);

        help->close();
        QTRY_VERIFY(!helpWindow());
    }

    // The Help menu's topics: "Tematy pomocy" opens the shipped topics with their title in the
    // keyword box (the caption stays the window's own); the courses follow in the open window,
    // and a course's link to its next page is followed.
    void helpMenuTopics()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::chooseInWindow(window, window.findChild<QAction *>("MNP1")));
        tools::TOPomoc *help = helpWindow();
        QVERIFY(help);
        QVERIFY(loaded(help, "VornPomoc/index.html"));
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("Tematy pomocy - Vornik"), kLoadWait);
        QCOMPARE(help->windowTitle(), QStringLiteral("Pomoc: Vornik"));
        const struct {
            const char *item;
            const char *page;
            const char *title;
        } courses[] = {
            {"MNP2", "VornPomoc/html_tutorial/index.htm", "Kurs HTML"},
            {"MNP4", "VornPomoc/kursphp/php.htm", "Kurs PHP"},
            {"MNP5", "VornPomoc/kursjs/js.htm", "Kurs JavaScript"},
            {"MNP3", "VornPomoc/kurswml/wml.htm", "Kurs WML"},
        };
        for (const auto &c : courses) {
            QVERIFY2(vtest::chooseInWindow(window, window.findChild<QAction *>(c.item)), c.item);
            QCOMPARE(helpWindow(), help);
            QVERIFY2(loaded(help, QLatin1String(c.page)), c.item);
            QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QString::fromUtf8(c.title), kLoadWait);
        }
        // A click on the link to the next page, where the page shows it.
        const QString link = QStringLiteral("a[href=\"wstep.htm\"]");
        vtest::runScript(help->WebPomoc, QStringLiteral("document.querySelector('%1').scrollIntoView()").arg(link));
        const QPoint at = vtest::middleOf(help->WebPomoc, link);
        QVERIFY(help->WebPomoc->rect().contains(at));
        QWidget *page = help->WebPomoc->focusProxy() ? help->WebPomoc->focusProxy() : help->WebPomoc;
        QVERIFY(vtest::click(page, page->mapFrom(help->WebPomoc, at)));
        QVERIFY(loaded(help, "VornPomoc/kurswml/wstep.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("Kurs WML - wstęp"), kLoadWait);
        QTest::mouseClick(help->ToolButton1, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("Kurs WML"), kLoadWait);
        help->close();
        QTRY_VERIFY(!helpWindow());
    }

    // Right-clicking "foreach" in a PHP document and choosing the help item opens the help
    // window on the page of the control structures.
    void contextMenuOpensTheHelpWindow()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = vtest::editorWith(window, "<?php foreach ($a as $b) {} ?>");
        editor->setCaretXY({1, 9});
        // The item shows once the menu opens on the word: chosen from that menu.
        QAction *item = window.klawisze().ZnajdzPom1;
        const QPoint caret = editor->viewport()->mapTo(editor, editor->caretPixelPos() + QPoint(1, 2));
        QVERIFY(vtest::rightClickOpens(editor, window.PopupEkran, caret));
        QVERIFY(item->isVisible());
        QCOMPARE(item->text(), QStringLiteral("Info: foreach"));
        QVERIFY(vtest::chooseFrom(window.PopupEkran, item));
        tools::TOPomoc *help = helpWindow();
        QVERIFY(help);
        QVERIFY(loaded(help, "VornPomoc/php/control-structures.html"));
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("Struktury kontrolne - PHP"), kLoadWait);
        help->close();
        QTRY_VERIFY(!helpWindow());
    }

    // Esc closes the window from its keyword box and from the page it shows.
    void escapeCloses_data()
    {
        QTest::addColumn<bool>("inPage");
        QTest::newRow("keyword box") << false;
        QTest::newRow("page") << true;
    }
    void escapeCloses()
    {
        QFETCH(bool, inPage);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        tools::TOPomoc *help = showHelp(QStringLiteral("<table>"));
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(loaded(help, "VornPomoc/html/e/table.htm"));
        QVERIFY(vtest::activate(help));
        QVERIFY(vtest::focusOn(inPage ? static_cast<QWidget *>(help->WebPomoc) : help->Edit1));
        // The press closes it; the release goes to whatever window comes up then.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!helpWindow());
    }

    // A local page's pictures and style sheets on a web server, and the page it sends the
    // browser on to, are refused: the server sees no connection. A keyword that is a web
    // address is fetched.
    void staysOfflineButForWebAddresses()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray address = "http://127.0.0.1:" + QByteArray::number(server.serverPort());
        QVERIFY(vtest::writeUserFile(env, "VornPomoc/html/e/zzz.htm",
                                     "<html><head><title>Offline</title><link rel=\"stylesheet\" href=\"" + address
                                         + "/s.css\"><meta http-equiv=\"refresh\" content=\"0; url=" + address
                                         + "/next.html\"></head><body><img src=\"" + address
                                         + "/x.png\"></body></html>"));
        TMGlowny window({});
        tools::TOPomoc *help = showHelp(QStringLiteral("<zzz>"));
        QVERIFY(help);
        QVERIFY(loaded(help, "VornPomoc/html/e/zzz.htm"));
        QVERIFY(!help->zapora().online());
        // A link followed from a help page is a request like any other.
        QSignalSpy refusedLoad(help->WebPomoc, &QWebEngineView::loadFinished);
        help->WebPomoc->setUrl(QUrl(QString::fromLatin1(address + "/link.html")));
        QTRY_VERIFY_WITH_TIMEOUT(help->zapora().odrzucone() >= 1, kLoadWait);
        // Its error page ends before the next load starts, so it cannot land over that one.
        QTRY_VERIFY_WITH_TIMEOUT(!refusedLoad.isEmpty(), kLoadWait);
        QVERIFY(!server.hasPendingConnections());

        // Every connection is answered: the browser may open a spare one or ask again.
        int pageRequests = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [&pageRequests, socket] {
                    if (!socket->peek(6).startsWith("GET / "))
                        return;
                    ++pageRequests;
                    socket->readAll();
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<title>Online</title>ok");
                    socket->disconnectFromHost();
                });
            }
        });
        QVERIFY(shell::pokazPomoc(QString::fromLatin1(address + "/")));
        QVERIFY(help->zapora().online());
        // The event loop runs while waiting: the browser's requests pass its guard on this thread.
        QTRY_COMPARE_WITH_TIMEOUT(help->Edit1->text(), QStringLiteral("Online"), kLoadWait);
        QVERIFY(pageRequests >= 1);
        help->close();
        QTRY_VERIFY(!helpWindow());
    }
};

VORNIK_TEST_MAIN(TestWebHelpWindow)
#include "tst_web_help_window.moc"
