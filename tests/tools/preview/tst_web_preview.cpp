// The preview page and the live-preview pane in a real main window, with Qt WebEngine showing
// the preview copies.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/main_window_item.h"
#include "support/modal_dialog.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/web_page_text.h"
#include "support/web_right_click.h"
#include "tools/preview/live_preview.h"
#include "tools/preview/preview_controller.h"
#include "tools/preview/preview_page.h"
#include "tools/preview/silent_page.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

constexpr int kLoadWait = vtest::kWebLoadWait;
using vtest::plainText;
using vtest::readAll;

QByteArray strona(const QByteArray &tytul, const QByteArray &tresc)
{
    return "<html><head><title>" + tytul + "</title></head><body><p>" + tresc + "</p></body></html>\r\n";
}

// Runs `action` and waits until the view has finished loading a page.
bool loads(QWebEngineView *view, const std::function<void()> &action)
{
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    action();
    return finished.wait(kLoadWait) && finished.last().value(0).toBool();
}

// Opens the list by a click and clicks its row. A list takes no release for a pick within a
// double click's time of its opening click (the opening click's own release), so the second
// click comes after that time, as a user's does.
bool pickFrom(QComboBox *list, int row)
{
    if (!vtest::click(list))
        return false;
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 3000))
        return false;
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect place = view->visualRect(list->model()->index(row, 0));
    return !place.isEmpty() && vtest::click(view->viewport(), place.center()) && list->currentIndex() == row;
}

void tick(TMGlowny &window, int times)
{
    for (int i = 0; i < times; ++i)
        window.RozneCzasTimer();
}

struct Okno {
    vtest::TestEnvironment env;
    TMGlowny window{{}};
    Okno()
    {
        window.czas().RozneCzas->stop();
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    TEdytor &otworz(const QString &relative, const QByteArray &bytes)
    {
        window.PrzejdzDoDokumentu(env.write(relative, bytes), true);
        return *window.AktualnyDokument();
    }
    // "Podgląd" (Ctrl+B) chosen from its menu.
    void podgladaj() { QVERIFY(vtest::choose(window.findChild<QAction *>(QStringLiteral("GMN88")))); }
    // "Podgląd dynamiczny" chosen from its menu.
    void dynamiczny() { QVERIFY(vtest::choose(window.GMN57)); }
    // A click on the tab of the window's page.
    bool zakladka(int strona)
    {
        QTabBar *zakladki = window.OgolnaZak->tabBar();
        return vtest::click(zakladki, zakladki->tabRect(strona).center());
    }
};

const QByteArray kPetla = "<html><head><title>Petla</title></head><body><p>p</p><script>while (1) {}</script>"
                          "</body></html>";

// Processor time (user and system ticks) of this process's descendants, by process number.
QHash<qint64, qint64> descendantTimes()
{
    QHash<qint64, qint64> parents, times;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray text = readAll("/proc/" + entry + "/stat");
        const qsizetype end = text.lastIndexOf(')');
        if (end < 0)
            continue;
        const QList<QByteArray> fields = text.mid(end + 2).split(' ');
        if (fields.size() < 13 || fields.at(0) == "Z")
            continue;
        parents.insert(pid, fields.at(1).toLongLong());
        times.insert(pid, fields.at(11).toLongLong() + fields.at(12).toLongLong());
    }
    QHash<qint64, qint64> mine;
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        for (qint64 up = parents.value(it.key()); up > 1; up = parents.value(up)) {
            if (up == QCoreApplication::applicationPid()) {
                mine.insert(it.key(), it.value());
                break;
            }
        }
    }
    return mine;
}

// The descendants that kept a processor busy for a good part of a second (a third: a loaded
// machine shares its processors among more than the page's renderer).
QList<qint64> busyProcesses()
{
    const QHash<qint64, qint64> before = descendantTimes();
    QTest::qWait(1000);
    const QHash<qint64, qint64> after = descendantTimes();
    QList<qint64> busy;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.contains(it.key()) && it.value() - before.value(it.key()) >= 33)  // of 100 ticks
            busy << it.key();
    }
    return busy;
}

// Waits until a renderer is busy with a script that never ends; its process.
qint64 hungRenderer()
{
    QList<qint64> busy;
    if (!QTest::qWaitFor([&] { return (busy = busyProcesses()).size() == 1; }, kLoadWait))
        return 0;
    return busy.first();
}

}  // namespace

class TestWebPreview : public QObject {
    Q_OBJECT
private slots:
    void previewShowsTheCopyAndRefreshesTheSecondTime()
    {
        Okno o;
        TEdytor &d = o.otworz("site/strona.html", strona("Pierwsza", "Ala ma kota"));
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 0);
        // Ctrl+B: the preview page shows and its browser loads the preview copy.
        QVERIFY(o.window.podglad().Podglad);
        o.podgladaj();
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 1);
        QVERIFY(o.window.podglad().Podglad->webUtworzony());
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(QTest::qWaitFor([&] { return web->title() == "Pierwsza"; }, kLoadWait));
        QVERIFY(QTest::qWaitFor([&] { return plainText(web) == "Ala ma kota"; }, kLoadWait));
        const QString copy = d.NazwaTemp;
        QCOMPARE(QFileInfo(copy).absolutePath(), o.env.file("site"));
        QVERIFY(QFileInfo(copy).fileName().startsWith("VrnTmp"));
        QCOMPARE(web->url(), QUrl::fromLocalFile(copy));
        // The text with the tag case of the settings, written once more with CR LF.
        QCOMPARE(readAll(copy), d.Edytor->text() + "\r\n");
        QVERIFY(QTest::qWaitFor([&] { return o.window.podglad().Podglad->StatusWeb->panelText(0) == "Pierwsza"; },
                                kLoadWait));
        QCOMPARE(o.window.podglad().Podglad->Adres->text(), QUrl::fromLocalFile(copy).toString());
        const int entries = web->history()->count();

        // Back to the document, an edit, the preview again: a refresh of the same address.
        o.podgladaj();
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 0);
        d.Edytor->setText(strona("Druga", "Ala ma psa"));
        QVERIFY(loads(web, [&] { o.podgladaj(); }));
        QCOMPARE(web->title(), QString("Druga"));
        QCOMPARE(plainText(web), QString("Ala ma psa"));
        QCOMPARE(web->url(), QUrl::fromLocalFile(copy));
        QCOMPARE(web->history()->count(), entries);

        // A document opened while the preview page shows is previewed at once: a navigation.
        QVERIFY(loads(web, [&] { o.otworz("site/inna.html", strona("Inna", "Kot")); }));
        QCOMPARE(web->title(), QString("Inna"));
        QCOMPARE(web->history()->count(), entries + 1);
        // Back returns to the first document's page.
        QVERIFY(loads(web, [&] { QVERIFY(vtest::click(o.window.podglad().Podglad->MN_Web_Wstecz)); }));
        QCOMPARE(web->title(), QString("Druga"));
    }

    void contextMenuIsThePrograms()
    {
        Okno o;
        o.otworz("site/menu.html",
                 "<html><head><title>Menu</title></head><body><p id=\"p\">Ala ma kota</p>"
                 "<p><a id=\"a\" href=\"http://example.invalid/strona\">odnośnik</a></p></body></html>");
        o.podgladaj();
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(QTest::qWaitFor([&] { return plainText(web).startsWith("Ala ma kota"); }, kLoadWait));
        QMenu *menu = o.window.podglad().Podglad->PopupWeb;
        QVERIFY(vtest::rightClick(web, vtest::middleOf(web, "#p"), menu));
        QStringList shown;
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                shown << a->text();
        QCOMPARE(shown, QStringList({"Wstecz", "Dalej", "Odśwież", "Kopiuj", "Zaznacz wszystko"}));
        QAction *wstecz = o.window.findChild<QAction *>("PWWstecz");
        QAction *kopiuj = o.window.findChild<QAction *>("PWKopiuj");
        QVERIFY(!wstecz->isEnabled());
        QVERIFY(!kopiuj->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(o.window.findChild<QAction *>("PWZaznaczWszystko")).center());
        QTRY_VERIFY(!menu->isVisible());
        QTRY_VERIFY(vtest::runScript(web, "window.getSelection().toString()").toString().contains("Ala ma kota"));
        // With the page selected, Kopiuj copies it.
        QApplication::clipboard()->clear();
        QVERIFY(vtest::rightClick(web, vtest::middleOf(web, "#p"), menu));
        QVERIFY(kopiuj->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(kopiuj).center());
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->text().contains("Ala ma kota"), kLoadWait);
        // On a link: its address.
        QVERIFY(vtest::rightClick(web, vtest::middleOf(web, "#a"), menu));
        QAction *odnosnik = o.window.findChild<QAction *>("PWKopiujOdnosnik");
        QVERIFY(odnosnik->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(odnosnik).center());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), QString("http://example.invalid/strona"),
                                  kLoadWait);
    }

    void aUtf8PageShowsItsLetters_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("without a mark") << QByteArray();
        QTest::newRow("with a mark") << QByteArray("\xEF\xBB\xBF");
    }
    void aUtf8PageShowsItsLetters()
    {
        QFETCH(QByteArray, mark);
        Okno o;
        // No charset named anywhere: the copy's bytes alone tell what it holds.
        const QByteArray tresc = "Zażółć gęślą jaźń € → Ж 😀";
        TEdytor &d = o.otworz("site/utf.html", mark + strona("Litery", tresc));
        QVERIFY(d.UTF8);
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(loads(web, [&] { o.podgladaj(); }));
        QCOMPARE(plainText(web), QString::fromUtf8(tresc));
        QCOMPARE(readAll(d.NazwaTemp), d.Edytor->text() + "\r\n");
    }

    // "Konwerter polskich znaków" while the preview page shows reloads the page and opens no window.
    void converterItemReloadsThePreview()
    {
        Okno o;
        o.otworz("site/konw.html", strona("Konwerter", "tekst"));
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(loads(web, [&] { o.podgladaj(); }));
        auto *item = o.window.findChild<QAction *>(QStringLiteral("MPol3014"));
        QVERIFY(item && item->isEnabled());
        // Any window the item opens is noted and closed.
        QString okno;
        const auto zapisz = [&okno](QDialog *w) { okno = QString::fromLatin1(w->metaObject()->className()); };
        {
            const vtest::OnDialog<QDialog> noted(zapisz);
            QVERIFY(loads(web, [&] { QVERIFY(vtest::choose(item)); }));
        }
        QCOMPARE(okno, QString());
        QCOMPARE(web->title(), QString("Konwerter"));
        // On the document page the same item opens the converter.
        o.podgladaj();
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 0);
        const vtest::OnDialog<QDialog> noted(zapisz);
        QVERIFY(vtest::choose(item));
        QCOMPARE(okno, QString("TKonwerter"));
    }

    void switchingThePageWithTheTabsShowsThePreview()
    {
        Okno o;
        o.otworz("a/tab.html", strona("Zakladka", "tekst"));
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(loads(web, [&] { QVERIFY(o.zakladka(1)); }));
        QCOMPARE(web->title(), QString("Zakladka"));
        // The design page stays a placeholder: nothing is loaded or written.
        QVERIFY(o.zakladka(2));
        QCOMPARE(o.window.OgolnaZak->currentWidget()->objectName(), QString("TabSheet13"));
    }

    void relativeAddressIsTakenFromTheDocumentsFolder()
    {
        Okno o;
        o.window.ustawienia().Konf_WywolaniePodglad = "%p";
        const QString before = QDir::currentPath();
        TEdytor &d = o.otworz("rel/strona.html", strona("Wzgledny", "rel"));
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(loads(web, [&] { o.podgladaj(); }));
        QCOMPARE(web->title(), QString("Wzgledny"));
        QCOMPARE(web->url(), QUrl::fromLocalFile(d.NazwaTemp));
        QCOMPARE(o.window.podglad().Podglad->Adres->text(), QUrl::fromLocalFile(d.NazwaTemp).toString());
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(!QFile::exists(before + "/" + QFileInfo(d.NazwaTemp).fileName()));
    }

    void screenWidthWrapsThePage()
    {
        Okno o;
        TEdytor &d = o.otworz("w/szer.html", "<html><body>x</body></html>");
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(loads(web, [&] { o.podgladaj(); }));
        QComboBox *roz = o.window.podglad().Podglad->MN_Web_Roz;
        QVERIFY(loads(web, [&] { QVERIFY(pickFrom(roz, 2)); }));
        QCOMPARE(readAll(d.NazwaTemp).toLower(),
                 QByteArray("<html><body><!-- kod: vornik --><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
                            "width=\"800\"><tr><td>\r\nx\r\n</td></tr></table>\r\n</body></html>\r\n"));
        // Showing the page again starts without the wrap.
        o.podgladaj();
        o.podgladaj();
        QCOMPARE(roz->currentIndex(), 0);
    }

    void shortTextShowsNoPreview()
    {
        Okno o;
        TEdytor &d = o.otworz("k/krotki.html", "ab");
        o.podgladaj();
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 1);
        QVERIFY(!o.window.podglad().Podglad->webUtworzony());
        QVERIFY(d.NazwaTemp.isEmpty());
    }

    void addressFieldNavigates()
    {
        Okno o;
        o.otworz("n/dok.html", strona("Dokument", "d"));
        const QString other = o.env.write("n/cel.html", strona("Cel", "c"));
        QWebEngineView *web = o.window.podglad().Podglad->Web();
        QVERIFY(loads(web, [&] { o.podgladaj(); }));
        // A relative address is looked up beside the document.
        QLineEdit *adres = o.window.podglad().Podglad->Adres;
        QVERIFY(vtest::focusOn(adres));
        vtest::pressKey(adres, Qt::Key_A, Qt::ControlModifier);
        vtest::typeKeys(adres, QStringLiteral("cel.html"));
        QVERIFY(loads(web, [&] { vtest::pressKey(adres, Qt::Key_Return); }));
        QCOMPARE(web->url(), QUrl::fromLocalFile(other));
        QCOMPARE(web->title(), QString("Cel"));
    }

    void livePaneFollowsTypingAndDocumentSwitches()
    {
        Okno o;
        o.window.ustawienia().Konf_SzybkiPodgladT = 300;  // three ticks of quiet
        // The item is one of a document's: a document is open first.
        TEdytor &first = o.otworz("live/a.html", strona("A", "pierwszy"));
        o.dynamiczny();
        QVERIFY(o.window.GMN57->isChecked());
        QVERIFY(o.window.Panel2->isVisible());
        tick(o.window, 2);
        QVERIFY(!o.window.podglad().Podglad2->Web2());
        tick(o.window, 1);
        QWebEngineView *web2 = o.window.podglad().Podglad2->Web2();
        QVERIFY(web2);
        QCOMPARE(web2->objectName(), QString("Web2"));
        QVERIFY(QTest::qWaitFor([&] { return web2->title() == "A"; }, kLoadWait));
        QCOMPARE(web2->url(), QUrl::fromLocalFile(first.NazwaTemp));
        QCOMPARE(o.window.podglad().Podglad2->tag(), 1);
        const int entries = web2->history()->count();

        // Typing: nothing until the pause, then a refresh of the same page.
        first.Edytor->setText(strona("A2", "po zmianie"));
        tick(o.window, 2);
        QVERIFY(loads(web2, [&] { tick(o.window, 1); }));
        QCOMPARE(web2->title(), QString("A2"));
        QCOMPARE(plainText(web2), QString("po zmianie"));
        QCOMPARE(web2->history()->count(), entries);
        // No change, no refresh.
        QSignalSpy started(web2, &QWebEngineView::loadStarted);
        tick(o.window, 10);
        QCOMPARE(started.count(), 0);

        // Another document: the pane loads its page.
        TEdytor &second = o.otworz("live/b.html", strona("B", "drugi"));
        QVERIFY(loads(web2, [&] { tick(o.window, 3); }));
        QCOMPARE(web2->title(), QString("B"));
        QCOMPARE(web2->url(), QUrl::fromLocalFile(second.NazwaTemp));
        // Back to the first: its page, not a refresh of the second's.
        QVERIFY(vtest::click(o.window.Page->tabBar(), o.window.Page->tabBar()->tabRect(0).center()));
        QVERIFY(loads(web2, [&] { tick(o.window, 3); }));
        QCOMPARE(web2->url(), QUrl::fromLocalFile(first.NazwaTemp));
        QCOMPARE(web2->title(), QString("A2"));
    }

    void livePaneSilencesScriptDialogs()
    {
        Okno o;
        o.window.ustawienia().Konf_SzybkiPodgladT = 100;
        o.otworz("js/okna.html", "<html><head><title>J</title><script>alert('a'); confirm('b'); prompt('c');"
                                 "document.title = 'Po';</script></head><body>s</body></html>");
        o.dynamiczny();
        tick(o.window, 1);
        QWebEngineView *web2 = o.window.podglad().Podglad2->Web2();
        QVERIFY(web2);
        QVERIFY(QTest::qWaitFor([&] { return web2->title() == "Po"; }, kLoadWait));
        QCOMPARE(o.window.podglad().Podglad2->strona()->okna(), 3);
    }

    // A page whose script never ends: Stop ends its renderer and gives a fresh page, and the
    // next preview shows.
    void stopEndsAPageThatDoesNotAnswer()
    {
        Okno o;
        o.otworz("hang/petla.html", kPetla);
        tools::StronaPodgladu *podglad = o.window.podglad().Podglad;
        QWebEngineView *web = podglad->Web();
        o.podgladaj();
        const qint64 pid = hungRenderer();
        QVERIFY(pid > 0);
        const QPointer<QWebEnginePage> hung = web->page();
        QVERIFY(vtest::click(podglad->MN_Web_Stop));
        QVERIFY(QTest::qWaitFor([&] { return hung.isNull(); }, 20000));
        QVERIFY(QTest::qWaitFor([&] { return !busyProcesses().contains(pid); }, 20000));
        QVERIFY(loads(web, [&] { o.otworz("hang/dobra.html", strona("Dobra", "po petli")); }));
        QCOMPARE(web->title(), QString("Dobra"));
        QCOMPARE(plainText(web), QString("po petli"));
    }

    // The live pane: the next refresh replaces a page that does not answer.
    void livePaneReplacesAPageThatDoesNotAnswer()
    {
        Okno o;
        o.window.ustawienia().Konf_SzybkiPodgladT = 100;
        TEdytor &d = o.otworz("hang/zywy.html", kPetla);
        o.dynamiczny();
        tick(o.window, 1);
        QWebEngineView *web2 = o.window.podglad().Podglad2->Web2();
        QVERIFY(web2);
        const qint64 pid = hungRenderer();
        QVERIFY(pid > 0);
        const QPointer<QWebEnginePage> hung = web2->page();
        d.Edytor->setText(strona("Zywy", "odnowiony"));
        QVERIFY(loads(web2, [&] { tick(o.window, 1); }));
        QCOMPARE(web2->title(), QString("Zywy"));
        QVERIFY(hung.isNull());
        QCOMPARE(web2->page(), o.window.podglad().Podglad2->strona());
        QVERIFY(QTest::qWaitFor([&] { return !busyProcesses().contains(pid); }, 20000));
    }

    void livePaneHeightIsKept()
    {
        Okno o;
        o.window.PodgladDyn = 150;
        o.otworz("a.html", "<html><body>x</body></html>");
        o.dynamiczny();
        QVERIFY2(QTest::qWaitFor([&] { return o.window.Panel2->height() == 150; }, 5000),
                 qPrintable(QString::number(o.window.Panel2->height())));
        // The handle dragged up by 70 pixels.
        QSplitterHandle *handle = o.window.ObszarEdycji->handle(1);
        QVERIFY(handle->isVisible());
        const QPoint middle = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle - QPoint(0, 35));
        QTest::mouseMove(handle, middle - QPoint(0, 70));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(0, 70));
        QCOMPARE(o.window.PodgladDyn, o.window.Panel2->height());
        QVERIFY(o.window.PodgladDyn != 150);
    }

    void livePaneOpensAtAShareWithNoStoredHeight()
    {
        Okno o;
        o.otworz("a.html", QByteArray("<html><body>") + QByteArray(40, 'x') + "</body></html>");
        QCOMPARE(o.window.PodgladDyn, 0);  // an empty home stores none
        o.window.AktualnyDokument()->Edytor->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == o.window.AktualnyDokument()->Edytor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(o.window.GMN57->isChecked());
        const int room = o.window.ObszarEdycji->height();
        QVERIFY2(QTest::qWaitFor([&] { return o.window.Panel2->height() >= room / 4; }, 5000),
                 qPrintable(QStringLiteral("%1 of %2").arg(o.window.Panel2->height()).arg(room)));
    }
};

VORNIK_TEST_MAIN(TestWebPreview)
#include "tst_web_preview.moc"
