// Windows at their own default size, opened through their menu items, in Polish and in English:
// every visible control lies inside its window and no caption is wider than its control.
#include "app/main_window/tmglowny.h"
#include "authoring/image_map/map_canvas.h"
#include "authoring/image_map/tmaparysunku.h"
#include "authoring/page_sections/tsekcjabody.h"
#include "authoring/style_editor/tstyle.h"
#include "shell/language/language_controller.h"
#include "support/every_window.h"
#include "support/fit_check.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/user_choice.h"
#include "tools/ftp/ftp_browser.h"
#include "tools/ftp/ftp_connect_dialog.h"
#include "tools/ftp/ftp_controller.h"
#include "tools/page_analyser/tanalizator.h"
#include "tools/picture_browser/tprzegladarka.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

QAction *item(TMGlowny &window, const char *name) { return window.findChild<QAction *>(QLatin1String(name)); }

// The interface in English through its menu item, or left in Polish.
bool useLanguage(TMGlowny &window, bool english)
{
    // Wide enough for the whole menu bar in either language (the offscreen screen is small,
    // and the window starts maximised on it).
    window.showNormal();
    window.resize(1800, 1000);
    if (!english)
        return true;
    QAction *choice = nullptr;
    for (QAction *a : window.jezyk().Jzyk1->actions())
        choice = a->text().remove(u'&') == QStringLiteral("English") ? a : choice;
    if (!choice || !vtest::choose(choice))
        return false;
    return window.jezyk().NazwaJezyka == QStringLiteral("english");
}

// Runs work on the modal window of type Okno once it shows (after the item opened it), then
// closes it unless work did.
template <class Okno>
void whenShown(const std::function<void(Okno &)> &work)
{
    auto *poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, started, work] {
        QPointer<Okno> okno = qobject_cast<Okno *>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible()) {
            if (started->elapsed() > 20000)
                poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (QTest::qWaitForWindowExposed(okno.data()))
            work(*okno);
        if (okno && okno->isVisible())
            okno->reject();
    });
    poll->start(20);
}

QString picture(vtest::TestEnvironment &env, const char *name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString file = env.file(QLatin1String(name));
    QDir().mkpath(QFileInfo(file).absolutePath());
    image.save(file);
    return file;
}

}  // namespace

class TestWindowsFit : public QObject {
    Q_OBJECT

    static void languages()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("polski") << false;
        QTest::newRow("english") << true;
    }

    // The interface in the language of the running row.
    static bool inRowLanguage(TMGlowny &window)
    {
        QFETCH(bool, english);
        return useLanguage(window, english);
    }

    // The item opens a modal window of type Okno over a page in the editor (saved as
    // strona.html), in Polish or English; work runs on it once it shows, then it is closed.
    template <class Okno>
    static void inWindow(vtest::ShownMainWindow &shown, const char *name, const QByteArray &page,
                         const std::function<void(Okno &)> &work)
    {
        TMGlowny &window = shown.window();
        QVERIFY(inRowLanguage(window));
        vtest::editorWith(window, page);
        QVERIFY(window.Zapisz_plik(shown.env().file(QStringLiteral("strona.html"))));
        bool shownOnce = false;
        whenShown<Okno>([&](Okno &okno) {
            shownOnce = true;
            work(okno);
        });
        QVERIFY(vtest::choose(item(window, name)));
        QVERIFY(shownOnce);
    }

private slots:
    void mainWindow_data() { languages(); }
    // With a page open and the side panel shown: each tab of the panel and of the document.
    void mainWindow()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QVERIFY(inRowLanguage(window));
        vtest::editorWith(window, "<html><body><p>x</p></body></html>");
        QVERIFY(window.Zapisz_plik(shown.env().file(QStringLiteral("strona.html"))));
        if (!window.G01->isChecked())
            QVERIFY(vtest::choose(window.G01));
        QTRY_VERIFY(window.Prawy_Pasek->isVisible());
        QVERIFY(vtest::fitsOnEveryTab(&window, QStringLiteral("the main window")));
    }

    void everyWindow_data() { languages(); }
    // Every window of the program at its own size as a user opens it, on each of its tabs.
    void everyWindow()
    {
        vtest::ShownMainWindow shown;
        QVERIFY(inRowLanguage(shown.window()));
        QStringList unfit;
        const QStringList unseen = vtest::showEveryWindow(shown, [&](const vtest::WindowEntry &entry, QWidget *okno) {
            if (!vtest::fitsOnEveryTab(okno, entry.window))
                unfit << entry.window;
        });
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u' ')));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u' ')));
    }

    // The wizard of a first start, on each of its tabs.
    void firstStartWizard()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const bool seen = vtest::showFirstStartWizard(
            [](const vtest::WindowEntry &entry, QWidget *okno) { QVERIFY(vtest::fitsOnEveryTab(okno, entry.window)); });
        QVERIFY(seen);
    }

    void imageMapWithAPicture_data() { languages(); }
    // The bottom bar before and after a small picture made the window as small as it goes.
    void imageMapWithAPicture()
    {
        vtest::ShownMainWindow shown;
        shown.dialogs()->openResults << QStringList{picture(shown.env(), "a.png", QSize(40, 30))};
        inWindow<TMapaRysunku>(shown, "MPol3005", "<p>x</p>", [](TMapaRysunku &mapa) {
            QVERIFY(vtest::fitsItsWindow(&mapa, QStringLiteral("the image map before a picture")));
            QVERIFY(vtest::click(mapa.SpeedButton3));
            QTRY_VERIFY(mapa.Rysunek->isVisible());
            QVERIFY(vtest::fitsItsWindow(&mapa, QStringLiteral("the image map with a picture")));
        });
    }

    void styleEditor_data() { languages(); }
    void styleEditor()
    {
        vtest::ShownMainWindow shown;
        inWindow<TStyle>(shown, "MPol3008", "<p>a</p>", [](TStyle &okno) {
            QVERIFY(vtest::fitsOnEveryTab(&okno, QStringLiteral("the style editor")));
        });
    }

    void bodyWizard_data() { languages(); }
    void bodyWizard()
    {
        vtest::ShownMainWindow shown;
        inWindow<TSekcjaBODY>(shown, "MPol3010", "<html><body></body></html>", [](TSekcjaBODY &okno) {
            QVERIFY(vtest::fitsItsWindow(&okno, QStringLiteral("the BODY wizard")));
        });
    }

    void pictureBrowser_data() { languages(); }
    // At its own size, then after a small picture sized it.
    void pictureBrowser()
    {
        vtest::ShownMainWindow shown;
        shown.dialogs()->openResults << QStringList{picture(shown.env(), "b.png", QSize(20, 20))};
        inWindow<TPrzegladarka>(shown, "MPol3026", "<p>x</p>", [](TPrzegladarka &b) {
            QVERIFY(vtest::fitsItsWindow(&b, QStringLiteral("the picture browser")));
            QVERIFY(vtest::choose(b.Otwrz1));
            QTRY_VERIFY(!b.BiezacyPlik.isEmpty());
            QVERIFY(vtest::fitsItsWindow(&b, QStringLiteral("the picture browser with a picture")));
        });
    }

    void pageAnalyser_data() { languages(); }
    // Its grid once the report is in, long names among its rows.
    void pageAnalyser()
    {
        vtest::ShownMainWindow shown;
        picture(shown.env(), "obrazki/zdjecie_z_wakacji_nad_morzem.png", QSize(10, 10));
        const QByteArray page = "<html><body><a href=\"http://example.com/a/very/long/address/of/a/page.html\">a</a>"
                                "<img src=\"obrazki/zdjecie_z_wakacji_nad_morzem.png\"><a name=\"zakladka\"></a>"
                                "</body></html>";
        inWindow<TAnalizator>(shown, "MPol3028", page, [](TAnalizator &okno) {
            QTRY_VERIFY_WITH_TIMEOUT(okno.Tabela->isEnabled() && okno.Tabela->model()->rowCount() > 2, 20000);
            QVERIFY(vtest::fitsItsWindow(&okno, QStringLiteral("the page analyser")));
            const QFontMetrics fm(okno.Tabela->font());
            const QAbstractItemModel *model = okno.Tabela->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString name = model->index(row, 0).data().toString();
                QVERIFY2(fm.horizontalAdvance(name) < okno.Tabela->columnWidth(0), qPrintable(name));
            }
        });
    }

    void settingsDialog_data() { languages(); }
    // Every page of the settings, opened on its editor page.
    void settingsDialog()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QVERIFY(inRowLanguage(window));
        bool seen = false;
        whenShown<QDialog>([&](QDialog &okno) {
            seen = true;
            QVERIFY(vtest::fitsOnEveryTab(&okno, QStringLiteral("the settings")));
        });
        QVERIFY(vtest::choose(item(window, "Edytor1")));
        QVERIFY(seen);
    }

    void ftpConnectDialog_data() { languages(); }
    void ftpConnectDialog()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QVERIFY(inRowLanguage(window));
        auto *ftp = window.findChild<tools::FtpController *>();
        QVERIFY(ftp);
        QVERIFY(vtest::choose(ftp->Action12));
        tools::TOtwieranieFTP *browser = ftp->przegladarka();
        QVERIFY(browser);
        QTRY_VERIFY(browser->isVisible());
        QVERIFY(vtest::fitsItsWindow(browser, QStringLiteral("the FTP browser")));
        bool checked = false;
        whenShown<tools::TFTPPolaczZ>([&](tools::TFTPPolaczZ &okno) {
            QVERIFY(vtest::fitsItsWindow(&okno, QStringLiteral("the FTP connect dialog")));
            checked = true;
        });
        QVERIFY(vtest::click(browser->ToolButton1));
        QTRY_VERIFY(checked);
        browser->close();
    }
};

VORNIK_TEST_MAIN(TestWindowsFit)
#include "tst_windows_fit.moc"
