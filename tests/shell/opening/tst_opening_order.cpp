// The order of the opening's requests to the main window, over a test window and a recording
// host: the Open command given real files of each kind in a temporary folder.
#include "platform/editor/synedit.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/opening/opening_controller.h"
#include "support/dialog_script.h"
#include "support/main_window_test_core.h"
#include "support/opening_test_host.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>

namespace opening_order {

// The files the cases open, by name, in the folder "strony".
QByteArray contentOf(const QString &name)
{
    if (name == "p.prj")
        return "[Projekt]\r\nNazwa=p\r\n";
    if (name == "m.mp3")
        return QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00", 10) + QByteArray(64, '\0');
    if (name == "iso.html")  // "ąś" in ISO-8859-2
        return "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\"><p>\xB1\xB6</p>";
    return "<p>" + name.toLatin1() + "</p>";
}

QString writeFile(const vtest::TestEnvironment &env, const QString &name)
{
    if (name.endsWith(".png")) {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = env.file("strony/" + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return picture.save(path) ? path : QString();
    }
    return env.write("strony/" + name, contentOf(name));
}

// The window with its File menu, the controller over it and its Open item.
struct OpeningWindow {
    OpeningWindow()
    {
        auto owned = std::make_unique<vtest::OpeningTestHost>();
        host = owned.get();
        controller = std::make_unique<shell::OpeningController>(core, std::move(owned));
        open = core.fileMenu->addAction("Otwórz");
        open->setObjectName("OpcOtworz");
        QObject::connect(open, &QAction::triggered, controller.get(), &shell::OpeningController::OpcOtworzExecute);
        auto *toolbar = new QToolBar(&core.window);
        toolbar->addAction(open);
        core.window.addToolBar(toolbar);
        controller->zbudujMenuHistorii(core.fileMenu, nullptr, toolbar, open, nullptr, core.page);
        core.window.show();
    }

    vtest::MainWindowTestCore core;
    vtest::OpeningTestHost *host = nullptr;
    std::unique_ptr<shell::OpeningController> controller;
    QAction *open = nullptr;
};

// What opening a page asks, in order: its type before its tag case, the code page after the
// text is in, the announcement, then the preview and the analysis.
QStringList pageRequests(const QString &name, int codePage)
{
    return {"zmienTypPliku(1)",
            "wielkoscTagowPoWczytaniu(1)",
            QStringLiteral("zmienKodowanie(%1)").arg(codePage),
            "pokazKatalog(strony)",
            "usunTemp(" + name + ")",
            "dokumentWczytany(" + name + ")",
            "podgladPoWczytaniu(" + name + ")",
            "analizaDokumentu()",
            "dokumentyZmienione()"};
}

}  // namespace opening_order

class TestOpeningOrder : public QObject {
    Q_OBJECT
private slots:
    void openCommand_data()
    {
        using opening_order::pageRequests;
        QTest::addColumn<QStringList>("files");  // chosen in the Open dialog
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("documents");  // the open documents' file names
        QTest::addColumn<int>("convertTo");  // Konf_CzytajKonwertuj: -1 reads without converting
        QTest::addColumn<QByteArray>("announced");  // what each announced text holds
        QTest::newRow("a page") << QStringList{"a.html"} << pageRequests("a.html", 2) << QStringList{"a.html"} << 2
                                << QByteArray("<p>a.html</p>");
        QTest::newRow("a page of another code page is converted before it is announced")
            << QStringList{"iso.html"} << pageRequests("iso.html", 2) << QStringList{"iso.html"} << 2
            << QByteArray("<p>\xB9\x9C</p>");
        QTest::newRow("a page of another code page read as it stands")
            << QStringList{"iso.html"} << pageRequests("iso.html", 1) << QStringList{"iso.html"} << -1
            << QByteArray("<p>\xB1\xB6</p>");
        QTest::newRow("a project file is read as the project")
            << QStringList{"p.prj"} << QStringList{"wczytajProjekt(p.prj)"} << QStringList{} << 2 << QByteArray();
        QTest::newRow("a picture goes to the picture browser")
            << QStringList{"p.png"} << QStringList{"pokazObraz(p.png)"} << QStringList{} << 2 << QByteArray();
        QTest::newRow("a track goes to the player")
            << QStringList{"m.mp3"} << QStringList{"grajMP3(m.mp3)"} << QStringList{} << 2 << QByteArray();
        QTest::newRow("the first file taken over ends the command")
            << QStringList{"a.html", "p.png", "b.html"} << pageRequests("a.html", 2) + QStringList{"pokazObraz(p.png)"}
            << QStringList{"a.html"} << 2 << QByteArray("<p>a.html</p>");
        QTest::newRow("a project file among pages does not end it")
            << QStringList{"p.prj", "a.html"} << QStringList{"wczytajProjekt(p.prj)"} + pageRequests("a.html", 2)
            << QStringList{"a.html"} << 2 << QByteArray("<p>a.html</p>");
    }

    void openCommand()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, documents);
        QFETCH(int, convertTo);
        QFETCH(QByteArray, announced);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QStringList paths;
        for (const QString &name : files) {
            paths << opening_order::writeFile(env, name);
            QVERIFY(!paths.last().isEmpty());
        }
        dialogs->openResults << paths;
        opening_order::OpeningWindow w;
        w.core.settings.Konf_CzytajKonwertuj = convertTo;
        QSignalSpy chosen(w.open, &QAction::triggered);  // told after the command's end
        QVERIFY(vtest::choose(w.open));
        QTRY_COMPARE(chosen.count(), 1);
        QCOMPARE(w.host->requests, requests);
        QStringList open;
        const shell::DocumentList &list = w.core.documents->lista();
        for (int i = 0; i < list.IloscDokumentow(); ++i)
            open << QFileInfo(list.Dokument(i)->NazwaPliku).fileName();
        QCOMPARE(open, documents);
        // Each page was announced with its text in, as it stays.
        QCOMPARE(w.host->announcedTexts.size(), documents.size());
        for (int i = 0; i < documents.size(); ++i) {
            QVERIFY2(w.host->announcedTexts.at(i).contains(announced), w.host->announcedTexts.at(i));
            QCOMPARE(w.host->announcedTexts.at(i), list.Dokument(i)->Edytor->text());
        }
        QCOMPARE(dialogs->count("message"), 0);
        QCOMPARE(w.core.busy, 0);
    }

    // "Ostatnio otwarte" opens a page with the same requests; a page that is gone is reported
    // and asks nothing of the window.
    void recentFile_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("messages");
        QTest::newRow("a page still there") << false << opening_order::pageRequests("a.html", 2) << 0;
        QTest::newRow("a page that is gone") << true << QStringList{} << 1;
    }

    void recentFile()
    {
        QFETCH(bool, gone);
        QFETCH(QStringList, requests);
        QFETCH(int, messages);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = opening_order::writeFile(env, "a.html");
        dialogs->openResults << QStringList{path};
        opening_order::OpeningWindow w;
        QVERIFY(vtest::choose(w.open));
        QTRY_COMPARE(w.core.documents->lista().IloscDokumentow(), 1);
        QVERIFY(w.core.documents->OpcZamknijExecute());
        if (gone)
            QVERIFY(QFile::remove(path));
        w.host->requests.clear();
        QAction *recent = w.controller->HIS.value(0);
        QVERIFY(recent);
        QCOMPARE(recent->text(), path);
        QSignalSpy chosen(recent, &QAction::triggered);  // told after the command's end
        QVERIFY(vtest::choose(recent));
        QTRY_COMPARE(chosen.count(), 1);
        QCOMPARE(w.host->requests, requests);
        QCOMPARE(w.core.documents->lista().IloscDokumentow(), gone ? 0 : 1);
        QCOMPARE(dialogs->count("message"), messages);
    }
};

VORNIK_TEST_MAIN(TestOpeningOrder)
#include "tst_opening_order.moc"
